/*
 * Paints each icon from simple shapes on a fresh kSize square, back to front, so a later shape
 * covers an earlier one. Every painter ends in finished(), which adds the ink outline once the
 * silhouette is complete; anything painted after it would lie over that outline. The painters
 * share no state, so they can be called in any order.
 */
#include "Icons.h"
#include "UiPalette.h"
#include <cmath>

namespace icons {
namespace {

Canvas finished(Canvas c) {
    c.outline(ui::kInk);
    return c;
}

// Two circles make the lobes and a triangle the point. Full, half and empty hearts all use this
// shape, so their edges match.
void heartShape(Canvas& c, Colour fill) {
    c.fillCircle(10.5f, 12.0f, 6.5f, fill);
    c.fillCircle(21.5f, 12.0f, 6.5f, fill);
    c.fillPolygon({4.2f, 14.0f, 27.8f, 14.0f, 16.0f, 27.5f}, fill);
}

} // namespace

Canvas heart(HeartFill fill) {
    Canvas c(kSize, kSize);
    heartShape(c, fill == HeartFill::kEmpty ? ui::kEmber : ui::kRed);
    // A whole heart in the empty colour is painted aside, and its columns from 16 on replace the
    // red ones. Its transparent pixels are skipped.
    if (fill == HeartFill::kHalf) {
        Canvas right(kSize, kSize);
        heartShape(right, ui::kEmber);
        for (int y = 0; y < kSize; ++y)
            for (int x = 16; x < kSize; ++x)
                if (right.pixel(x, y).a) c.set(x, y, right.pixel(x, y));
    }
    // The shine and the shade both lie left of column 16, so a half heart can carry them as well
    // as a full one.
    if (fill != HeartFill::kEmpty) {
        c.fillCircle(9.5f, 10.5f, 2.5f, ui::kCream.withAlpha(200));
        c.fillRect(8, 16, 3, 2, ui::kDarkRed.withAlpha(90));
    } else {
        c.fillCircle(10.0f, 11.0f, 2.0f, ui::kPlum);
    }
    return finished(c);
}

Canvas dragonCoin() {
    Canvas c(kSize, kSize);
    c.fillCircle(16, 16, 13.5f, ui::kDarkGold);
    // A radius 2 smaller than the disc beneath leaves a dark rim 2 pixels wide.
    c.fillCircle(16, 16, 11.5f, ui::kGold);
    c.strokeCircle(16, 16, 9.5f, 1.0f, ui::kDarkGold);
    // A small dragon's head in relief: snout to the right, horn swept back.
    c.fillPolygon({9, 19, 13, 12, 18, 11, 24, 14, 23, 17, 18, 17, 15, 22, 11, 23}, ui::kDarkGold);
    c.fillPolygon({12, 13, 8, 8, 15, 11}, ui::kDarkGold);
    c.set(18, 13, ui::kPale);
    c.fillRect(10, 8, 3, 2, ui::kPale.withAlpha(180));
    return finished(c);
}

Canvas cooler() {
    Canvas c(kSize, kSize);
    c.fillRect(8, 4, 16, 2, ui::kIron);   // handle
    c.fillRect(8, 6, 2, 3, ui::kIron);
    c.fillRect(22, 6, 2, 3, ui::kIron);
    c.fillRect(4, 9, 24, 6, ui::kCream);  // lid
    // The lid fills rows 9 to 14. This seam takes over its last row, and the body starts right
    // below at 15.
    c.fillRect(4, 14, 24, 1, ui::kSteel);
    c.fillRect(5, 15, 22, 13, ui::kRed);  // body
    c.fillRect(5, 19, 22, 3, ui::kCream);
    c.fillRect(5, 26, 22, 2, ui::kDarkRed);
    c.fillRect(6, 10, 8, 1, ui::kWhite);
    return finished(c);
}

Canvas collectable() {
    Canvas c(kSize, kSize);
    std::vector<float> star;
    // Ten corners, 36 degrees apart, lie alternately 13 and 5.5 from (16, 17). Starting at minus a
    // quarter turn puts the first one straight up, at (16, 4), because y grows downwards.
    for (int i = 0; i < 10; ++i) {
        float r = i % 2 ? 5.5f : 13.0f, a = -1.5707963f + i * 0.6283185f;
        star.push_back(16 + r * std::cos(a));
        star.push_back(17 + r * std::sin(a));
    }
    c.fillPolygon(star, ui::kGold);
    c.fillCircle(16, 17, 4.0f, ui::kPale);
    c.fillCircle(15, 16, 1.5f, ui::kWhite);
    return finished(c);
}

Canvas key() {
    Canvas c(kSize, kSize);
    c.strokeCircle(10, 10, 6.5f, 3.0f, ui::kGold);
    c.line(14.5f, 14.5f, 27, 27, 3.2f, ui::kGold);
    // Both teeth start on the shaft's diagonal, where x equals y, and leave it at a right angle.
    c.line(20, 20, 16.5f, 23.5f, 3.0f, ui::kGold);
    c.line(24.5f, 24.5f, 21, 28, 3.0f, ui::kGold);
    c.set(8, 6, ui::kPale);
    c.set(7, 7, ui::kPale);
    c.line(16, 15, 25, 24, 1.0f, ui::kPale.withAlpha(160));
    return finished(c);
}

Canvas sword(Blade blade) {
    struct Look {
        Colour edge, core;
        float length, width;
    };
    // The rows are indexed by the value of Blade, so they must stay in the order of that enum,
    // with one row for each blade.
    const Look looks[] = {
        {ui::kWhite, ui::kSteel, 1.0f, 1.0f},  {ui::kPale, ui::kOrange, 1.0f, 1.1f},
        {ui::kCream, ui::kGold, 1.0f, 1.0f},   {ui::kWhite, ui::kFrost, 1.0f, 1.1f},
        {ui::kPale, ui::kSteel, 1.12f, 1.45f},
    };
    const Look& look = looks[int(blade)];
    Canvas c(kSize, kSize);
    // The blade runs from the guard at the lower left to the tip at the upper right.
    float tip = 26.5f * look.length > 29.0f ? 29.0f : 26.5f * look.length;
    // The two guard-side corners move apart by w along the diagonal across the blade, so a larger
    // w widens the base while the tip keeps its shape.
    float w = 2.3f * look.width;
    c.fillPolygon({9 - w, 20 - w, tip - 2.5f, 3.0f, tip, 2.5f, tip - 0.5f, 5.0f, 12 + w, 23 + w}, look.core);
    c.line(10.5f, 19.5f, tip - 2, 4.5f, 1.0f, look.edge);
    if (blade == Blade::kGreat) c.line(12.5f, 19.5f, tip - 3, 6.0f, 1.0f, ui::kGold);
    c.line(5, 16, 16, 27, 3.0f, ui::kGold);   // cross-guard
    c.line(9, 23, 4, 28, 3.0f, ui::kWood);    // grip
    c.fillCircle(3.5f, 28.5f, 2.2f, ui::kGold);
    // The effects go over the finished blade. Steel and great swords match no branch and stay
    // plain.
    if (blade == Blade::kFire) {
        c.fillCircle(20, 7, 1.5f, ui::kRed);
        c.fillCircle(24, 12, 1.2f, ui::kGold);
        c.fillCircle(15, 10, 1.2f, ui::kRed);
    } else if (blade == Blade::kElectric) {
        c.line(17, 5, 21, 9, 1.0f, ui::kFrost);
        c.line(21, 9, 18, 11, 1.0f, ui::kFrost);
        c.line(18, 11, 24, 16, 1.0f, ui::kFrost);
    } else if (blade == Blade::kIce) {
        c.fillPolygon({22, 10, 26, 9, 24, 13}, ui::kWhite);
        c.fillPolygon({14, 15, 17, 17, 13, 18}, ui::kWhite);
    }
    return finished(c);
}

Canvas axe() {
    Canvas c(kSize, kSize);
    c.line(6, 28, 22, 8, 3.0f, ui::kWood);
    c.line(7, 27, 21, 9.5f, 1.0f, ui::kDarkWood);
    c.fillPolygon({17, 6, 22, 3, 29, 8, 28, 17, 23, 15, 19, 11}, ui::kSteel);
    c.line(23, 4.5f, 28.5f, 9, 1.5f, ui::kWhite);
    // Painted after the handle and the blade, so it covers the place where they meet.
    c.fillPolygon({15, 9, 19, 6, 21, 9, 17, 12}, ui::kIron);
    return finished(c);
}

Canvas dress() {
    Canvas c(kSize, kSize);
    c.fillPolygon({12, 4, 14, 4, 16, 8, 18, 4, 20, 4, 21, 13, 11, 13}, ui::kRose);
    c.fillPolygon({11, 15, 21, 15, 28, 28, 4, 28}, ui::kRose);
    // The belt fills rows 13 and 14, the gap between the bodice's lower edge and the top of the
    // skirt.
    c.fillRect(11, 13, 10, 2, ui::kGold);
    c.line(9, 25, 23, 25, 1.0f, ui::kViolet);
    c.line(8, 27, 24, 27, 1.0f, ui::kCream);
    c.line(13, 17, 10, 26, 1.0f, ui::kViolet.withAlpha(140));
    c.line(19, 17, 22, 26, 1.0f, ui::kViolet.withAlpha(140));
    return finished(c);
}

Canvas missionDone() {
    Canvas c(kSize, kSize);
    c.fillCircle(16, 16, 12.5f, ui::kDarkGold);
    c.fillCircle(16, 16, 10.5f, ui::kGold);
    c.line(10, 16.5f, 14.5f, 21, 3.2f, ui::kDarkLeaf);
    // Starts where the first stroke ended, at (14.5, 21), so the tick has no gap at its corner.
    c.line(14.5f, 21, 22.5f, 10.5f, 3.2f, ui::kDarkLeaf);
    c.fillRect(10, 8, 3, 2, ui::kPale.withAlpha(200));
    return finished(c);
}

Canvas emptySlot() {
    Canvas c(kSize, kSize);
    // An alpha of 200 lets some of the background show through the slot.
    c.fillCircle(16, 16, 11.5f, ui::kEmber.withAlpha(200));
    c.strokeCircle(16, 16, 11.5f, 1.5f, ui::kIron);
    return finished(c);
}

} // namespace icons
