/*
 * Checks that materials are shared through a counted cache keyed by texture and shader name, and
 * that they stay usable when a texture or pass is missing. Handles raise and lower the user count,
 * and meshes take part in it by holding a handle. The temp texture names differ per test, so one
 * test's count does not disturb another's.
 */
#include "gl/RenderFixtures.h"
#include "core/NameHash.h"
#include "render/Material.h"
#include <SDL_image.h>

using namespace fixtures;

namespace {
using MaterialTest = GlTest;

TEST_F(MaterialTest, SameNamesShareOneMaterial) {
    const std::string texture = tempPath("shared.png");
    MaterialHandle a = getMaterial(texture.c_str());
    MaterialHandle b = getMaterial(texture.c_str(), kStandardMaterialShader);
    ASSERT_TRUE(a.valid());
    EXPECT_EQ(a.instance, b.instance);
    EXPECT_EQ(materialCache().users(a.key), 2);
    // The sum of both hashes is cut to 16 bits, so it wraps past 65535.
    EXPECT_EQ(a.key, uint16_t(nameHash(texture.c_str()) + nameHash(kStandardMaterialShader)));
    EXPECT_EQ(a.instance->key, a.key);

    MaterialHandle c = findMaterial(a);
    EXPECT_EQ(c.instance, a.instance);
    EXPECT_EQ(materialCache().users(a.key), 3);
    // Five releases for three users: the two extra ones must leave the count at 0 instead of
    // taking it below.
    for (int i = 0; i < 5; ++i) releaseMaterial(a);
    EXPECT_EQ(materialCache().users(a.key), 0);
}

TEST_F(MaterialTest, AnotherShaderGivesAnotherMaterial) {
    const std::string texture = tempPath("two-shaders.png");
    MaterialHandle standard = getMaterial(texture.c_str());
    MaterialHandle ui = getMaterial(texture.c_str(), "shaders/ui.dsh");
    EXPECT_NE(standard.instance, ui.instance);
    EXPECT_NE(standard.key, ui.key);
    EXPECT_EQ(ui.instance->shader, &getShader("shaders/ui.dsh"));
}

TEST_F(MaterialTest, MeshesHoldOneUserEach) {
    MaterialHandle handle = getMaterial(tempPath("counted.png").c_str());
    uint16_t key = handle.key;
    {
        Mesh mesh;
        mesh.setMaterial(handle);
        Mesh copy(mesh);
        EXPECT_EQ(copy.material.instance, handle.instance);
        // getMaterial already counted one user, which the mesh takes over; the copy adds the
        // second. Leaving the block destroys both meshes and gives both users back.
        EXPECT_EQ(materialCache().users(key), 2);
    }
    EXPECT_EQ(materialCache().users(key), 0);
}

TEST_F(MaterialTest, AMissingTextureLeavesAMaterialThatStillDraws) {
    const std::string texture = tempPath("nowhere.png");
    Material material = fixtures::material("flat.dsh", pass("color = vec4(0.0, 1.0, 0.0, 1.0);"));
    testing::internal::CaptureStdout();
    // A null shader name keeps the shader set before, so the green written by that shader still
    // reaches the pixel.
    material.setTextureAndShader(texture.c_str(), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Couldn't load texture " + texture + "\n");
    EXPECT_EQ(material.textureId(), 0u);
    Mesh mesh = quad();
    mesh.setMaterialObject(&material);
    renderer.draw(mesh, mat4(1.0f));
    EXPECT_EQ(gl->readPixel(32, 32), (Rgba{0, 255, 0, 255}));
}

TEST_F(MaterialTest, BindPassOutOfRangeIsNone) {
    Material material;
    EXPECT_EQ(material.bindPass(0), nullptr);
    material.setShaderObject(&defaultShader(1));
    EXPECT_NE(material.bindPass(0), nullptr);
    EXPECT_EQ(material.bindPass(1), nullptr);
}
}  // namespace
