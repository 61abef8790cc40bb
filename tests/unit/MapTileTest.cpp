#include "world/MapTile.h"
#include <gtest/gtest.h>

namespace {
constexpr uint32_t H = TileFlips::kHorizontal, V = TileFlips::kVertical, D = TileFlips::kDiagonal;

struct GidCase {
    uint32_t gid;
    MapTile expected;
};

// gid = tileset index + 1; flips give quarter turns (H|D one, H|V two, V|D three).
const GidCase kCases[] = {
    {0, {0, 0, 0}},                     // empty cell
    {2, {1, 1, 1}},                     // index 1: flat level 1
    {4 | H | V | D, {1, 3, 3}},         // flat ignores flips
    {7, {1, 7, 0}},                     // index 6: water
    {9, {3, 1, 0}},                     // corner 1/0, unturned
    {9 | H | D, {4, 1, 0}},             // a quarter turn
    {9 | H | V, {5, 1, 0}},             // half turn
    {9 | V | D, {2, 1, 0}},             // three quarters
    {9 | H, {3, 1, 0}},                 // a lone flip is no turn
    {15, {3, 1, 7}},                    // corner over water
    {34, {3, 5, 1}},                    // index 33
    {8, {6, 5, 4}},                     // index 7: ramp up to north
    {32 | H | D, {7, 2, 1}},            // ramp turned east
    {24 | H | V, {8, 3, 2}},            // ramp turned south
    {16 | V | D, {9, 4, 3}},            // ramp turned west
    {14, {0, 0, 0}},                    // index 13 is not listed
    {40, {0, 0, 0}},                    // index 39
    {64 + 2, {1, 1, 1}},                // only the low six bits count
};
}  // namespace

TEST(MapTileTest, GidTableAndFlips) {
    for (const GidCase& c : kCases) {
        MapTile t = decodeTileGid(c.gid);
        EXPECT_EQ(t.type, c.expected.type) << "gid " << c.gid;
        EXPECT_EQ(t.upper, c.expected.upper) << "gid " << c.gid;
        EXPECT_EQ(t.lower, c.expected.lower) << "gid " << c.gid;
    }
}
