// Forged models drawn the way the game draws them: the engine's IQM reader, a Mesh, the
// real MeshRenderer with the shipped shader and the forged texture.
#include "gl/RenderFixtures.h"
#include "render/IqmData.h"
#include "render/Material.h"
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <iterator>
#include <set>

using namespace fixtures;

namespace {

// Loads a model in its bind pose into `mesh`; false when the reader refuses it.
bool loadMesh(const char* name, Mesh& mesh, vec3& lo, vec3& hi) {
    // A missing file needs no check of its own: the stream yields no bytes, the vector stays empty
    // and the size test below returns false. That test has to come before readHeader, which gets a
    // bare pointer and no length.
    std::ifstream in(std::string(ORVATH_BIN_DIR) + "/" + name, std::ios::binary);
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.size() < kIqmHeaderSize)
        return false;
    IqmData data;
    std::vector<JointPose> joints;
    if (!data.readGeometry(file, IqmData::readHeader(file.data()), 1.0f, joints))
        return false;
    std::vector<vec3> positions = data.enginePositions(1.0f);
    // The bounds start inside out so that the first vertex sets both corners; a model without
    // vertices would leave lo above hi.
    lo = vec3(1e9f);
    hi = vec3(-1e9f);
    for (const vec3& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    mesh.setPositions(positions);
    mesh.setNormals(data.engineNormals());
    mesh.setTexCoords(data.texCoords());
    mesh.setIndices(data.indices());
    return true;
}

struct DrawCase {
    const char* model;
    const char* texture;
    const char* shader;
    size_t minColours;  // distinct colours the picture shows at least
};

class ForgedModelDraw : public GlTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(ForgedModelDraw, FillsTheViewWithItsTexturedFaces) {
    const DrawCase& c = GetParam();
    Mesh mesh;
    vec3 lo, hi;
    ASSERT_TRUE(loadMesh(c.model, mesh, lo, hi)) << c.model;
    // Capturing spans both the loading and the draw, so a message printed in either fails the
    // test. It starts after the ASSERT above because that one returns early on failure and would
    // leave the capture open.
    testing::internal::CaptureStdout();
    mesh.setMaterial(getMaterial(c.texture, c.shader));
    // Looking at the front (+z) with the model framed by an orthographic view.
    vec3 centre = (lo + hi) * 0.5f;
    // Half the larger side plus a tenth, used both ways: a model 2 wide and 3 high gives 1.65, so
    // the view is 3.3 across and the height fills about 91% of it.
    float half = std::max(hi.x - lo.x, hi.y - lo.y) * 0.55f;
    gl->graphics().viewMatrix = mat4(1.0f);
    gl->graphics().projectionMatrix =
        glm::ortho(centre.x - half, centre.x + half, centre.y - half, centre.y + half, -100.0f, 100.0f);
    renderer.draw(mesh, mat4(1.0f));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "texture or shader failed to load";
    // Anything but opaque black counts as the model, so its own pure black pixels are missed.
    // Colours are told apart without alpha, packed into one number: 255, 128, 0 becomes 0xFF8000.
    size_t covered = 0;
    std::set<uint32_t> colours;
    for (const Rgba& p : gl->readPixels())
        if (!(p == Rgba{0, 0, 0, 255})) {
            ++covered;
            colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
        }
    // Coverage alone would pass a model drawn in one flat colour; the count of distinct colours is
    // what shows that texture or shading reached it.
    EXPECT_GT(covered, size_t(GlTestContext::kWidth * GlTestContext::kHeight / 8)) << c.model;
    EXPECT_GE(colours.size(), c.minColours) << c.model;
}

const DrawCase kCases[] = {
    {"models/blacksmith2.iqm", "models/blacksmith2.png", "shaders/actor.dsh", 6},
    {"models/ogre.iqm", "models/ogre.png", "shaders/actor.dsh", 6},
    {"models/chook.iqm", "models/chook2.png", "shaders/actor.dsh", 4},
    {"models/tree2.iqm", "mats/tree.png", "shaders/tree.dsh", 4},
    {"models/crate.iqm", "mats/crate.png", "shaders/standard.dsh", 4},
    {"models/lockdoor.iqm", "models/lockdoor.png", "shaders/standard.dsh", 4},
    {"models/fireflame.iqm", "mats/fire.png", "shaders/fire.dsh", 3},
};

INSTANTIATE_TEST_SUITE_P(Cast, ForgedModelDraw, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return paramName(info.param.model); });

using ForgedShadow = GlTest;

TEST_F(ForgedShadow, QuadDarkensTheGroundMostInItsMiddle) {
    Mesh mesh;
    vec3 lo, hi;
    ASSERT_TRUE(loadMesh("models/shadow.iqm", mesh, lo, hi));
    mesh.setMaterial(getMaterial("mats/smask-circ.png", "shaders/shadow.dsh"));
    gl->beginFrame({200, 200, 200, 255});
    // Looking straight down at the flat quad.
    gl->graphics().viewMatrix = glm::rotate(mat4(1.0f), glm::radians(90.0f), vec3(1, 0, 0));
    // The quarter turn takes (x, y, z) to (x, -z, y): height becomes depth, and the picture spans
    // x and z from -0.5 to 0.5.
    gl->graphics().projectionMatrix = glm::ortho(-0.5f, 0.5f, -0.5f, 0.5f, -10.0f, 10.0f);
    renderer.draw(mesh, mat4(1.0f));
    Rgba middle = gl->readPixel(32, 32), corner = gl->readPixel(1, 1);
    EXPECT_LT(middle.r, 170) << middle;
    EXPECT_EQ(corner.r, 200) << corner;
}

using ForgedRoad = GlTest;

TEST_F(ForgedRoad, StretchRunsAlongZWithTheGroundShowingAtItsSides) {
    Mesh mesh;
    vec3 lo, hi;
    ASSERT_TRUE(loadMesh("models/road.iqm", mesh, lo, hi));
    mesh.setMaterial(getMaterial("mats/road-grassland.png", "shaders/standard.dsh"));
    gl->beginFrame({0, 0, 0, 255});
    // Straight down on the stretch (6 units square), 7.2 units across the picture.
    gl->graphics().viewMatrix = glm::rotate(mat4(1.0f), glm::radians(90.0f), vec3(1, 0, 0));
    gl->graphics().projectionMatrix = glm::ortho(-3.6f, 3.6f, -3.6f, 3.6f, -10.0f, 10.0f);
    renderer.draw(mesh, mat4(1.0f));
    // Maps a ground point to its pixel. z is subtracted because the turned view puts +z at the
    // bottom, where the pixel rows start: z -2.95 gives 6.55 / 7.2, about 91% of the way up. Both
    // arguments must stay below 3.6 in size, or the pixel falls outside the picture.
    auto pixelAt = [&](float x, float z) {
        return gl->readPixel(int((x + 3.6f) / 7.2f * GlTestContext::kWidth), int((3.6f - z) / 7.2f * GlTestContext::kHeight));
    };
    const Rgba ground{0, 0, 0, 255};
    EXPECT_NE(pixelAt(0.0f, 0.0f), ground) << "the middle is road";
    for (float z : {-2.95f, 2.95f}) EXPECT_NE(pixelAt(0.0f, z), ground) << "runs on to the next stretch at z " << z;
    // The stretch reaches 3 units to each side, so these points lie within its square, and only
    // gaps in the road's edge can leave the background untouched there.
    for (float x : {-2.9f, 2.9f}) EXPECT_EQ(pixelAt(x, 0.0f), ground) << "ragged edge shows the ground at x " << x;
}

}  // namespace
