/*
 * Gives derived tests their own 600 x 360 colour buffer to draw interface elements into and hands
 * the result back as an array of pixels. SetUp binds the buffer and swaps the interface matrix of
 * the GL context; a test then draws, takes pixels(), and calls clear() before drawing a second
 * picture to compare. TearDown puts the matrix back.
 */
#pragma once
// Interface drawing checked pixel by pixel.
#include "support/GlTestContext.h"
#include <SDL_image.h>
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace interfacedraw {

using Rgba = GlTestContext::Rgba;
constexpr int kW = 600, kH = 360;

// A 600 x 360 target with one pixel per interface unit, y down as the interface counts.
class InterfaceDraw : public ::testing::Test {
protected:
    void SetUp() override {
        gl = GlTestContext::get();
        ASSERT_NE(gl, nullptr) << "no OpenGL 3.3 core context";
        gl->beginFrame();
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glGenRenderbuffers(1, &colour);
        glBindRenderbuffer(GL_RENDERBUFFER, colour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kW, kH);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
        ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
        glViewport(0, 0, kW, kH);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        gl->graphics().setDepthMode(GraphicsContext::kDepthFlat);
        savedUi = gl->graphics().uiMatrix;
        // Bottom is 360 and top is 0, so y = 0 lands on the upper edge.
        gl->graphics().uiMatrix = glm::ortho(0.0f, float(kW), float(kH), 0.0f, -100.0f, 100.0f);
    }
    void TearDown() override {
        // SetUp stops with gl null when there is no context, before it creates or changes
        // anything.
        if (!gl) return;
        gl->graphics().uiMatrix = savedUi;
        glDeleteRenderbuffers(1, &colour);
        glDeleteFramebuffers(1, &framebuffer);
        gl->beginFrame();
    }

    void clear() {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // Row 0 is the top of the interface.
    std::vector<Rgba> pixels() {
        std::vector<Rgba> raw(size_t(kW) * kH);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
        std::vector<Rgba> top(raw.size());
        // OpenGL returns the bottom row first, so the rows swap ends: y = 0 takes raw row 359.
        for (int y = 0; y < kH; ++y) std::copy_n(&raw[size_t(kH - 1 - y) * kW], kW, &top[size_t(y) * kW]);
        return top;
    }
    static bool lit(Rgba p) { return p.r > 40 || p.g > 40 || p.b > 40; }

    void save(const std::vector<Rgba>& image, const std::string& path) {
        // The surface borrows the image's memory, so the image must outlive it, and freeing the
        // surface leaves the pixels to the vector.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(image.data()), kW, kH, 32, kW * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0);
        SDL_FreeSurface(s);
    }

    GlTestContext* gl = nullptr;
    GLuint framebuffer = 0, colour = 0;
    mat4 savedUi{1.0f};
};

}  // namespace interfacedraw
