/*
 * Paints the texture sheets for the item models and returns them paired with their paths; nothing
 * is written to disk here. The larger sheets are divided into cells looked up by part, and each
 * cell gets a base fill first and its details on top, so the order of calls within a cell matters.
 * Details are placed at fixed pixel offsets from the cell's corner, and Image wraps only at the
 * edge of the whole sheet, so an offset that leaves its cell paints over a neighbour.
 */
#include "ItemTextures.h"
#include "Atlas.h"
#include "Noise.h"
#include "Palette.h"
#include <cmath>

using namespace pal;

namespace {

Image hutSheet() {
    Image img(64, 64);
    PixelRect wall = kQuad.rect(hut::kWall);
    ditherFill(img, wall, rgb(kCream), 0.06f, 201);
    Rgba timber = rgb(kDarkBrown);
    img.fillRect(wall.x, wall.y, wall.w, 3, timber);
    // An offset of 29 plus a thickness of 3 reaches 32, so the beams sit flush with the far edges
    // of a 32-pixel cell.
    img.fillRect(wall.x, wall.y + 29, wall.w, 3, timber);
    img.fillRect(wall.x, wall.y, 3, wall.h, timber);
    img.fillRect(wall.x + 29, wall.y, 3, wall.h, timber);
    img.line(wall.x + 2, wall.y + 2, wall.x + 29, wall.y + 29, timber);
    // A second line one pixel to the right thickens the diagonal brace.
    img.line(wall.x + 3, wall.y + 2, wall.x + 29, wall.y + 28, timber);
    PixelRect thatch = kQuad.rect(hut::kThatch);
    for (int y = 0; y < thatch.h; ++y)
        for (int x = 0; x < thatch.w; ++x) {
            // Dividing y by 3 gives three rows the same noise value, so the straw shows as short
            // vertical streaks: rows 3, 4 and 5 of a column all use 1.
            float n = hashNoise(x, y / 3, 202);
            // Every eighth row is brown whatever the noise says, which marks the lower edge of
            // each layer of thatch.
            Rgba c = (y % 8) == 7 ? rgb(kBrown) : n < 0.3f ? rgb(kTan) : n > 0.8f ? rgb(kCream) : rgb(kSand);
            img.set(thatch.x + x, thatch.y + y, c);
        }
    PixelRect door = kQuad.rect(hut::kDoor);
    planksFill(img, door, rgb(kBrown), 6, false, 203);
    img.fillRect(door.x, door.y + 6, door.w, 2, rgb(kInk));
    img.fillRect(door.x, door.y + 24, door.w, 2, rgb(kInk));
    img.fillRect(door.x + 24, door.y + 14, 3, 3, rgb(kGold));
    PixelRect stone = kQuad.rect(hut::kStone);
    stonesFill(img, stone, rgb(kLightGrey), 8, 204);
    return img;
}

Image lockdoorSheet() {
    Image img(64, 64);
    planksFill(img, kQuad.rect(lockdoor::kBoards), rgb(kDarkBrown), 8, false, 211);
    PixelRect boards = kQuad.rect(lockdoor::kBoards);
    for (int y : {4, 24}) {
        img.fillRect(boards.x, boards.y + y, boards.w, 4, rgb(kSlate));
        // Rivets sit on the second row of each iron band, at x = 2, 8, 14, 20 and 26 when the cell
        // is 32 wide.
        for (int x = 2; x < boards.w; x += 6)
            img.set(boards.x + x, boards.y + y + 1, rgb(kLightGrey));
    }
    PixelRect iron = kQuad.rect(lockdoor::kIron);
    ditherFill(img, iron, rgb(kSlate), 0.15f, 212);
    PixelRect plate = kQuad.rect(lockdoor::kPlate);
    ditherFill(img, plate, rgb(kGold), 0.1f, 213);
    img.fillCircle(plate.x + 16, plate.y + 12, 5, rgb(kInk));
    // The slot starts at the height of the circle's centre, so the two overlap and read as one
    // keyhole.
    img.fillRect(plate.x + 14, plate.y + 12, 4, 12, rgb(kInk));
    bevel(img, plate, 0.6f, 1.3f);
    stonesFill(img, kQuad.rect(lockdoor::kFrame), rgb(kGrey), 8, 214);
    return img;
}

// A sheet with no cells: one colour covers the whole square, so a model can map any part of it.
Image plain(int size, uint32_t colour, float contrast, uint32_t seed) {
    Image img(size, size);
    ditherFill(img, PixelRect{0, 0, size, size}, rgb(colour), contrast, seed);
    bevel(img, PixelRect{0, 0, size, size}, 0.75f, 1.25f);
    return img;
}

// The weapons share one layout; the enchanted blades only change colours.
Image bladeSheet(uint32_t blade, uint32_t edge, uint32_t guard, uint32_t grip) {
    Image img(32, 32);
    // This sheet is 32 pixels across, so it needs its own atlas instead of the kQuad used for the
    // 64-pixel ones.
    Atlas a{32, 2};
    PixelRect b = a.rect(blade::kBlade);
    ditherFill(img, b, rgb(blade), 0.08f, 221);
    img.fillRect(b.x, b.y, 3, b.h, rgb(edge));
    img.fillRect(b.x + 7, b.y, 2, b.h, shade(rgb(blade), 0.8f));  // the fuller
    ditherFill(img, a.rect(blade::kGuard), rgb(guard), 0.12f, 222);
    PixelRect g = a.rect(blade::kGrip);
    ditherFill(img, g, rgb(grip), 0.1f, 223);
    // Each wrap of the grip drops one row on its way across, which makes it slant. In a cell 16
    // rows high they start at rows 1, 4, 7, 10 and 13, and the last ends on row 14, still inside.
    for (int y = 1; y < g.h; y += 3)
        img.line(g.x, g.y + y, g.x + g.w - 1, g.y + y + 1, shade(rgb(grip), 0.7f));
    // The haft takes no colour from the parameters, so it is the same on every blade sheet.
    planksFill(img, a.rect(blade::kHaft), rgb(kLightBrown), 16, false, 224);
    return img;
}

Image coinSheet() {
    Image img(64, 64);
    PixelRect face = kQuad.rect(coin::kFace);
    ditherFill(img, face, rgb(kGold), 0.08f, 231);
    img.fillCircle(face.x + 16, face.y + 16, 15, rgb(kAmber));
    // The smaller gold disc covers all but a two-pixel amber ring of the one before it.
    img.fillCircle(face.x + 16, face.y + 16, 13, rgb(kGold));
    // A coiled dragon: a curled body, a head with a horn and a wing.
    Rgba d = rgb(kDarkRed);
    for (int i = 0; i < 40; ++i) {
        // t runs from 0 to 4.875 radians, about three quarters of a turn, while the radius shrinks
        // from 9 to 3.15. Neighbouring dabs are little more than a pixel apart at the widest
        // point, less than their 1.6 radius, so they merge into a solid body.
        float t = i / 40.0f * 5.0f;
        float r = 9.0f - t * 1.2f;
        img.fillCircle(face.x + 16 + std::cos(t) * r, face.y + 16 + std::sin(t) * r, 1.6f, d);
    }
    img.fillRect(face.x + 22, face.y + 6, 5, 4, d);
    img.set(face.x + 26, face.y + 5, d);
    // The eye has to come after the head, which would otherwise cover it.
    img.set(face.x + 24, face.y + 7, rgb(kYellow));
    img.line(face.x + 10, face.y + 8, face.x + 6, face.y + 4, d);
    img.line(face.x + 6, face.y + 4, face.x + 12, face.y + 6, d);
    ditherFill(img, kQuad.rect(coin::kRim), rgb(kAmber), 0.1f, 232);
    PixelRect back = kQuad.rect(coin::kBack);
    ditherFill(img, back, rgb(kGold), 0.08f, 233);
    img.fillCircle(back.x + 16, back.y + 16, 13, rgb(kAmber));
    img.fillRect(back.x + 12, back.y + 8, 8, 16, rgb(kGold));
    ditherFill(img, kQuad.rect(coin::kEdge), rgb(kBrown), 0.1f, 234);
    return img;
}

Image coolerSheet() {
    Image img(64, 64);
    PixelRect body = kQuad.rect(cooler::kBody);
    ditherFill(img, body, rgb(kBlue), 0.06f, 241);
    img.fillRect(body.x, body.y + 26, body.w, 6, rgb(kNavy));
    PixelRect lid = kQuad.rect(cooler::kLid);
    ditherFill(img, lid, rgb(kWhite), 0.04f, 242);
    bevel(img, lid, 0.8f, 1.0f);
    ditherFill(img, kQuad.rect(cooler::kHandle), rgb(kLightGrey), 0.08f, 243);
    PixelRect label = kQuad.rect(cooler::kLabel);
    // Same colour and contrast as the body, so the label's surround matches the side of the box.
    ditherFill(img, label, rgb(kBlue), 0.06f, 244);
    img.fillRect(label.x + 4, label.y + 10, 24, 12, rgb(kWhite));
    // The red bar leaves two white pixels at either side and four rows above and below.
    img.fillRect(label.x + 6, label.y + 14, 20, 4, rgb(kRed));
    return img;
}

Image heartSheet() {
    Image img = plain(16, kRed, 0.08f, 251);
    // The highlight goes on after plain has bevelled the square, so the bevel doesn't alter it.
    img.fillRect(3, 3, 4, 3, rgb(kPink));
    img.fillRect(4, 4, 2, 1, rgb(kWhite));
    return img;
}

Image obeliskSheet(bool on) {
    Image img(64, 64);
    Rgba glow = on ? rgb(kIce) : rgb(kSlate);
    PixelRect runes = kQuad.rect(obelisk::kRunes);
    stonesFill(img, runes, rgb(kGrey), 32, 261);
    for (int row = 0; row < 4; ++row) {
        int y = runes.y + 3 + row * 7;
        // The shift depends on the row and not on `on`, so both sheets carry their runes in the
        // same places and swapping them changes only the light. A noise value of 0.5 puts the rune
        // at 8 + 4 = 12 pixels in.
        int x = runes.x + 8 + int(hashNoise(row, 0, 262) * 8);
        img.fillRect(x, y, 2, 5, glow);
        img.fillRect(x, y + 2, 8, 1, glow);
        img.fillRect(x + 6, y, 2, 3, glow);
        // The white core fills the inner column of the left stroke, leaving ice colour around it;
        // unlit runes stay flat.
        if (on)
            img.fillRect(x + 1, y + 1, 1, 3, rgb(kWhite));
    }
    stonesFill(img, kQuad.rect(obelisk::kStone), rgb(kGrey), 16, 263);
    ditherFill(img, kQuad.rect(obelisk::kCap), rgb(on ? kSky : kSlate), 0.12f, 264);
    ditherFill(img, kQuad.rect(obelisk::kGlow), on ? rgb(kIce) : rgb(kCharcoal), 0.1f, 265);
    return img;
}

}  // namespace

std::vector<NamedImage> itemTextures() {
    std::vector<NamedImage> out;
    // The image is taken by value and moved into the list, so the pixels of each finished sheet
    // aren't copied again.
    auto add = [&](const char* path, Image img) { out.push_back({path, std::move(img)}); };
    add("models/hut.png", hutSheet());
    add("models/lockdoor.png", lockdoorSheet());
    add("models/key.png", plain(16, kGold, 0.1f, 271));
    add("models/sword.png", bladeSheet(kSteel, kWhite, kGold, kBrown));
    add("models/swordfire.png", bladeSheet(kOrange, kYellow, kCharcoal, kDarkRed));
    add("models/swordice.png", bladeSheet(kSky, kWhite, kNavy, kBlue));
    add("models/swordelectric.png", bladeSheet(kYellow, kIce, kBlue, kNavy));
    add("models/dragoncoin.png", coinSheet());
    add("models/cooler.png", coolerSheet());
    add("models/heart.png", heartSheet());
    add("models/obelisk_on.png", obeliskSheet(true));
    add("models/obelisk_off.png", obeliskSheet(false));
    return out;
}
