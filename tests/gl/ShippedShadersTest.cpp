/*
 * Draws with the shader files named below and judges them by real OpenGL results. A parameterised
 * test loads each file and wants a silent load and usable passes; the look tests draw a quad and
 * read pixels back. drawWhite is the path most of them share: new frame, white texture with the
 * named shader, one MeshRenderer draw, one sampled pixel, so two results differ by shader, tint or
 * vertex colour.
 */
#include "gl/RenderFixtures.h"
#include "render/Material.h"
#include <SDL_image.h>

using namespace fixtures;

namespace {
// Two entries are both called standard.dsh, so test names need the folder in them: GoogleTest
// rejects duplicate names within a suite.
const char* const kShippedShaders[] = {
    "mats/standard.dsh",  "shaders/standard.dsh", "shaders/actor.dsh", "shaders/shadow.dsh",
    "shaders/tree.dsh",   "shaders/fire.dsh",     "shaders/map.dsh",   "shaders/particle.dsh",
    "shaders/ui.dsh",     "shaders/text.dsh",     "shaders/water.dsh",
};

class ShippedShaderTest : public GlTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShippedShaderTest, CompilesAndLinksEveryPass) {
    testing::internal::CaptureStdout();
    Shader& shader = getShader(GetParam());
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(output, "");
    // Asserted, since with no passes the loop below would check nothing and still succeed.
    ASSERT_GE(shader.passCount(), 1);
    for (uint8_t i = 0; i < shader.passCount(); ++i) {
        EXPECT_NE(shader.program(i), 0u) << "pass " << int(i);
        // OpenGL gives location -1 for a uniform the linked program does not have.
        EXPECT_NE(shader.pass(i)->locMvp, -1) << "pass " << int(i);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedShaderTest, ::testing::ValuesIn(kShippedShaders),
                         [](const auto& info) { return paramName(info.param); });

// A white 4 x 4 texture with full alpha, written once.
std::string whiteTexture() {
    static const std::string path = [] {
        std::string p = tempPath("white.png");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, 0xFFFFFFFF);
        IMG_SavePNG(s, p.c_str());
        SDL_FreeSurface(s);
        return p;
    }();
    return path;
}

// A white quad facing the sun, drawn with a shipped shader.
Rgba drawWhite(GlTestContext* gl, const char* shaderName, vec3 tint, vec3 vertexColour = vec3(1.0f)) {
    gl->beginFrame();
    MaterialHandle material = getMaterial(whiteTexture().c_str(), shaderName);
    Mesh mesh = quad(-1, -1, 1, 1, 0.2f);
    // One direction of nearly unit length at all four corners keeps the light even over the quad.
    mesh.setNormals(std::vector<vec3>(4, vec3(-0.45f, 0.8f, 0.4f)));
    mesh.setExtra(std::vector<vec3>(4, vertexColour));
    mesh.setMaterial(material);
    MeshRenderer renderer;
    renderer.tint = tint;
    renderer.draw(mesh, mat4(1.0f));
    return gl->readPixel(32, 20);
}

using ShippedLookTest = GlTest;

TEST_F(ShippedLookTest, ColourTintsReachThePicture) {
    Rgba plain = drawWhite(gl, "shaders/actor.dsh", vec3(1.0f));
    // Red at 4 is driven past full and clamps to 255, while 0.8 pulls green below the plain
    // picture.
    Rgba flash = drawWhite(gl, "shaders/actor.dsh", vec3(4.0f, 0.8f, 0.8f));
    EXPECT_GT(plain.g, 150);
    EXPECT_EQ(flash.r, 255);
    EXPECT_LT(flash.g, plain.g);
    // A plant's tint (1 + t, 1, 1 - t) leans it warmer or cooler; the shared half dims it.
    Rgba warm = drawWhite(gl, "shaders/tree.dsh", vec3(1.0f + 1.3f, 1.0f, 1.0f - 1.3f) * 0.5f);
    // With t = 1.3 the halved tints are (1.15, 0.5, -0.15) for warm and (-0.15, 0.5, 1.15) here,
    // so red and blue trade places and green stays equal.
    Rgba cool = drawWhite(gl, "shaders/tree.dsh", vec3(1.0f - 1.3f, 1.0f, 1.0f + 1.3f) * 0.5f);
    EXPECT_GT(warm.r, cool.r + 8) << warm << " against " << cool;
    EXPECT_LT(warm.b + 8, cool.b) << warm << " against " << cool;
    EXPECT_LT(warm.g, 200) << "dimmed";
}

TEST_F(ShippedLookTest, InterfaceShadersMultiplyTheVertexColour) {
    for (const char* name : {"shaders/ui.dsh", "shaders/text.dsh"}) {
        Rgba red = drawWhite(gl, name, vec3(1.0f), vec3(1.0f, 0.0f, 0.0f));
        EXPECT_EQ(red, (Rgba{255, 0, 0, 255})) << name;
    }
}

TEST_F(ShippedLookTest, ShadowsDarkenSoftlyThroughTheirMask) {
    // Mid-grey leaves room to see darkening, and the corner must keep this 200.
    gl->beginFrame({200, 200, 200, 255});
    MaterialHandle material = getMaterial("mats/smask-circ.png", "shaders/shadow.dsh");
    ASSERT_NE(material.instance->textureId(), 0u);
    Mesh mesh = quad();
    mesh.setMaterial(material);
    MeshRenderer renderer;
    renderer.draw(mesh, mat4(1.0f));
    Rgba centre = gl->readPixel(32, 32);
    Rgba between = gl->readPixel(32, 50);
    EXPECT_LT(centre.r, 160);
    EXPECT_GT(centre.r, 60);
    EXPECT_LT(centre.r, between.r);
    EXPECT_EQ(gl->readPixel(0, 0).r, 200);
}
}  // namespace
