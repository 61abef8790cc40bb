/*
 * Draws two sheets of 32-pixel tiles for the map editor. The terrain sheet decodes each gid with
 * the game's own decodeTileGid and paints the resulting shape, so the picture follows the game's
 * table. The object sheet shows one coloured, numbered tile per map class, with the name from
 * mapClassName. In both, a tile's position stands for its number, so slots without a shape or name
 * still take up their place.
 */
#include "TilesetPictures.h"
#include "Palette.h"
#include "TinyFont.h"
#include "world/MapClasses.h"
#include "world/MapEntityFactory.h"
#include "world/MapTile.h"
#include <cctype>
#include <string>

namespace {
constexpr int T = kTilesetTile;
constexpr int kTerrainColumns = 8, kTerrainRows = 5;
// With the first tile standing for class 2, these cover classes 2 to 63.
constexpr int kObjectColumns = 8, kObjectTiles = 62;

// Higher levels are lighter, so heights read at a glance; 7 is water.
Rgba levelColour(uint8_t level) {
    static const uint32_t kLevels[] = {0x000000, 0x2f4a2e, 0x4f7a38, 0x8aa84a, 0xc0c860, 0xf4e2b8, 0, 0x3e5e8a};
    // Levels past the table get the zero colour instead of reading beyond its end.
    return level < 8 ? rgb(kLevels[level]) : rgb(0);
}

std::string levelText(uint8_t level) { return level == MapTile::kWaterLevel ? "w" : std::to_string(level); }

void paintTile(Image& img, int col, int row, const MapTile& t) {
    int ox = col * T, oy = row * T;
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // Pixel centres, as fractions of the tile.
            float fx = (float(x) + 0.5f) / T, fz = (float(y) + 0.5f) / T;
            Rgba c;
            if (t.isRamp()) {
                // Unturned ramps rise to the north: light at the top.
                c = mix(levelColour(t.lower), levelColour(t.upper), 1.0f - fz);
                // The arrow's shaft, three pixels wide from row 9 to row 25; the two lines after
                // the loop add its head.
                if (std::abs(x - T / 2) <= 1 && y > 8 && y < T - 6) c = rgb(pal::kInk);
            } else {
                // Unturned corners are raised in the south-east half.
                bool raised = t.type == MapTile::kFlat || fx + fz > 1.0f;
                c = levelColour(raised ? t.upper : t.lower);
                // Level 0 on the lower side shows as charcoal instead of the table's black.
                if (!raised && t.lower == 0) c = rgb(pal::kCharcoal);
            }
            img.set(ox + x, oy + y, c);
        }
    if (t.isRamp()) {
        img.line(ox + T / 2, oy + 6, ox + T / 2 - 5, oy + 11, rgb(pal::kInk));
        img.line(ox + T / 2, oy + 6, ox + T / 2 + 5, oy + 11, rgb(pal::kInk));
    }
    img.frameRect(ox, oy, T, T, rgb(pal::kInk, 160));
    // A flat tile at level 3 reads "3", a slope from 2 up to 3 reads "3/2".
    std::string label = t.type == MapTile::kFlat ? levelText(t.upper) : levelText(t.upper) + "/" + levelText(t.lower);
    // White first, then ink one pixel further down and right, so the text keeps a light edge on
    // dark colours.
    drawLabel(img, ox + 2, oy + 2, label, rgb(pal::kWhite));
    drawLabel(img, ox + 3, oy + 3, label, rgb(pal::kInk));
}

Rgba classColour(int32_t c) {
    // The first test that holds decides the colour; classes that pass none are brown.
    if (MapClasses::isMonster(c)) return rgb(pal::kRed);
    if (MapClasses::isTownsfolk(c)) return rgb(pal::kGreen);
    if (MapClasses::isPickup(c)) return rgb(pal::kGold);
    if (c == MapClasses::kModelProp) return rgb(pal::kGrey);
    return rgb(pal::kBrown);
}

// "PropSwordFire" -> "swordfi": the class name without its group prefix, lower case.
std::string shortName(const char* name) {
    std::string s(name);
    for (const char* prefix : {"Prop", "NPC", "Pickup", "Actor"})
        if (s.rfind(prefix, 0) == 0) {
            s = s.substr(std::string(prefix).size());
            break;
        }
    // The cast matters because tolower is undefined for negative char values.
    for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return s.substr(0, 7);
}
}  // namespace

Image terrainTilesetPicture() {
    Image img(kTerrainColumns * T, kTerrainRows * T, rgb(pal::kCharcoal, 0));
    for (int index = 0; index < kTerrainColumns * kTerrainRows; ++index) {
        // Gids count from 1, as 0 means no tile in a Tiled map: index 10 is gid 11, in column 2 of
        // row 1.
        MapTile t = decodeTileGid(uint32_t(index + 1));
        if (t.type == MapTile::kEmpty) continue;
        paintTile(img, index % kTerrainColumns, index / kTerrainColumns, t);
    }
    return img;
}

Image objectTilesetPicture() {
    // Rounds up, so 62 tiles in 8 columns take 8 rows.
    int rows = (kObjectTiles + kObjectColumns - 1) / kObjectColumns;
    Image img(kObjectColumns * T, rows * T, rgb(0, 0));
    for (int index = 0; index < kObjectTiles; ++index) {
        int32_t classNumber = index + 2;
        const char* name = mapClassName(classNumber);
        int ox = (index % kObjectColumns) * T, oy = (index / kObjectColumns) * T;
        // Numbers without a class name stay in the sheet as slate tiles with only their number.
        Rgba c = *name ? classColour(classNumber) : rgb(pal::kSlate);
        img.fillRect(ox + 1, oy + 1, T - 2, T - 2, c);
        img.frameRect(ox + 1, oy + 1, T - 2, T - 2, shade(c, 0.5f));
        drawLabel(img, ox + 4, oy + 4, std::to_string(classNumber), rgb(pal::kWhite), 2);
        if (*name) drawLabel(img, ox + 2, oy + 22, shortName(name), rgb(pal::kInk));
    }
    return img;
}
