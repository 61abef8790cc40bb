/*
 * Lays out short texts with a made-up font whose steps can be added up by hand, and checks the
 * resulting block and its quads. A table covers width, height and character count for wrapping,
 * line feeds and limits; the tests after it look at single corners, texture coordinates, colours
 * and the visible count. A character takes four vertices and six indices even when it is a blank
 * or a line feed, so character k starts at vertex k * 4.
 */
#include "render/Font.h"
#include "render/TextLayout.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// Every printable glyph 10 x 16 pixels at size 16: with the layout's gap of -2 a
// glyph steps 8 units at text size 16, a blank 9.6, a tab 38.4, a line 24.
Font testFont() {
    // The glyphs lie on a 16 x 16 grid of 16-pixel cells: 'A' is 65, so column 1 and row 4, at x
    // 16 and y 64. Blank, tab, line feed and bytes above 127 keep the default glyph.
    Font font;
    font.size = 16;
    font.textureWidth = 256;
    font.textureHeight = 256;
    for (int c = 33; c < 127; ++c) font.glyphs[c] = Glyph{uint16_t((c % 16) * 16), uint16_t((c / 16) * 16), 10, 16, 0, 0, 10};
    return font;
}

// width is that of the widest line; charCount includes blanks, tabs and line feeds.
struct LayoutCase {
    const char* name;
    std::string text;
    float wrapWidth;
    float width;
    float height;
    int charCount;
};

class LayoutTable : public testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTable, MeasuresTheBlock) {
    const LayoutCase& c = GetParam();
    Font font = testFont();
    TextLayout layout;
    layout.run(&font, c.text.c_str(), {16, c.wrapWidth, {0, 0}, {1, 1, 1}, 0});
    EXPECT_NEAR(layout.width, c.width, 1e-4);
    EXPECT_NEAR(layout.height, c.height, 1e-4);
    EXPECT_EQ(layout.charCount, c.charCount);
    EXPECT_EQ(layout.positions.size(), size_t(c.charCount) * 4);
    EXPECT_EQ(layout.indices.size(), size_t(c.charCount) * 6);
}

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Widths add up the steps: "A B" is 8 + 9.6 + 8 = 25.6. A wrapped line keeps its blank, so "AAAA"
// on a later line measures 9.6 + 32 = 41.6. With twelve words, seven breaks use up seven words and
// the eighth line holds the other five, 5 * 17.6 wide. That limit does not apply to line feeds,
// which give twelve lines. A byte without a glyph adds just the gap: 8 - 2 - 2 = 4.
INSTANTIATE_TEST_SUITE_P(
    Texts, LayoutTable,
    testing::Values(
        LayoutCase{"TwoGlyphs", "AB", 0, 16, 16, 2},
        LayoutCase{"Blank", "A B", 0, 25.6f, 16, 3},
        LayoutCase{"Tab", "A\tB", 0, 54.4f, 16, 3},
        LayoutCase{"LineFeedTakesTheWiderLine", "AB\nC", 0, 16, 40, 4},
        // Breaks after "AAAA" and after "AAAA AAAA"'s second word; each later line
        // starts with its blank's advance.
        LayoutCase{"WrapsAtTheLastBlank", "AAAA AAAA AAAA", 50, 41.6f, 64, 14},
        // Twelve words that each overflow: wrapping stops at the eighth line.
        LayoutCase{"WrapStopsAtEightLines", repeat("A ", 11) + "A", 10, 5 * 17.6f, 16 + 7 * 24, 23},
        LayoutCase{"WordLongerThanTheWrapStaysWhole", "AAAAAAAAAA", 20, 80, 16, 10},
        LayoutCase{"LineFeedsBeyondEightLines", repeat("A\n", 11) + "A", 0, 8, 16 + 11 * 24, 23},
        LayoutCase{"KeepsAtMost255Characters", repeat("A", 300), 0, 255 * 8, 16, 255},
        LayoutCase{"EmptyText", "", 0, 0, 0, 0},
        LayoutCase{"BytesAbove127HaveNoGlyph", "A\xC3\xA9", 0, 4, 16, 3}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(TextLayout, NextLineStartsWithTheBreakingBlank) {
    Font font = testFont();
    TextLayout layout;
    layout.run(&font, "AAAA AAAA AAAA", {16, 50, {0, 0}, {1, 1, 1}, 0});
    // Character 5 opens the second line, after the blank (index 4) that ended the first.
    EXPECT_FLOAT_EQ(layout.positions[5 * 4].x, 9.6f);
    EXPECT_FLOAT_EQ(layout.positions[5 * 4].y, 24.0f);
    EXPECT_FLOAT_EQ(layout.positions[3 * 4].y, 0.0f);
}

TEST(TextLayout, PivotCentresEveryLineOnItsOwnWidth) {
    Font font = testFont();
    TextLayout layout;
    layout.run(&font, "AB\nC", {16, 0, {0.5f, 0.5f}, {1, 1, 1}, 0});
    // Block 16 x 40: the first line (16 wide) starts at -8, the second (8 wide) at -4.
    EXPECT_FLOAT_EQ(layout.positions[0].x, -8.0f);
    EXPECT_FLOAT_EQ(layout.positions[0].y, -20.0f);
    // Right corner of "B": it starts at -8 + 8 = 0 and is drawn 10 wide, though it steps only 8.
    EXPECT_FLOAT_EQ(layout.positions[1 * 4 + 1].x, 10.0f);
    // Character 3 is "C", since the line feed is character 2 and has a quad too.
    EXPECT_FLOAT_EQ(layout.positions[3 * 4].x, -4.0f);
    EXPECT_FLOAT_EQ(layout.positions[3 * 4].y, 4.0f);
    EXPECT_FLOAT_EQ(layout.positions[3 * 4 + 2].y, 20.0f);
}

TEST(TextLayout, QuadsCarryTheGlyphRectangleAndColour) {
    Font font = testFont();
    TextLayout layout;
    layout.run(&font, "A", {32, 0, {0, 0}, {0.5f, 0.25f, 1}, 0});
    const Glyph& a = font.glyphs['A'];
    EXPECT_FLOAT_EQ(layout.texCoords[0].x, a.x / 256.0f);
    EXPECT_FLOAT_EQ(layout.texCoords[0].y, a.y / 256.0f);
    EXPECT_FLOAT_EQ(layout.texCoords[2].x, (a.x + 10) / 256.0f);
    EXPECT_FLOAT_EQ(layout.texCoords[2].y, (a.y + 16) / 256.0f);
    // Size 32 doubles the 10 x 16 glyph.
    EXPECT_FLOAT_EQ(layout.positions[2].x, 20.0f);
    EXPECT_FLOAT_EQ(layout.positions[2].y, 32.0f);
    EXPECT_EQ(layout.extra[3], vec3(0.5f, 0.25f, 1));
    // Two triangles that share the diagonal from corner 1 to corner 3.
    EXPECT_EQ(layout.indices, (std::vector<uint32_t>{0, 1, 3, 3, 1, 2}));
}

// The count limits the quads that are filled in, not the layout: charCount stays 7 and the
// remaining vertices are zero. With a count of 3, characters 0 to 4 are built.
TEST(TextLayout, VisibleCountBuildsOnePastIt) {
    Font font = testFont();
    TextLayout layout;
    layout.run(&font, "ABCDEFG", {16, 0, {0, 0}, {1, 1, 1}, 3});
    ASSERT_EQ(layout.charCount, 7);
    for (int k = 0; k < 7; ++k) {
        // Corner 2 is tested because corner 0 of the first character lies at the origin even when
        // built.
        bool built = layout.positions[k * 4 + 2] != vec3(0.0f);
        EXPECT_EQ(built, k <= 4) << "character " << k;
    }
}

// Without a font the text is not even counted, and nothing is left to draw.
TEST(TextLayout, NoFontGivesNoQuads) {
    TextLayout layout;
    layout.run(nullptr, "Hello", {16, 0, {0, 0}, {1, 1, 1}, 0});
    EXPECT_EQ(layout.charCount, 0);
    EXPECT_TRUE(layout.positions.empty());
}

} // namespace
