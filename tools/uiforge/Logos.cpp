/*
 * Builds the logos and the icon by layering shapes first and lettering last. The logo painters
 * work at half the final size and finish through doubled(), while gameIcon() scales to whatever
 * size is asked. emblem() serves both gameLogo() and gameIcon(), so a change to it shows in both.
 * Where a canvas is outlined as a whole, that happens before the ribbon and the lettering go on,
 * and the lettering mostly brings an outline of its own.
 */
#include "Lettering.h"
#include "Pictures.h"
#include "UiPalette.h"
#include <algorithm>
#include <cmath>

namespace pictures {
namespace {

// Logos are painted at their on-screen size and doubled, like the rest of the art.
Canvas doubled(const Canvas& c) {
    Canvas big(c.width() * 2, c.height() * 2);
    big.drawScaled(c, 0, 0, 2);
    return big;
}

// Five discs shrink from the full radius to 0.28 of it while their alpha climbs from 40 to 140.
// They overlap, so the colour builds up towards the centre.
void glow(Canvas& c, float cx, float cy, float radius, Colour colour) {
    for (int ring = 0; ring < 5; ++ring)
        c.fillCircle(cx, cy, radius * (1.0f - ring * 0.18f), colour.withAlpha(uint8_t(40 + ring * 25)));
}

// The corners are given in units from the middle of the top face, with the foot at 26. At scale
// 1.4 the anvil stands about 36 pixels high.
void anvil(Canvas& c, float cx, float top, float scale) {
    auto p = [&](float x, float y) { return std::vector<float>{cx + x * scale, top + y * scale}; };
    std::vector<float> body;
    for (auto pt : {p(-30, 0), p(22, 0), p(34, -2), p(30, 6), p(18, 10), p(12, 12), p(12, 20), p(20, 26),
                    p(-20, 26), p(-12, 20), p(-12, 12), p(-24, 10)})
        body.insert(body.end(), pt.begin(), pt.end());
    c.fillPolygon(body, ui::kIron);
    c.fillRect(int(cx - 28 * scale), int(top), int(52 * scale), int(2 * scale), ui::kSteel);
}

// The tails are painted first, 4 pixels lower and darker, and the band then covers their inner
// ends. They reach 8 pixels beyond the band on both sides, so x = 14 with w = 142 needs columns 6
// to 164.
void ribbon(Canvas& c, int x, int y, int w, int h, Colour colour) {
    c.fillPolygon({float(x - 8), float(y + 4), float(x + 4), float(y + 4), float(x + 4), float(y + h + 4),
                   float(x - 8), float(y + h + 4), float(x - 3), float(y + 4 + h / 2)},
                  colour.shade(-0.35f));
    c.fillPolygon({float(x + w + 8), float(y + 4), float(x + w - 4), float(y + 4), float(x + w - 4),
                   float(y + h + 4), float(x + w + 8), float(y + h + 4), float(x + w + 3), float(y + 4 + h / 2)},
                  colour.shade(-0.35f));
    c.fillRect(x, y, w, h, colour);
    c.fillRect(x, y + 1, w, 1, colour.shade(0.3f));
}

// The glowing sword in the anvil, drawn with the glow's centre at (dx + 79, dy + 50).
void emblem(Canvas& c, int dx, int dy) {
    glow(c, float(dx + 79), float(dy + 50), 46, ui::kOrange);
    // A sword driven into the anvil's face, point down.
    const float x = float(dx), y = float(dy);
    c.fillPolygon({x + 76, y + 8, x + 82, y + 8, x + 82, y + 62, x + 79, y + 68, x + 76, y + 62}, ui::kSteel);
    c.fillRect(dx + 79, dy + 10, 1, 52, ui::kWhite);
    c.fillRect(dx + 66, dy + 4, 26, 4, ui::kGold);
    c.fillRect(dx + 77, dy - 6, 4, 10, ui::kWood);
    // Must follow the blade: the anvil's top is at y + 56 and the blade's point at y + 68, so the
    // last 12 rows are hidden and the sword looks sunk in.
    anvil(c, x + 79, y + 56, 1.4f);
    // This outlines the whole canvas, not just the emblem, so call emblem() before painting
    // anything that should stay without an outline.
    c.outline(ui::kInk);
}

} // namespace

Canvas gameLogo(const Fonts& fonts) {
    Canvas c(158, 142);
    emblem(c, 0, 0);
    ribbon(c, 20, 96, 118, 26, ui::kRed);
    Canvas title = lettering(fonts.display, 24, false, "ORVATH", ui::kCream, ui::kInk);
    drawCentred(c, title, 79, 94);
    Canvas sub = lettering(fonts.heading, 12, false, "of Velmire", ui::kGold, ui::kInk);
    drawCentred(c, sub, 79, 124);
    return doubled(c);
}

Canvas gameIcon(const Fonts& fonts, int size) {
    // Below this the ribbon's lettering is a smear: the emblem alone reads better.
    constexpr int kLetteringLegible = 64;
    if (size >= kLetteringLegible) {
        Canvas logo = gameLogo(fonts);
        // The doubled logo is 316 x 284. Centring it in a 316 square, with 16 rows spare above and
        // below, keeps its proportions when it is scaled to a square icon.
        const int side = std::max(logo.width(), logo.height());
        Canvas square(side, side);
        square.draw(logo, (side - logo.width()) / 2, (side - logo.height()) / 2);
        return square.scaledTo(size, size);
    }
    // The glow is 92 across; the sword's grip sticks out 10 above it.
    Canvas square(104, 104);
    // The shift puts the glow's centre at (52, 57). The glow then spans columns 6 to 98 and ends
    // at row 103, and the grip starts at row 1, so everything fits in 104.
    emblem(square, -27, 7);
    return square.scaledTo(size, size);
}

Canvas engineLogo(const Fonts& fonts) {
    Canvas c(256, 54);
    // The mark: a hammer head over a spark, inside a gold diamond.
    c.fillPolygon({27, 3, 51, 27, 27, 51, 3, 27}, ui::kGold);
    // Each corner lies 6 pixels further in than the gold one, which leaves the gold as a rim.
    c.fillPolygon({27, 9, 45, 27, 27, 45, 9, 27}, ui::kDarkWood);
    c.fillRect(16, 18, 22, 8, ui::kSteel);
    c.fillRect(25, 26, 4, 14, ui::kWood);
    c.fillPolygon({36, 34, 40, 30, 44, 34, 40, 38}, ui::kOrange);
    c.outline(ui::kInk);
    Canvas name = lettering(fonts.display, 30, false, "VANTOR", ui::kCream, ui::kInk);
    c.draw(name, 60, 1);
    Canvas sub = lettering(fonts.label, 16, true, "E N G I N E", ui::kGold);
    // The name's width depends on the font, so the second line is centred from the measured
    // widths, then set 2 pixels to the right.
    c.draw(sub, 62 + (name.width() - sub.width()) / 2, 35);
    return doubled(c);
}

Canvas studioLogo(const Fonts& fonts) {
    Canvas c(192, 160);
    const float cx = 96;
    c.fillCircle(cx, 60, 54, ui::kDeepBlue.shade(-0.45f));
    c.strokeCircle(cx, 60, 54, 3, ui::kParchment);
    // A candle on a small isle in a mountain tarn.
    c.fillPolygon({52, 92, 74, 60, 88, 74, 104, 50, 140, 92}, ui::kPlum);
    c.fillPolygon({98, 58, 104, 50, 110, 58}, ui::kCream);
    // Each row of ripples sits 7 lower and starts 6 further in than the last, giving 8, 7 and 6
    // zigzags, so the water narrows downwards.
    for (int i = 0; i < 3; ++i) {
        int y = 94 + i * 7;
        for (int x = 50 + i * 6; x < 142 - i * 6; x += 12) {
            c.line(float(x), float(y + 2), float(x + 6), float(y), 2.0f, ui::kFrost);
            c.line(float(x + 6), float(y), float(x + 12), float(y + 2), 2.0f, ui::kFrost);
        }
    }
    c.fillRect(int(cx) - 5, 62, 10, 26, ui::kCream);
    c.fillRect(int(cx) - 5, 62, 3, 26, ui::kWhite);
    c.fillRect(int(cx) - 10, 86, 20, 4, ui::kDarkWood);
    // Glow, flame and pale core go on in this order, each smaller than the one beneath, so all
    // three stay visible.
    glow(c, cx, 48, 12, ui::kGold);
    c.fillPolygon({cx, 36, cx + 5, 50, cx, 58, cx - 5, 50}, ui::kOrange);
    c.fillPolygon({cx, 44, cx + 2.5f, 51, cx, 56, cx - 2.5f, 51}, ui::kPale);
    c.line(cx, 58, cx, 62, 1.0f, ui::kInk);
    Canvas name = lettering(fonts.display, 26, false, "TARNWICK", ui::kParchment, ui::kInk);
    drawCentred(c, name, int(cx), 120);
    return doubled(c);
}

Canvas titleLogo(const Fonts& fonts) {
    Canvas c(170, 186);
    const float cx = 85;
    // A heater shield with a hammer and a sword crossed over it.
    c.fillPolygon({cx - 44, 12, cx + 44, 12, cx + 44, 62, cx, 112, cx - 44, 62}, ui::kGold);
    c.fillPolygon({cx - 38, 18, cx + 38, 18, cx + 38, 60, cx, 103, cx - 38, 60}, ui::kDarkRed);
    // Only the right half is repainted, which splits the shield at cx into a dark and a lighter
    // side.
    c.fillPolygon({cx, 18, cx + 38, 18, cx + 38, 60, cx, 103}, ui::kRed);
    c.line(cx - 36, 92, cx + 34, 14, 5, ui::kSteel);
    c.line(cx - 30, 92, cx + 28, 26, 1, ui::kWhite);
    c.line(cx - 40, 80, cx - 20, 100, 4, ui::kGold);
    c.line(cx + 36, 92, cx - 26, 26, 4, ui::kWood);
    // The hammer's head comes after its handle and hides the handle's upper end at (59, 26).
    c.fillRect(int(cx) - 38, 14, 22, 14, ui::kIron);
    c.fillRect(int(cx) - 37, 15, 20, 3, ui::kSteel);
    c.outline(ui::kInk);
    ribbon(c, 14, 120, 142, 32, ui::kRed);
    Canvas title = lettering(fonts.display, 30, false, "ORVATH", ui::kCream, ui::kInk);
    drawCentred(c, title, int(cx), 117);
    Canvas sub = lettering(fonts.heading, 16, false, "of Velmire", ui::kGold, ui::kInk);
    // The ribbon's tails end at row 156, so a top of 158 keeps this line clear of them.
    drawCentred(c, sub, int(cx), 158);
    return doubled(c);
}

} // namespace pictures
