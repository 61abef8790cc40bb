/*
 * Opens one GL context for the whole test binary and reads drawn pixels back from an off-screen
 * framebuffer. A test calls get, then beginFrame, draws, and reads with readPixel or readPixels.
 * The context and its state are shared between tests, so beginFrame sets again the bindings,
 * viewport, depth mode and matrices.
 */
#include "support/GlTestContext.h"
#include "core/Files.h"
#include "core/Log.h"
#include <cstdio>
#include <ostream>

GlTestContext* GlTestContext::get() {
    // Initialised once: after a failed open, later calls return null as well and do not try again.
    static GlTestContext* instance = [] {
        // Kept for the whole run: GL objects of other tests' statics may outlive main.
        auto* made = new GlTestContext();
        if (made->open()) return made;
        delete made;
        return static_cast<GlTestContext*>(nullptr);
    }();
    // Every GL test reads the built data, whatever folder a test before it moved to.
    setBasePath(ORVATH_BIN_DIR);
    return instance;
}

bool GlTestContext::open() {
    setMessageBoxesEnabled(false);
    setBasePath(ORVATH_BIN_DIR);
    if (context.init("gl tests") != 0) {
        fprintf(stderr, "GlTestContext: no GL 3.3 core context could be made\n");
        return false;
    }
    SDL_HideWindow(context.window);
    glGenFramebuffers(1, &framebuffer);
    // The renderbuffers below attach to whichever framebuffer is bound, so this comes before them.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kWidth, kHeight);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        fprintf(stderr, "GlTestContext: the off-screen target is incomplete\n");
        return false;
    }
    return true;
}

void GlTestContext::beginFrame(Rgba clear) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glViewport(0, 0, kWidth, kHeight);
    // glClear obeys the depth mask; if a test had left depth writes off, the old depth values
    // would survive the clear.
    glDepthMask(GL_TRUE);
    glClearColor(clear.r / 255.0f, clear.g / 255.0f, clear.b / 255.0f, clear.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Force the GL state to match the recorded mode, whatever a test left behind.
    context.setDepthMode(GraphicsContext::kDepthWire);
    // Coming from kDepthWire, this call is a change of mode whatever was set before.
    context.setDepthMode(GraphicsContext::kDepthSolid);
    context.viewMatrix = mat4(1.0f);
    context.projectionMatrix = mat4(1.0f);
}

GlTestContext::Rgba GlTestContext::readPixel(int x, int y) {
    Rgba p{};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &p);
    return p;
}

std::vector<GlTestContext::Rgba> GlTestContext::readPixels() {
    std::vector<Rgba> pixels(size_t(kWidth) * kHeight);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Rows are 64 * 4 = 256 bytes with no padding, so pixel (x, y) is element y * 64 + x: (3, 2)
    // is element 131.
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

std::ostream& operator<<(std::ostream& out, const GlTestContext::Rgba& p) {
    // Without the casts the stream would print the uint8_t channels as characters.
    return out << "rgba(" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ", " << int(p.a) << ")";
}
