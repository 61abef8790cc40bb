/*
 * Paints a 512 x 512 sheet of 24 map tiles, four across and six down. Each tile starts as its own
 * small canvas: room-like tiles and connectors paint themselves whole, while icon painters only
 * lay down shapes and are passed through marker(), which adds the ink edge afterwards. worldMap()
 * gathers the tiles in an array whose order fixes each one's cell, then copies them doubled onto
 * the sheet. Painters share nothing but the tile size, its centre and the palette.
 */
#include "Pictures.h"
#include "UiPalette.h"
#include <cmath>
#include <functional>
#include <vector>

namespace pictures {
namespace {

// Tiles are painted at half size and doubled; a tile is 128 x 85.3 pixels of the
// picture, so the painted 128 x 84 sits inside it on every row.
constexpr int kW = 64, kH = 42;
// Both sizes are even, so the centre is exactly (32, 21) and the int casts below lose nothing.
constexpr float kCx = kW / 2.0f, kCy = kH / 2.0f;

// The fill covers x 6 to 57 and y 4 to 37; the frame is drawn one pixel further out on each side,
// so it doesn't cover the shading along the bottom or the highlight at the top.
void room(Canvas& c, Colour fill) {
    c.fillRect(6, 4, kW - 12, kH - 8, fill);
    c.fillRect(6, kH - 6, kW - 12, 2, fill.shade(-0.25f));
    c.fillRect(7, 5, kW - 14, 1, fill.shade(0.35f));
    c.strokeRect(5, 3, kW - 10, kH - 6, ui::kInk);
}

Canvas visited() {
    Canvas c(kW, kH);
    room(c, ui::kParchment);
    return c;
}

Canvas shortcut() {
    Canvas c(kW, kH);
    room(c, ui::kSage);
    // Dashes three pixels wide start at x 10, 16 and so on to 52, staying inside the frame.
    for (int x = 10; x < kW - 10; x += 6) c.fillRect(x, kCy - 1, 3, 2, ui::kDarkLeaf);
    return c;
}

// A faint fill with a dashed border in place of the ink frame. The dashes follow the same
// rectangle as room()'s frame, so both kinds of tile line up on the map.
Canvas next() {
    Canvas c(kW, kH);
    c.fillRect(6, 4, kW - 12, kH - 8, ui::kParchment.withAlpha(70));
    for (int x = 5; x < kW - 5; x += 4) {
        c.fillRect(x, 3, 2, 1, ui::kParchment);
        c.fillRect(x, kH - 4, 2, 1, ui::kParchment);
    }
    for (int y = 3; y < kH - 3; y += 4) {
        c.fillRect(5, y, 1, 2, ui::kParchment);
        c.fillRect(kW - 6, y, 1, 2, ui::kParchment);
    }
    return c;
}

Canvas unknown() {
    Canvas c(kW, kH);
    c.fillRect(6, 4, kW - 12, kH - 8, ui::kPlum.withAlpha(110));
    return c;
}

// Either bar is centred on the tile: the horizontal one spans x 20 to 43 and y 18 to 23, the
// vertical one x 28 to 35 and y 7 to 34. The outline comes last because it follows what is already
// painted.
Canvas connector(bool horizontal) {
    Canvas c(kW, kH);
    if (horizontal)
        c.fillRect(int(kCx) - 12, int(kCy) - 3, 24, 6, ui::kParchment);
    else
        c.fillRect(int(kCx) - 4, int(kCy) - 14, 8, 28, ui::kParchment);
    c.outline(ui::kInk);
    return c;
}

// Markers and icons are small pictures centred on the tile, outlined.
Canvas marker(const std::function<void(Canvas&)>& paint) {
    Canvas c(kW, kH);
    paint(c);
    c.outline(ui::kInk);
    return c;
}

void goal(Canvas& c) {
    c.fillRect(24, 6, 2, 30, ui::kDarkWood);
    c.fillPolygon({26, 6, 42, 11, 26, 17}, ui::kRed);
    c.fillRect(27, 8, 6, 1, ui::kOrange);
}

// Eight points running clockwise from the top, alternating long tips with inner corners three
// pixels from the centre on both axes, make a four-pointed star.
void somethingLeft(Canvas& c) {
    c.fillPolygon({kCx, 8, kCx + 3, kCy - 3, kCx + 12, kCy, kCx + 3, kCy + 3, kCx, 34, kCx - 3, kCy + 3,
                   kCx - 12, kCy, kCx - 3, kCy - 3},
                  ui::kGold);
    c.fillCircle(kCx, kCy, 2.0f, ui::kWhite);
}

// Disc and triangle overlap in one colour so that they merge into a single pin. At y 21 the disc
// is about 7.5 pixels wide on either side of the centre, which hides the triangle's corners at 7.
void position(Canvas& c) {
    c.fillCircle(kCx, 16, 9.0f, ui::kRed);
    c.fillPolygon({kCx - 7, 21, kCx + 7, 21, kCx, 36}, ui::kRed);
    c.fillCircle(kCx, 16, 4.0f, ui::kCream);
    c.fillCircle(kCx - 3, 12, 1.5f, ui::kWhite);
}

void house(Canvas& c, Colour roof, Colour wall) {
    c.fillPolygon({16, 20, kCx, 7, 48, 20}, roof);
    c.fillRect(19, 20, 26, 16, wall);
    c.fillRect(29, 27, 6, 9, ui::kDarkWood);
    c.fillRect(22, 23, 4, 4, ui::kGold);
    c.fillRect(38, 23, 4, 4, ui::kGold);
}

void town(Canvas& c) { house(c, ui::kRed, ui::kParchment); }

void shop(Canvas& c) {
    c.fillRect(17, 18, 30, 18, ui::kParchment);
    // Five stripes of 7 pixels run from x 15 to 49, red at both ends. The 35-pixel band below
    // matches that width and covers their last row, so it must be drawn after them.
    for (int i = 0; i < 5; ++i) c.fillRect(15 + i * 7, 10, 7, 8, i % 2 ? ui::kCream : ui::kRed);
    c.fillRect(15, 17, 35, 2, ui::kDarkRed);
    c.fillCircle(kCx, 28, 4.5f, ui::kGold);
    c.fillRect(int(kCx) - 1, 26, 2, 4, ui::kDarkGold);
}

void tower(Canvas& c) {
    c.fillRect(24, 10, 16, 27, ui::kIron);
    // The battlements reach down to row 10, the wall's first row, so they join it and are outlined
    // as one shape.
    for (int i = 0; i < 3; ++i) c.fillRect(23 + i * 6, 6, 4, 5, ui::kIron);
    c.fillRect(30, 17, 4, 6, ui::kPlum);
    c.fillRect(30, 29, 4, 8, ui::kInk);
    c.fillRect(25, 11, 1, 25, ui::kSteel);
}

void wayAway(Canvas& c) {
    c.fillPolygon({kCx - 10, 8, kCx + 10, 8, kCx, 30}, ui::kGold);
    c.fillRect(int(kCx) - 2, 3, 4, 6, ui::kGold);
    c.fillPolygon({kCx - 5, 11, kCx + 5, 11, kCx, 22}, ui::kPale);
}

void wayHere(Canvas& c) {
    c.strokeCircle(kCx, kCy, 16.0f, 3.0f, ui::kGold);
    c.strokeCircle(kCx, kCy, 11.0f, 1.0f, ui::kPale);
}

void grassland(Canvas& c) {
    for (int i = 0; i < 3; ++i) {
        // Odd tufts stand four pixels higher: the bases are 32, 28 and 32.
        float x = 20 + i * 10, base = 32 - (i % 2) * 4;
        c.fillPolygon({x - 4, base, x - 1, base - 12, x + 1, base}, ui::kLeaf);
        c.fillPolygon({x, base, x + 4, base - 9, x + 4, base}, ui::kSage);
    }
}

void forest(Canvas& c) {
    c.fillRect(30, 30, 4, 7, ui::kDarkWood);
    c.fillPolygon({kCx, 5, 44, 22, 20, 22}, ui::kDarkLeaf);
    c.fillPolygon({kCx, 12, 46, 31, 18, 31}, ui::kLeaf);
}

void snow(Canvas& c) {
    for (int i = 0; i < 3; ++i) {
        // Steps of 60 degrees; each line crosses the centre, so three lines give six arms.
        float a = i * 1.0471976f;
        c.line(kCx - 13 * std::cos(a), kCy - 13 * std::sin(a), kCx + 13 * std::cos(a), kCy + 13 * std::sin(a), 2.5f,
               ui::kWhite);
    }
    c.fillCircle(kCx, kCy, 3.0f, ui::kFrost);
}

// Nested shapes go from largest to smallest, since each later one covers the middle of the one
// before.
void hot(Canvas& c) {
    c.fillPolygon({kCx, 5, kCx + 11, 24, kCx + 6, 36, kCx - 6, 36, kCx - 11, 24}, ui::kRed);
    c.fillPolygon({kCx, 14, kCx + 6, 27, kCx + 3, 35, kCx - 3, 35, kCx - 6, 27}, ui::kOrange);
    c.fillPolygon({kCx, 24, kCx + 3, 31, kCx, 35, kCx - 3, 31}, ui::kPale);
}

void cold(Canvas& c) {
    // The whole diamond goes down first; white then covers its upper right quarter and deep blue
    // its lower left, leaving the other two in frost.
    c.fillPolygon({kCx, 5, kCx + 8, kCy, kCx, 37, kCx - 8, kCy}, ui::kFrost);
    c.fillPolygon({kCx, 5, kCx + 8, kCy, kCx, kCy}, ui::kWhite);
    c.fillPolygon({kCx - 8, kCy, kCx, 37, kCx, kCy}, ui::kDeepBlue);
}

void black(Canvas& c) {
    c.fillPolygon({14, 36, 22, 14, 30, 22, 38, 8, 50, 36}, ui::kPlum);
    c.fillPolygon({34, 16, 38, 8, 42, 16}, ui::kViolet);
    c.fillCircle(24, 30, 1.5f, ui::kRed);
    c.fillCircle(29, 30, 1.5f, ui::kRed);
}

void towerIcon(Canvas& c) {
    c.fillRect(26, 12, 12, 25, ui::kSteel.shade(-0.2f));
    c.fillPolygon({24, 13, kCx, 3, 40, 13}, ui::kDeepBlue);
    c.fillRect(30, 18, 4, 5, ui::kGold);
    c.fillRect(30, 29, 4, 8, ui::kInk);
}

} // namespace

// The array index is the tile's number on the sheet, counted row by row, so the blank canvases at
// 0, 2 and 6 must stay to keep later tiles in their cells.
Canvas worldMap() {
    const Canvas tiles[24] = {
        Canvas(kW, kH),         visited(),           Canvas(kW, kH),         shortcut(),
        next(),                 marker(goal),        Canvas(kW, kH),         marker(somethingLeft),
        marker(position),       marker(town),        marker(shop),           marker(tower),
        connector(true),        connector(false),    marker(wayAway),        marker(wayHere),
        marker(grassland),      marker(forest),      marker(snow),           marker(hot),
        marker(cold),           marker(black),       marker(towerIcon),      unknown(),
    };
    Canvas picture(512, 512);
    for (int n = 0; n < 24; ++n) {
        int x = (n % 4) * 128;
        // n / 4 is a whole-number row. Rows begin at multiples of 85.33, and rounding up gives 0,
        // 86, 171, 256, 342 and 427, so no tile starts above its cell; the last ends at 511,
        // within the sheet.
        int y = int(std::ceil((n / 4) * 512.0 / 6.0));
        picture.drawScaled(tiles[n], x, y, 2);
    }
    return picture;
}

} // namespace pictures
