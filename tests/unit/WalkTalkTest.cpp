#include "flow/WalkTalk.h"
#include <gtest/gtest.h>
#include <string>

namespace {
using Hud = WalkTalk::Hud;

// A frame as the walker finds it, and whether it holds Space through it.
struct Frame {
    Hud hud;
    bool space;
};

Hud typing(bool hurried) { return {.typing = true, .hurried = hurried, .shown = true, .running = true}; }
Hud banner() { return {.typing = true, .banner = true, .shown = true, .running = true}; }
Hud waiting() { return {.shown = true, .running = true, .waiting = true}; }
Hud lastLineOut() { return {.shown = true}; }
Hud quiet() { return {}; }

void play(WalkTalk& talk, const std::vector<Frame>& frames) {
    for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(talk.spaceFor(frames[i].hud), frames[i].space) << "frame " << i;
}
}  // namespace

// A line takes a fresh press before it hurries, then Space is held; going on once it is out
// needs Space up for a frame and down again, or the game would see no press.
TEST(WalkTalk, HurriesEachLineAndGoesOnWithAFreshPress) {
    WalkTalk talk;
    play(talk, {{typing(false), true},
                {typing(false), false},
                {typing(false), true},
                {typing(true), true},
                {typing(true), true},
                {waiting(), false},
                {waiting(), true},
                {typing(false), false},
                {typing(false), true},
                {typing(true), true},
                {lastLineOut(), false},
                {lastLineOut(), true},
                {quiet(), false}});
    EXPECT_FALSE(talk.done());
}

// A mission's banner cannot be hurried and a press during it is wasted: hands off until it
// is out and the story waits.
TEST(WalkTalk, LeavesABannerItsTime) {
    WalkTalk talk;
    for (int i = 0; i < 300; ++i) ASSERT_FALSE(talk.spaceFor(banner())) << i;
    EXPECT_TRUE(talk.spaceFor(waiting()));
}

// Space pressed into quiet would swing the sword at whoever stands there: nothing is pressed
// before the talk begins or after it ends, and it ends only after something was said.
TEST(WalkTalk, EndsAfterASecondOfQuietOnceSomethingWasSaid) {
    WalkTalk talk;
    for (int i = 0; i < 200; ++i) ASSERT_FALSE(talk.spaceFor(quiet()));
    EXPECT_FALSE(talk.done());
    EXPECT_FALSE(talk.hasHeard());
    // A sequence at work (someone walking off) with nothing on the screen is no quiet.
    EXPECT_FALSE(talk.spaceFor({.running = true}));
    EXPECT_TRUE(talk.hasHeard());
    for (uint32_t i = 1; i < WalkTalk::kQuietFrames; ++i) ASSERT_FALSE(talk.spaceFor(quiet()));
    EXPECT_FALSE(talk.done());
    // A notice counting down is still part of it.
    EXPECT_FALSE(talk.spaceFor({.busy = true}));
    for (uint32_t i = 0; i < WalkTalk::kQuietFrames; ++i) ASSERT_FALSE(talk.spaceFor(quiet()));
    EXPECT_TRUE(talk.done());
}
