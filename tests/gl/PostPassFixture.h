#pragma once
// The post pass fixture shared by the tests of the composition and of each mode's look.
#include "core/WindowPicture.h"
#include "support/GlTestContext.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace postpass {

struct Colour {
    float r, g, b;
};

inline float saturationOf(const uint8_t* p) {
    return float(std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]})) / 255.0f;
}

inline float brightnessOf(const uint8_t* p) { return float(p[0] + p[1] + p[2]) / (3.0f * 255.0f); }

// The pixel at (x, y) counted from the top-left corner.
inline const uint8_t* at(const WindowPicture& p, uint32_t x, uint32_t y) { return &p.rgba[(y * p.width + x) * 4]; }

// The share of pixels in the window darker than 10% grey.
inline float darkShare(const WindowPicture& p) {
    size_t dark = 0;
    for (size_t i = 0; i < p.rgba.size(); i += 4) dark += brightnessOf(&p.rgba[i]) < 0.1f;
    return float(dark) / float(p.width * p.height);
}

// Composes one frame through the real context's post pass: the world target filled with
// one colour, a white interface square in the bottom-left corner, and reads the window.
class PostPassTest : public ::testing::Test {
protected:
    void SetUp() override {
        gl = GlTestContext::get();
        ASSERT_NE(gl, nullptr);
        GraphicsContext& g = gl->graphics();
        ASSERT_GE(g.modeCount(), 6) << "the shipped post.xml was not read";
        // The context is shared by the whole run: a map scene before this test may have
        // left it mid-fade, in another mode or graded for a message.
        resetLook();
    }
    void TearDown() override { resetLook(); }

    void resetLook() {
        GraphicsContext& g = gl->graphics();
        g.setModeIndex(0);
        g.setModeValue(0);
        g.setFade(0.0f, 0.0f);
        g.setGrade(1.0f, 1.0f, 1.0f);
        g.setWindowSize(GraphicsContext::kInterfaceWidth, GraphicsContext::kInterfaceHeight);
        g.beginFrame();
    }

    // Starts a frame in mode with the world target bound for drawing.
    void beginWorld(uint16_t mode) {
        GraphicsContext& g = gl->graphics();
        g.setModeIndex(mode);
        g.beginFrame();
    }
    // Composes the frame through the mode's program and reads the window.
    WindowPicture finishFrame() {
        GraphicsContext& g = gl->graphics();
        g.drawPostPass();
        return WindowPicture::read(g);
    }

    WindowPicture compose(uint16_t mode, Colour world, bool interfaceSquare = false) {
        GraphicsContext& g = gl->graphics();
        beginWorld(mode);
        glClearColor(world.r, world.g, world.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        if (interfaceSquare) {
            g.setDrawTarget(1);
            glEnable(GL_SCISSOR_TEST);
            glScissor(0, 0, 100, 100);
            glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            glDisable(GL_SCISSOR_TEST);
        }
        return finishFrame();
    }

    GlTestContext* gl = nullptr;
};

}  // namespace postpass
