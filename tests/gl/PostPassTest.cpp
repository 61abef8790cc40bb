/*
 * Composes flat-coloured frames through the post pass and compares a few pixels, or the share of
 * dark ones, with what the mode, pause, grade, fade and interface should give. Settings go onto
 * the shared graphics context before a frame is composed and stay until changed. The fixture
 * resets mode, mode value, fade, grade and window size around each test. The active camera, the
 * base path and the loaded mode list are not part of that reset, so the tests that change them put
 * them back themselves.
 */
#include "core/Files.h"
#include "render/Camera.h"
#include "gl/PostPassFixture.h"
#include "support/TempFiles.h"
#include <gtest/gtest.h>

using namespace postpass;

TEST_F(PostPassTest, EveryShippedModeCompilesAndDraws) {
    GraphicsContext& g = gl->graphics();
    for (uint16_t mode = 0; mode < g.modeCount(); ++mode) {
        EXPECT_NE(g.modes[mode].program, 0u) << g.modes[mode].name;
        WindowPicture p = compose(mode, {0.8f, 0.6f, 0.3f});
        ASSERT_EQ(p.width, 600u);
        // The world colour has a brightness of (0.8 + 0.6 + 0.3) / 3 = 0.57. The loose limits
        // leave room for tints, scan lines and dark frames but still catch a black picture.
        EXPECT_GT(brightnessOf(at(p, 300, 180)), 0.25f) << g.modes[mode].name;
        EXPECT_LT(darkShare(p), 0.5f) << g.modes[mode].name;
    }
}

// Mode 5 exists and is ortho, yet it is not selectable, so a valid index alone does not mean that
// a mode is offered.
TEST_F(PostPassTest, OnlyTheFlatOverheadModesAreOrthoAndModeFiveIsNotOffered) {
    GraphicsContext& g = gl->graphics();
    EXPECT_FALSE(g.isOrthoMode(0));
    EXPECT_FALSE(g.isOrthoMode(1));
    EXPECT_FALSE(g.isOrthoMode(2));
    EXPECT_TRUE(g.isOrthoMode(3));
    EXPECT_TRUE(g.isOrthoMode(5));
    EXPECT_TRUE(g.isModeSelectable(1));
    EXPECT_FALSE(g.isModeSelectable(5));
}

TEST_F(PostPassTest, APausedFrameIsGreyerAndDarker) {
    GraphicsContext& g = gl->graphics();
    for (uint16_t mode : {0, 1, 2}) {
        WindowPicture running = compose(mode, {0.9f, 0.3f, 0.1f});
        g.setModeValue(1);
        WindowPicture paused = compose(mode, {0.9f, 0.3f, 0.1f});
        // The value must return to 0 before the next pass of the loop, or that mode's running
        // picture would be paused as well.
        g.setModeValue(0);
        EXPECT_LT(saturationOf(at(paused, 300, 180)), saturationOf(at(running, 300, 180)) * 0.5f) << mode;
        EXPECT_LT(brightnessOf(at(paused, 300, 180)), brightnessOf(at(running, 300, 180))) << mode;
    }
}

TEST_F(PostPassTest, TheBrightnessGradeDimsTheWorld) {
    GraphicsContext& g = gl->graphics();
    WindowPicture normal = compose(0, {0.6f, 0.6f, 0.6f});
    g.setGrade(0.5f, 1.0f, 1.0f);
    WindowPicture dim = compose(0, {0.6f, 0.6f, 0.6f});
    // The limit is relative to the ungraded frame: 0.6 should become about 0.3.
    EXPECT_NEAR(brightnessOf(at(dim, 300, 180)), brightnessOf(at(normal, 300, 180)) * 0.5f, 0.02f);
}

TEST_F(PostPassTest, TheInterfaceLiesOverTheWorld) {
    WindowPicture p = compose(0, {0.0f, 0.0f, 0.5f}, true);
    // The interface square covers 100 by 100 pixels in the bottom-left corner, so this point lies
    // inside it and the middle of the window outside.
    const uint8_t* corner = at(p, 20, p.height - 20);
    EXPECT_EQ(corner[0], 255);
    EXPECT_EQ(corner[2], 255);
    const uint8_t* middle = at(p, 300, 180);
    EXPECT_EQ(middle[0], 0);
    EXPECT_NEAR(middle[2], 128, 2);
}

TEST_F(PostPassTest, TheSkyColourFillsTheWorldAndNotTheInterface) {
    GraphicsContext& g = gl->graphics();
    Camera* before = Camera::active();
    Camera camera;
    camera.clearColour = vec3(0.4f, 0.6f, 0.8f);
    Camera::setActive(&camera);
    // The frame is built by hand because compose would clear the world with its own colour and
    // hide the camera's.
    g.setModeIndex(0);
    g.beginFrame();
    g.drawPostPass();
    WindowPicture p = WindowPicture::read(g);
    // The camera is local to this test, so the active pointer must be put back before it goes out
    // of scope.
    Camera::setActive(before);
    const uint8_t* middle = at(p, 300, 180);
    EXPECT_NEAR(middle[0], 102, 2);
    EXPECT_NEAR(middle[1], 153, 2);
    EXPECT_NEAR(middle[2], 204, 2);
}

TEST_F(PostPassTest, AFadeOfHalfCoversHalfTheWindowFromTheSideItTravelsTo) {
    struct Case {
        float angle;
        uint32_t coveredX, coveredY, clearX, clearY;
    };
    // Angles start at up and grow clockwise. Each row names one point that must be covered and one
    // on the opposite side that must stay clear.
    const Case cases[] = {
        {0.0f, 300, 20, 300, 340},          // up the screen: the top half
        {1.5707964f, 580, 180, 20, 180},    // right
        {3.1415927f, 300, 340, 300, 20},    // down
        {-1.5707964f, 20, 180, 580, 180},   // left
        {0.7853982f, 590, 10, 10, 350},     // towards the top-right corner
    };
    GraphicsContext& g = gl->graphics();
    for (const Case& c : cases) {
        g.setFade(c.angle, 0.5f);
        WindowPicture p = compose(0, {0.8f, 0.8f, 0.8f});
        EXPECT_NEAR(darkShare(p), 0.5f, 0.02f) << c.angle;
        EXPECT_LT(brightnessOf(at(p, c.coveredX, c.coveredY)), 0.05f) << c.angle;
        EXPECT_GT(brightnessOf(at(p, c.clearX, c.clearY)), 0.7f) << c.angle;
    }
    g.setFade(0.0f, 1.0f);
    EXPECT_GT(darkShare(compose(0, {0.8f, 0.8f, 0.8f})), 0.99f);
    g.setFade(0.0f, 0.0f);
    EXPECT_LT(darkShare(compose(0, {0.8f, 0.8f, 0.8f})), 0.01f);
}

// A map's title is shown in the interface while the world is fully faded.
TEST_F(PostPassTest, TheInterfaceStaysReadableOverAFullFade) {
    GraphicsContext& g = gl->graphics();
    g.setFade(0.0f, 1.0f);
    for (uint16_t mode : {uint16_t(0), uint16_t(1), uint16_t(2)}) {
        // The first point checked is the centre of the interface square; the second lies outside
        // it and must be black under the full fade.
        WindowPicture p = compose(mode, {0.8f, 0.8f, 0.8f}, true);
        // The tube look dims its corners: well above black is enough.
        EXPECT_GT(brightnessOf(at(p, 50, p.height - 50)), 0.3f) << g.modes[mode].name;
        EXPECT_LT(brightnessOf(at(p, 300, 180)), 0.05f) << g.modes[mode].name;
    }
}

TEST_F(PostPassTest, TheWorldKeepsItsShapeInAWideWindowWithAndWithoutAMode) {
    GraphicsContext& g = gl->graphics();
    Camera* before = Camera::active();
    Camera camera;
    camera.fov = 30.0f;
    Camera::setActive(&camera);
    // Index 200 is meant to have no mode behind it, which exercises the path without a mode.
    for (uint16_t mode : {uint16_t(0), uint16_t(200)}) {
        g.setModeIndex(mode);
        g.setWindowSize(1200, 360);
        g.beginFrame();
        g.updateCameraMatrices();
        GLint viewport[4] = {};
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(viewport[2], 1200) << "mode " << mode;
        EXPECT_EQ(viewport[3], 360) << "mode " << mode;
        // A unit step right and a unit step up, ten units ahead, cover as many pixels.
        vec4 right = g.projectionMatrix * vec4(1.0f, 0.0f, -10.0f, 1.0f);
        vec4 up = g.projectionMatrix * vec4(0.0f, 1.0f, -10.0f, 1.0f);
        // Dividing by w gives a range of -1 to 1 across the viewport, so half its size converts to
        // pixels. At 1200 by 360 the horizontal scale must be 3.33 times smaller than the vertical
        // one for both steps to match.
        float pixelsRight = right.x / right.w * 0.5f * float(viewport[2]);
        float pixelsUp = up.y / up.w * 0.5f * float(viewport[3]);
        EXPECT_NEAR(pixelsRight, pixelsUp, 0.01f) << "mode " << mode;
    }
    Camera::setActive(before);
}

TEST_F(PostPassTest, WithoutPostXmlOnlyTheDefaultCopyModeIsLeft) {
    GraphicsContext& g = gl->graphics();
    setBasePath(tempFolder());
    bool loaded = g.loadPostModes();
    // Restored before the first check, so a failed assertion cannot leave later tests reading from
    // the temp folder.
    setBasePath(ORVATH_BIN_DIR);
    EXPECT_FALSE(loaded);
    ASSERT_EQ(g.modeCount(), 1);
    EXPECT_EQ(g.modes[0].name, "Default");
    EXPECT_FALSE(g.isModeSelectable(0));
    WindowPicture p = compose(0, {0.2f, 0.4f, 0.6f}, true);
    // The copy program shows the world alone, without the interface.
    const uint8_t* corner = at(p, 20, p.height - 20);
    EXPECT_NEAR(corner[0], 51, 2);
    EXPECT_NEAR(corner[2], 153, 2);
    // The context is shared by the whole run, so the shipped modes must be loaded again for the
    // tests that follow.
    ASSERT_TRUE(g.loadPostModes());
}
