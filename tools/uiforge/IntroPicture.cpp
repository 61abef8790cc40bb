#include "Pictures.h"
#include "UiPalette.h"
#include <cmath>
#include <cstdint>

namespace pictures {
namespace {

// Deterministic star field: the picture is the same on every build.
uint32_t nextRandom(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

// A ridge of hills across the picture from a sum of waves, filled down to the bottom.
void ridge(Canvas& c, float base, float height, float wavelength, float phase, Colour colour) {
    std::vector<float> xy;
    for (int x = 0; x <= c.width(); x += 6) {
        float t = float(x) / wavelength + phase;
        float y = base - height * (0.6f * std::sin(t) + 0.3f * std::sin(t * 2.3f + 1.0f) + 0.1f * std::sin(t * 5.1f));
        xy.insert(xy.end(), {float(x), y});
    }
    xy.insert(xy.end(), {float(c.width()), float(c.height()), 0.0f, float(c.height())});
    c.fillPolygon(xy, colour);
}

// The dark lord's tower on the far ridge, with its one burning window.
void tower(Canvas& c, float cx, float base) {
    const Colour black{18, 10, 16};
    for (int ring = 0; ring < 6; ++ring)
        c.fillCircle(cx, base - 150.0f, 90.0f - float(ring) * 13.0f, ui::kDarkRed.withAlpha(uint8_t(18 + ring * 8)));
    c.fillPolygon({cx - 22, base, cx - 14, base - 190, cx + 14, base - 190, cx + 22, base}, black);
    c.fillPolygon({cx - 20, base - 190, cx, base - 240, cx + 20, base - 190}, black);
    for (float s : {-1.0f, 1.0f}) c.fillPolygon({cx + s * 14, base - 150, cx + s * 30, base - 170, cx + s * 14, base - 176}, black);
    c.fillRect(int(cx - 3), int(base - 170), 6, 10, ui::kRed);
    c.fillRect(int(cx - 1), int(base - 168), 2, 6, ui::kGold);
}

// Velmire at the foot of the picture: roofs, and the smithy's glowing door.
void village(Canvas& c, float base) {
    const Colour roofs{30, 20, 26};
    const float houses[][3] = {{40, 70, 46}, {120, 90, 60}, {230, 80, 52}, {330, 110, 70}, {460, 84, 50}, {540, 70, 44}};
    for (const auto& h : houses) {
        float x = h[0], w = h[1], tall = h[2];
        c.fillRect(int(x), int(base - tall), int(w), int(tall) + 40, roofs);
        c.fillPolygon({x - 8, base - tall, x + w * 0.5f, base - tall - w * 0.45f, x + w + 8, base - tall}, roofs);
        c.fillRect(int(x + w * 0.3f), int(base - tall * 0.6f), 8, 8, ui::kGold.withAlpha(170));
    }
    // The smithy: wider, a chimney with sparks, the forge's light in its door.
    c.fillRect(350, int(base - 90), 16, 40, roofs);
    for (int ring = 0; ring < 5; ++ring)
        c.fillCircle(385.0f, base - 20.0f, 40.0f - float(ring) * 7.0f, ui::kOrange.withAlpha(uint8_t(30 + ring * 20)));
    c.fillRect(372, int(base - 40), 26, 40, ui::kOrange);
    c.fillRect(378, int(base - 34), 14, 34, ui::kGold);
    uint32_t state = 7;
    for (int i = 0; i < 18; ++i) {
        float x = 358.0f + float(nextRandom(state) % 40) - 12.0f;
        float y = base - 100.0f - float(nextRandom(state) % 90);
        c.fillCircle(x, y, 1.5f, ui::kGold.withAlpha(uint8_t(120 + nextRandom(state) % 120)));
    }
}

} // namespace

Canvas introBackground() {
    Canvas c(600, 720);
    c.gradientRect(0, 0, 600, 720, Colour{10, 8, 22}, Colour{74, 30, 42});
    uint32_t state = 1234567;
    for (int i = 0; i < 420; ++i) {
        float x = float(nextRandom(state) % 600);
        float y = float(nextRandom(state) % 520);
        uint8_t bright = uint8_t(90 + nextRandom(state) % 165);
        c.fillCircle(x, y, i % 17 == 0 ? 1.6f : 0.8f, Colour{bright, bright, uint8_t(std::min(255, bright + 30))});
    }
    c.fillCircle(470, 120, 34, ui::kPale.withAlpha(60));
    c.fillCircle(470, 120, 26, ui::kPale);
    c.fillCircle(480, 114, 24, Colour{14, 10, 26});
    ridge(c, 520, 60, 140, 0.5f, Colour{44, 26, 40});
    tower(c, 150, 500);
    ridge(c, 590, 40, 90, 2.0f, Colour{34, 20, 30});
    ridge(c, 650, 20, 60, 4.0f, Colour{24, 16, 22});
    village(c, 700);
    return c;
}

} // namespace pictures
