/*
 * Assembles one 512 x 512 sheet by painting each icon on its own canvas and copying it into a
 * numbered cell. Frames without a put() keep the blank canvas.
 */
#include "Icons.h"
#include "Pictures.h"

namespace pictures {

Canvas entitiesSheet() {
    constexpr int kCell = 64;
    Canvas sheet(8 * kCell, 8 * kCell);
    // Frames run row by row, eight to a row: frame 21 goes to column 5, row 2, so pixel (320,
    // 128). The 32-pixel icon is doubled to fill its cell.
    auto put = [&](int frame, const Canvas& icon) {
        sheet.drawScaled(icon, (frame % 8) * kCell, (frame / 8) * kCell, kCell / icons::kSize);
    };
    using icons::Blade;
    using icons::HeartFill;
    put(0, icons::cooler());
    put(21, icons::missionDone());
    put(22, icons::emptySlot());
    // Item icons sit at frame (item code - 2).
    put(33, icons::heart(HeartFill::kFull));
    put(34, icons::heart(HeartFill::kHalf));
    put(35, icons::dragonCoin());
    put(36, icons::heart(HeartFill::kEmpty));
    put(37, icons::cooler());
    put(38, icons::collectable());
    put(40, icons::key());
    put(41, icons::sword(Blade::kSteel));
    put(42, icons::axe());
    put(43, icons::sword(Blade::kFire));
    put(44, icons::sword(Blade::kElectric));
    put(45, icons::sword(Blade::kIce));
    put(46, icons::dress());
    put(47, icons::sword(Blade::kGreat));
    return sheet;
}

} // namespace pictures
