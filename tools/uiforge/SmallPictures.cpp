#include "Pictures.h"
#include "UiPalette.h"
#include <cmath>

namespace pictures {

Canvas compass() {
    Canvas c(64, 64);
    const float m = 32.0f;
    c.fillCircle(m, m, 30.0f, ui::kDarkWood);
    c.fillCircle(m, m, 27.0f, ui::kParchment);
    c.strokeCircle(m, m, 22.0f, 1.0f, ui::kWood.withAlpha(160));
    for (int i = 0; i < 8; ++i) {
        float a = i * 0.7853982f;
        c.line(m + 23 * std::cos(a), m + 23 * std::sin(a), m + 26 * std::cos(a), m + 26 * std::sin(a), 1.5f,
               ui::kDarkWood);
    }
    // East and west points, then south, then north in red on top.
    c.fillPolygon({m - 19, m, m, m - 4, m + 19, m, m, m + 4}, ui::kGold);
    c.fillPolygon({m - 4, m, m + 4, m, m, m + 22}, ui::kIron);
    c.fillPolygon({m - 4, m, m + 4, m, m, m - 22}, ui::kRed);
    c.fillPolygon({m, m, m + 4, m, m, m - 22}, ui::kDarkRed);
    c.fillCircle(m, m, 3.0f, ui::kGold);
    c.fillCircle(m - 1, m - 1, 1.0f, ui::kPale);
    c.outline(ui::kInk);
    Canvas big(128, 128);
    big.drawScaled(c, 0, 0, 2);
    return big;
}

Canvas triangle() {
    Canvas c(64, 64);
    // The collectable's face: rows 0-47.
    c.fillPolygon({32, 3, 60, 45, 4, 45}, ui::kDarkGold);
    c.fillPolygon({32, 9, 54, 42, 10, 42}, ui::kGold);
    c.fillPolygon({32, 20, 42, 36, 22, 36}, ui::kPale);
    c.line(31, 9, 11, 40, 1.0f, ui::kCream);
    c.outline(ui::kInk);
    // The gauge bar: rows 48-55, a gold fill with a bright top edge.
    c.fillRect(0, 48, 64, 8, ui::kGold);
    c.fillRect(0, 48, 64, 2, ui::kPale);
    c.fillRect(0, 54, 64, 2, ui::kDarkGold);
    // The gauge frame: rows 56-63, a dark plate with a light rim.
    c.fillRect(0, 56, 64, 8, ui::kInk);
    c.strokeRect(0, 56, 64, 8, ui::kParchment);
    return c;
}

Canvas letter(int number) {
    const Colour seals[] = {ui::kRed, ui::kLeaf, ui::kDeepBlue, ui::kViolet};
    const Colour seal = seals[(number - 1) & 3];
    Canvas c(32, 32);
    c.fillRect(3, 7, 26, 19, ui::kParchment);
    c.fillRect(3, 24, 26, 2, ui::kParchment.shade(-0.2f));
    c.line(3.5f, 7.5f, 16, 17, 1.0f, ui::kWood);
    c.line(28.5f, 7.5f, 16, 17, 1.0f, ui::kWood);
    c.fillCircle(16, 17, 4.5f, seal);
    c.fillCircle(15, 16, 1.2f, seal.shade(0.4f));
    // Pips on the flap tell the letters apart at a glance.
    for (int i = 0; i < number; ++i) c.fillRect(16 - number * 2 + i * 4 + 1, 22, 2, 2, ui::kDarkWood);
    c.outline(ui::kInk);
    Canvas big(64, 64);
    big.drawScaled(c, 0, 0, 2);
    return big;
}

} // namespace pictures
