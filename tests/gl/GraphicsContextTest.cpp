/*
 * Checks the graphics context against what GL itself reports: version and profile, the fit of the
 * interface area in windows of other shapes, depth modes, and the clear and present steps. The
 * tests share one context, so a setting left changed reaches the next test. After changing the
 * window size or camera, they call beginFrame before measuring.
 */
#include "core/GraphicsContext.h"
#include "core/Log.h"
#include "render/Camera.h"
#include "support/GlTestContext.h"
#include <gtest/gtest.h>

namespace {
// Where a point of the 600 x 360 interface area lands in window pixels.
vec2 toWindow(const GraphicsContext& g, vec2 p) {
    // Clip y points up and window y down, hence the flip: clip (-1, 1) is the window's top left
    // (0, 0), and clip (0, 0) in a 1200 x 720 window is (600, 360).
    vec4 clip = g.uiMatrix * vec4(p, 0.0f, 1.0f);
    return vec2((clip.x / clip.w + 1.0f) * 0.5f * float(g.windowWidth),
                (1.0f - clip.y / clip.w) * 0.5f * float(g.windowHeight));
}

// The binary's one context: a second one would take the first's place as current and
// delete the shared programs with it.
class GraphicsContextTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(GlTestContext::get(), nullptr); }
    void TearDown() override {
        // The render size follows the window at the next frame: take it now for the tests after.
        graphics.setWindowSize(GraphicsContext::kInterfaceWidth, GraphicsContext::kInterfaceHeight);
        graphics.beginFrame();
    }
    GraphicsContext& graphics = GlTestContext::get()->graphics();
};
}  // namespace

TEST_F(GraphicsContextTest, OpensACoreContextOfAtLeastThreeThree) {
    // The version comes as ten times the major number plus the minor, so 3.3 is 33.
    EXPECT_GE(epoxy_gl_version(), 33);
    GLint profile = 0;
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
    EXPECT_TRUE(profile & GL_CONTEXT_CORE_PROFILE_BIT);
    EXPECT_EQ(GraphicsContext::instance(), &graphics);
    int w = 0, h = 0;
    SDL_GetWindowSize(graphics.window, &w, &h);
    EXPECT_EQ(w, 600);
    EXPECT_EQ(h, 360);
}

// A window size and where the interface area's two corners must fall in it, in pixels from the top
// left.
struct ProjectionCase {
    uint32_t width, height;
    vec2 topLeft, bottomRight;
};

TEST_F(GraphicsContextTest, InterfaceAreaKeepsItsShapeAndIsCentred) {
    // The smaller of the two scales wins and the spare space is split evenly. At 1200 x 360 the
    // scale stays 1 and 600 spare pixels leave 300 on each side; at 1200 x 720 both scales are 2
    // and nothing is spare.
    const ProjectionCase cases[] = {
        {600, 360, {0, 0}, {600, 360}},
        {1200, 360, {300, 0}, {900, 360}},
        {600, 720, {0, 180}, {600, 540}},
        {1200, 720, {0, 0}, {1200, 720}},
    };
    for (const ProjectionCase& c : cases) {
        graphics.setWindowSize(c.width, c.height);
        graphics.beginFrame();
        vec2 tl = toWindow(graphics, vec2(0, 0)), br = toWindow(graphics, vec2(600, 360));
        EXPECT_NEAR(tl.x, c.topLeft.x, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(tl.y, c.topLeft.y, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(br.x, c.bottomRight.x, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(br.y, c.bottomRight.y, 0.01f) << c.width << "x" << c.height;
    }
}

TEST_F(GraphicsContextTest, DepthModesSwitchTestAndPolygonMode) {
    graphics.setDepthMode(GraphicsContext::kDepthFlat);
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    graphics.setDepthMode(GraphicsContext::kDepthWire);
    GLint mode[2] = {};
    glGetIntegerv(GL_POLYGON_MODE, mode);
    EXPECT_EQ(mode[0], GL_LINE);
    // Solid comes last, which also leaves the shared context filling polygons and testing depth
    // for later tests.
    graphics.setDepthMode(GraphicsContext::kDepthSolid);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    glGetIntegerv(GL_POLYGON_MODE, mode);
    EXPECT_EQ(mode[0], GL_FILL);
}

TEST_F(GraphicsContextTest, ClearsToTheCameraColourAndSkipsOnePresent) {
    Camera camera;
    Camera::setActive(&camera);
    camera.clearColour = vec3(1, 0, 0);
    graphics.beginFrame();
    unsigned char px[4] = {};
    glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 0);
    graphics.skipNextPresent();
    graphics.present();
    EXPECT_FALSE(graphics.skipPresent);
    // The camera is a local that is gone before TearDown begins its frame, so it must not stay
    // active.
    Camera::setActive(nullptr);
}
