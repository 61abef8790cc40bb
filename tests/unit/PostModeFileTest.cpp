/*
 * Checks how a list of post modes is read from XML text and how a graphics context answers
 * questions about it. The parsing cases share one path: text becomes an XML document, the reader
 * fills the list, and a callback stands in for program loading, so no GL context is needed. The
 * last case fills the context's list by hand and asks about indices inside and outside it.
 */
#include "core/GraphicsContext.h"
#include "core/PostModeFile.h"
#include <gtest/gtest.h>

namespace {
// Reads text as "post.xml" with programs that are never linked (no GL here): the
// program names asked for are recorded instead.
struct Read {
    bool ok = false;
    std::vector<PostMode> modes;
    std::vector<std::string> programs;
};

Read readText(const char* text) {
    tinyxml2::XMLDocument document;
    // With null text nothing is parsed, so the reader gets an empty document, as when there is no
    // file.
    if (text) document.Parse(text);
    Read r;
    r.ok = readPostModes(document, r.modes, [&r](const char* name) {
        r.programs.push_back(name);
        return GLuint(0);
    });
    return r;
}
}  // namespace

// B has no program, so C overwrites slot 1 and the list is A, C. C is read although its element is
// not called mode.
TEST(PostModeFile, AProgramlessModeGivesItsPlaceToTheNextElement) {
    Read r = readText(
        "<post><mode name='A' program='a.dsh'/><mode name='B'/><other name='C' program='c.dsh' ortho='1'/></post>");
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.modes.size(), 2u);
    EXPECT_EQ(r.modes[0].name, "A");
    EXPECT_EQ(r.modes[1].name, "C");
    EXPECT_TRUE(r.modes[1].ortho);
    EXPECT_EQ(r.programs, (std::vector<std::string>{"a.dsh", "c.dsh"}));
}

TEST(PostModeFile, AProgramlessLastModeStays) {
    Read r = readText("<post><mode name='A' program='a.dsh'/><mode name='B'/></post>");
    ASSERT_EQ(r.modes.size(), 2u);
    EXPECT_EQ(r.modes[1].name, "B");
    EXPECT_EQ(r.modes[1].program, 0u);
}

// The intro element is skipped, but extra is kept because it comes after the first mode.
TEST(PostModeFile, TheListStartsAtTheFirstModeElement) {
    Read r = readText("<x><intro program='i.dsh'/><mode name='A' program='a.dsh'/><extra program='e.dsh'/></x>");
    ASSERT_EQ(r.modes.size(), 2u);
    EXPECT_EQ(r.modes[0].name, "A");
    EXPECT_EQ(r.modes[1].name, "");
}

TEST(PostModeFile, AttributesAndTheirDefaults) {
    Read r = readText(
        "<post><mode program='p' width='320' height='180' ortho='2' selectable='0'/>"
        "<mode program='q' width='-5' height='70000' ortho='1'/></post>");
    // Only ortho='1' counts as true, so 2 gives false. Sizes of -5 and 70000 both become 0.
    ASSERT_EQ(r.modes.size(), 2u);
    EXPECT_EQ(r.modes[0].width, 320);
    EXPECT_EQ(r.modes[0].height, 180);
    EXPECT_FALSE(r.modes[0].ortho);
    EXPECT_FALSE(r.modes[0].selectable);
    EXPECT_EQ(r.modes[1].width, 0);
    EXPECT_EQ(r.modes[1].height, 0);
    EXPECT_TRUE(r.modes[1].ortho);
    EXPECT_TRUE(r.modes[1].selectable);
}

TEST(PostModeFile, UnreadableOrModelessFilesGiveNoList) {
    for (const char* text : {static_cast<const char*>(nullptr), "<post><mode", "<post><nothing/></post>"}) {
        Read r = readText(text);
        EXPECT_FALSE(r.ok) << (text ? text : "(no file)");
        EXPECT_TRUE(r.modes.empty());
    }
}

TEST(PostModeQueries, ModeZeroIsNeverOrthoAndIndicesOutsideTheListSelectNothing) {
    GraphicsContext graphics;
    graphics.modes.resize(3);
    for (PostMode& m : graphics.modes) m.ortho = m.selectable = true;
    EXPECT_FALSE(graphics.isOrthoMode(0));
    EXPECT_TRUE(graphics.isOrthoMode(2));
    EXPECT_FALSE(graphics.isOrthoMode(3));
    EXPECT_FALSE(graphics.isModeSelectable(3));
    // The index is cut to its low byte: 0x102 is 258, which leaves 2.
    graphics.setModeIndex(0x102);
    EXPECT_EQ(graphics.getModeIndex(), 2);
    EXPECT_TRUE(graphics.modeSelected());
    EXPECT_TRUE(graphics.isOrthoMode());
    graphics.setModeIndex(3);
    EXPECT_EQ(graphics.currentMode(), nullptr);
    EXPECT_FALSE(graphics.modeSelected());
}
