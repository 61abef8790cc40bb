/*
 * Checks when a Textbox setter marks the layout as out of date, and how text and font name are cut
 * to their limits. The layout tests lean on charCount(), which brings the layout up to date and
 * clears dirty as a side effect, so its return value is ignored. The value of dirty after the next
 * setter then shows whether that setter saw a change.
 */
#include "render/Textbox.h"
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(Textbox, EqualTextIsNotLaidOutAgain) {
    Textbox box;
    box.setText("Hello");
    box.charCount();
    ASSERT_EQ(box.dirty, 0);
    box.setText("Hello");
    EXPECT_EQ(box.dirty, 0);
    box.setText("Hello!");
    EXPECT_EQ(box.dirty, 1);
    box.charCount();
    // Null is stored as an empty text. That differs from "Hello!", so dirty is set, while the ""
    // set further down equals it and leaves dirty at 0.
    box.setText(nullptr);
    EXPECT_EQ(box.dirty, 1);
    EXPECT_STREQ(box.text(), "");
    box.charCount();
    box.setText("");
    EXPECT_EQ(box.dirty, 0);
}

TEST(Textbox, KeepsTheFirst255Characters) {
    Textbox box;
    std::string longText(300, 'x');
    box.setText(longText.c_str());
    EXPECT_EQ(std::string(box.text()), std::string(255, 'x'));
    box.charCount();
    // The same long text again is equal once cut.
    box.setText(longText.c_str());
    EXPECT_EQ(box.dirty, 0);
}

TEST(Textbox, SettersMarkTheLayoutOnlyOnChange) {
    Textbox box;
    box.setTextSize(18);
    box.setPivot({0.5f, 0.5f});
    box.setWrapWidth(100);
    box.setColour({1, 0, 0});
    // Clears the mark left by the first round of setters, so the repeated round alone decides
    // dirty.
    box.charCount();
    box.setTextSize(18);
    box.setPivot({0.5f, 0.5f});
    box.setWrapWidth(100);
    box.setColour({1, 0, 0});
    EXPECT_EQ(box.dirty, 0);
    box.setWrapWidth(90);
    EXPECT_EQ(box.dirty, 1);
}

TEST(Textbox, FormatsIntoTheText) {
    Textbox box;
    box.setTextf("%i.%ikg", 12, 5);
    EXPECT_STREQ(box.text(), "12.5kg");
}

TEST(Textbox, DefaultFontNameKeepsAtMost127Characters) {
    std::string before = Textbox::defaultFont();
    Textbox::setDefaultFont(std::string(200, 'f').c_str());
    EXPECT_EQ(std::string(Textbox::defaultFont()), std::string(127, 'f'));
    // Other tests may have chosen another font first: what was there comes back.
    Textbox::setDefaultFont(before.c_str());
    EXPECT_EQ(std::string(Textbox::defaultFont()), before);
}

} // namespace
