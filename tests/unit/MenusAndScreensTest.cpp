#include "screens/ScreenDied.h"
#include "screens/ScreenIntro.h"
#include "screens/ScreenWon.h"
#include "ui/UIScrollingText.h"
#include "ui/UIStack.h"
#include "ui/UITitleMenu.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>

namespace {
struct CountingEntity : Entity {
    int updates = 0;
    void update(float) override { ++updates; }
};

const std::string kBanners[] = {"DED",  "A'SPLODE", "CARKED IT",    "NO MORE", "COOKED",       "YOLO'D",
                                "FOR ENGLAND JAMES", "DONE", "FIN", "MUNTED",  "SHUNTED IT", "SHIT THE BED",
                                "PUNTED", "CHICKEN FEED", "ENDED", "COOKED IT", "BOROMIR'D"};

long bannerIndex(const char* banner) {
    return std::distance(std::begin(kBanners), std::find(std::begin(kBanners), std::end(kBanners), banner));
}
}  // namespace

TEST(DeathScreen, DeathsInARowShowConsecutiveBannersOfTheTable) {
    long first = bannerIndex(ScreenDied::nextBanner(5));
    ASSERT_LT(first, 17);
    long second = bannerIndex(ScreenDied::nextBanner(900));
    long third = bannerIndex(ScreenDied::nextBanner(3));
    EXPECT_EQ(second, (first + 1) % 17);
    EXPECT_EQ(third, (first + 2) % 17);
}

TEST(VictoryScreen, TheTitleFollowsTheLowestDifficultyPlayed) {
    EXPECT_EQ(ScreenWon::title(0, false), "STORY COMPLETE!");
    EXPECT_EQ(ScreenWon::title(1, false), "QUEST COMPLETE!");
    EXPECT_EQ(ScreenWon::title(2, true), "QUEST CONQUERED! [OG]");
}

TEST(IntroScreen, TheLogoShrinksAwayWithinTwelveAndAHalfSeconds) {
    EXPECT_FLOAT_EQ(ScreenIntro::logoShrink(0.0f), 1.0f);
    EXPECT_NEAR(ScreenIntro::logoShrink(6.25f), 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(ScreenIntro::logoShrink(12.5f), 0.0f);
    EXPECT_FLOAT_EQ(ScreenIntro::logoShrink(30.0f), 0.0f);
}

TEST(ScrollingText, OneRowALineRisingAtItsPaceUntilItsFullHeight) {
    UIScrollingText text;
    text.setLook(10, 1.5f, 2.0f);
    text.setText("TITLE\n-\n\n" + std::string(300, 'x') + "\nlast\n");
    ASSERT_EQ(text.rowCount(), 5u);
    EXPECT_FLOAT_EQ(text.fullHeight(), 75.0f);
    text.update(1.0f);
    EXPECT_FLOAT_EQ(text.scroll, 40.0f);  // 20 units a second, twice as fast
    EXPECT_FLOAT_EQ(text.remaining(), 35.0f);
    text.update(5.0f);
    EXPECT_TRUE(text.finished());
    EXPECT_FLOAT_EQ(text.scroll, 75.0f);
}

TEST(MenuStack, OnlyTheTopChildIsSteppedAndPopGivesItBack) {
    UIStack stack;
    CountingEntity below, above;
    stack.add(&below);
    stack.add(&above);
    stack.update(0.1f);
    stack.update(0.1f);
    EXPECT_EQ(below.updates, 0);
    EXPECT_EQ(above.updates, 2);
    above.owner = &stack;
    EXPECT_EQ(stack.pop(), &above);
    EXPECT_EQ(above.owner, nullptr);
    EXPECT_EQ(stack.top(), &below);
    stack.update(0.1f);
    EXPECT_EQ(below.updates, 1);
    EXPECT_EQ(stack.pop(), &below);
    EXPECT_EQ(stack.pop(), nullptr);
}

TEST(TitleMenu, ExtraSavesAreLabelledByTheirNameBeforeTheFirstDot) {
    EXPECT_EQ(UITitleMenu::saveLabel("/games/orvath/my_old-run.v2.sav"), "my old run");
    EXPECT_EQ(UITitleMenu::saveLabel("plain.sav"), "plain");
    EXPECT_EQ(UITitleMenu::saveLabel("/x/" + std::string(60, 'a') + ".sav").size(), 39u);
}
