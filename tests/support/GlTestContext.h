#pragma once
#include "core/GraphicsContext.h"
#include <cstdint>
#include <vector>

// One hidden window with a real GL 3.3 core context per test binary, made by the
// game's own GraphicsContext::init. Drawing goes into an off-screen target of
// kWidth x kHeight pixels, so read-back does not depend on the window being shown.
class GlTestContext {
public:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 64;

    struct Rgba {
        uint8_t r, g, b, a;
        bool operator==(const Rgba&) const = default;
    };

    // Creates the context on first use (message boxes off, data folder build/bin).
    // Null, with a message, when no context could be made.
    static GlTestContext* get();
    GraphicsContext& graphics() { return context; }

    // Binds the off-screen target, clears it to `clear`, resets the depth mode and
    // makes the view and projection identity (positions are then clip space).
    void beginFrame(Rgba clear = {0, 0, 0, 255});
    // (x, y) from the bottom-left corner, as GL counts.
    Rgba readPixel(int x, int y);
    // Every pixel, bottom row first.
    std::vector<Rgba> readPixels();

private:
    GlTestContext() = default;
    bool open();

    GraphicsContext context;
    GLuint framebuffer = 0;
    GLuint colour = 0;
    GLuint depth = 0;
};

// Prints a pixel in test failure messages.
std::ostream& operator<<(std::ostream& out, const GlTestContext::Rgba& p);
