/*
 * Feeds small XML documents to Font::read and checks the three things it yields: the success flag,
 * the text printed on standard output and the sizes and glyph table in the Font. The tests go
 * through readFont, which parses the string and captures the output around the read alone. Broken
 * documents and glyph rectangles are parameter tables, so a new case there is one more row. The
 * page size is passed in beside the document, and the rectangle cases check glyphs against that
 * size.
 */
#include "render/Font.h"
#include <gtest/gtest.h>
#include <string>
#include <tinyxml2.h>

namespace {

struct ReadResult {
    bool ok;
    std::string log;
};

// The result of Parse is not looked at, so a malformed or empty string reaches Font::read as a
// document in its error state; the NotXml and Empty cases rely on this. Capture begins after
// parsing, so the log holds what the read itself printed.
ReadResult readFont(Font& font, const std::string& xml, uint16_t pageWidth = 64, uint16_t pageHeight = 64) {
    tinyxml2::XMLDocument document;
    document.Parse(xml.c_str());
    testing::internal::CaptureStdout();
    bool ok = font.read(document, "fonts/t.fnt", pageWidth, pageHeight);
    return {ok, testing::internal::GetCapturedStdout()};
}

std::string fontXml(const std::string& chars) {
    return "<font><info size=\"18\"/><common lineHeight=\"21\"/><chars>" + chars + "</chars></font>";
}

struct BrokenCase {
    const char* name;
    const char* xml;
    const char* message;
};

class BrokenFontFile : public testing::TestWithParam<BrokenCase> {};

// The whole log is compared, so a second message or a trailing newline would fail the case too.
TEST_P(BrokenFontFile, IsRefusedWithItsMessage) {
    Font font;
    ReadResult r = readFont(font, GetParam().xml);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.log, GetParam().message);
}

// A missing info and a missing common element share one message. The last argument turns the name
// field into the test's name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenFontFile,
    testing::Values(BrokenCase{"NotXml", "<font><info", "Couldn't load font fonts/t.fnt"},
                    BrokenCase{"Empty", "", "Couldn't load font fonts/t.fnt"},
                    BrokenCase{"NoFont", "<page/>", "Couldn't find valid font fonts/t.fnt"},
                    BrokenCase{"NoInfo", "<font><common/><chars/></font>", "Couldn't find common for font fonts/t.fnt"},
                    BrokenCase{"NoCommon", "<font><info/><chars/></font>", "Couldn't find common for font fonts/t.fnt"},
                    BrokenCase{"NoChars", "<font><info/><common/></font>", "Couldn't find characters for font fonts/t.fnt"}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST(FontRead, ReadsSizesAndGlyphs) {
    Font font;
    ReadResult r = readFont(font, fontXml("<char id=\"65\" x=\"1\" y=\"2\" width=\"9\" height=\"12\" xoffset=\"-1\" "
                                          "yoffset=\"4\" xadvance=\"10\"/><char id=\"66\"/>"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.log, "");
    EXPECT_EQ(font.size, 18);
    EXPECT_EQ(font.lineHeight, 21);
    EXPECT_EQ(font.textureWidth, 64);
    const Glyph& a = font.glyphs['A'];
    EXPECT_EQ(a.x, 1);
    EXPECT_EQ(a.y, 2);
    EXPECT_EQ(a.width, 9);
    EXPECT_EQ(a.height, 12);
    EXPECT_EQ(a.xoffset, -1);
    EXPECT_EQ(a.yoffset, 4);
    EXPECT_EQ(a.xadvance, 10);
    // Missing attributes read as 0.
    EXPECT_EQ(font.glyphs['B'].width, 0);
    EXPECT_EQ(font.glyphs['B'].xadvance, 0);
}

TEST(FontRead, IgnoresIdsOutsideTheTable) {
    Font font;
    // The table ends at 127, so that id is the last one kept. 200, -1 and 128 must be skipped
    // without failing the read.
    ReadResult r = readFont(font, fontXml("<char id=\"200\" width=\"5\"/><char id=\"-1\" width=\"5\"/>"
                                          "<char id=\"128\" width=\"5\"/><char id=\"127\" width=\"7\"/>"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(font.glyphs[127].width, 7);
    // Catches ids that wrap instead of being refused: cut to seven bits, 200 would land on 72 and
    // 128 on 0.
    for (int c = 0; c < 127; ++c) EXPECT_EQ(font.glyphs[c].width, 0) << c;
    EXPECT_EQ(font.glyph(200).width, 0);
}

struct PageCase {
    const char* name;
    const char* glyph;
    // The test compares the first five values of the row; the last two are not looked at.
    Glyph expected;
};

class GlyphOnPage : public testing::TestWithParam<PageCase> {};

// The page is 64 x 32 pixels, whatever the file claims.
TEST_P(GlyphOnPage, StaysOnThePage) {
    Font font;
    std::string xml = "<font><info size=\"18\"/><common lineHeight=\"21\" scaleW=\"512\" scaleH=\"512\"/><chars>" +
                      std::string(GetParam().glyph) + "</chars></font>";
    ASSERT_TRUE(readFont(font, xml, 64, 32).ok);
    const Glyph& g = font.glyphs['A'];
    const Glyph& e = GetParam().expected;
    EXPECT_EQ(g.x, e.x);
    EXPECT_EQ(g.y, e.y);
    EXPECT_EQ(g.width, e.width);
    EXPECT_EQ(g.height, e.height);
    EXPECT_EQ(g.xoffset, e.xoffset);
}

// A rectangle is cut to what is left of the page: at x 60 on a 64-wide page, width 10 becomes 4,
// and at y 30 of 32, height 12 becomes 2. One that starts off the page becomes an all-zero glyph,
// losing its xoffset of 3 as well. An xoffset of 99999 stops at 32767, the largest signed 16-bit
// value.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, GlyphOnPage,
    testing::Values(
        PageCase{"Inside", "<char id=\"65\" x=\"2\" y=\"3\" width=\"10\" height=\"12\" xoffset=\"1\"/>", {2, 3, 10, 12, 1, 0, 0}},
        PageCase{"CutAtTheRight", "<char id=\"65\" x=\"60\" y=\"3\" width=\"10\" height=\"12\"/>", {60, 3, 4, 12, 0, 0, 0}},
        PageCase{"CutAtTheBottom", "<char id=\"65\" x=\"0\" y=\"30\" width=\"10\" height=\"12\"/>", {0, 30, 10, 2, 0, 0, 0}},
        PageCase{"StartsOutsideIsDropped", "<char id=\"65\" x=\"100\" y=\"3\" width=\"10\" height=\"12\" xoffset=\"3\"/>", {}},
        PageCase{"NegativeIsDropped", "<char id=\"65\" x=\"-4\" y=\"3\" width=\"10\" height=\"12\"/>", {}},
        PageCase{"HugeIsCut", "<char id=\"65\" x=\"1\" y=\"1\" width=\"99999999\" height=\"70000\" xoffset=\"99999\"/>",
                 {1, 1, 63, 31, 32767, 0, 0}}),
    [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

TEST(FontRead, SizesAreBytes) {
    Font font;
    // A negative size keeps its magnitude, so -24 gives 24, and a line height of 9000 stops at
    // 255. The chars element is empty but present, which is enough for the read to succeed.
    ASSERT_TRUE(readFont(font, "<font><info size=\"-24\"/><common lineHeight=\"9000\"/><chars/></font>").ok);
    EXPECT_EQ(font.size, 24);
    EXPECT_EQ(font.lineHeight, 255);
}

} // namespace
