// The HUD's message states, driven without GL: fonts and pictures only come with onAdded.
#include "SaveTestSupport.h"
#include "flow/GameUI.h"
#include "flow/ProgressKeys.h"
#include "support/ParamName.h"
#include <functional>

using namespace savetest;

namespace {

// One step of simulated time at 60 updates per second, so the timers below run without a real
// clock.
constexpr float kFrame = 1.0f / 60.0f;

// Steps the HUD in whole frames until the summed time reaches `seconds`, so it can run past the
// target by up to one frame. Tests that bracket a moment therefore need a margin wider than 1/60 s
// on both sides.
void run(GameUI& hud, float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) hud.update(kFrame);
}

// The field order matters, because the rows below fill this struct by position. `open` and
// `showing` differ once typing has ended: the message is then no longer open, yet its text is
// still on screen.
struct Expect {
    bool open;
    bool showing;
    uint8_t promptState;
    bool promptShown;
    bool alive;  // the message parts are still drawn
};

// `act` gets a HUD that has been started but not yet updated. Time passes only if the action calls
// `run` itself.
struct MessageCase {
    const char* what;
    std::function<void(GameUI&)> act;
    Expect expect;
};

class MessageStates : public testing::TestWithParam<MessageCase> {
protected:
    ScratchFolder folder;  // no world map: the mini map stays empty
};

TEST_P(MessageStates, EndIn) {
    GameUI hud;
    // Whatever `start` and the action print is captured and thrown away, which keeps the test
    // output readable. The capture has to end before the checks, or their failure messages would
    // be swallowed too.
    testing::internal::CaptureStdout();
    hud.start();
    GetParam().act(hud);
    testing::internal::GetCapturedStdout();
    const Expect& e = GetParam().expect;
    EXPECT_EQ(e.open, hud.messageOpen);
    EXPECT_EQ(e.showing, hud.isMessageShowing());
    EXPECT_EQ(e.promptState, hud.promptState());
    EXPECT_EQ(e.promptShown, hud.promptText.visible);
    // Being alive is read from the remaining time and not from the open flag, since several rows
    // close a message while time is still left on it.
    EXPECT_EQ(e.alive, hud.messageTime > 0.0f);
    EXPECT_EQ(GameUI::instance(), &hud);
}

// Typed out (0.3 s close delay included) but not yet expired.
constexpr float kTyped = 1.5f;

// Each row ends with {open, showing, promptState, promptShown, alive}. Together the rows follow a
// message from opening through typing and holding to expiry, then the ways a prompt, a close, a
// reset or a notice can cut it short.
INSTANTIATE_TEST_SUITE_P(
    GameUI, MessageStates,
    testing::Values(
        MessageCase{"say opens", [](GameUI& h) { h.showMessage("Hello there", 3, 0); },
                    {true, true, 0, false, true}},
        MessageCase{"empty text opens nothing",
                    [](GameUI& h) {
                        h.showMessage("Hello there", 3, 0);
                        // Starting from a live message shows that empty text also removes the old
                        // one. No time is left afterwards, unlike after `closeMessage`, which
                        // leaves the time above zero.
                        h.showMessage("", 3, 0);
                    },
                    {false, false, 0, false, false}},
        MessageCase{"question waits for its answer", [](GameUI& h) { h.showMessage("Well?", 3, 2); },
                    {true, true, 1, false, true}},
        MessageCase{"banner question waits", [](GameUI& h) { h.showBanner("Oracle", "Well?", 3, 2); },
                    {true, true, 1, false, true}},
        MessageCase{"typing ends, the text stays", [](GameUI& h) {
                        h.showMessage("Hello there", 3, 0);
                        // After 1.5 s the eleven letters and the close delay are over, but the 3 s
                        // the message was given are not.
                        run(h, kTyped);
                    },
                    {false, true, 0, false, true}},
        MessageCase{"typed text expires", [](GameUI& h) {
                        h.showMessage("Hello there", 3, 0);
                        // 4.6 s in total: the typing allowance plus slightly more than the 3 s
                        // duration.
                        run(h, kTyped + 3.1f);
                    },
                    {false, false, 0, false, false}},
        MessageCase{"prompt closes a typing message", [](GameUI& h) {
                        h.showMessage("Hello there", 3, 0);
                        // No update has run, so the message is still typing when the prompt
                        // arrives. It is closed at once, and the prompt is visible in the same
                        // frame.
                        h.showPrompt("Talk");
                    },
                    {false, false, 0, true, true}},
        MessageCase{"prompt holds a typed message", [](GameUI& h) {
                        h.showMessage("Hello there", 3, 0);
                        run(h, kTyped);
                        h.showPrompt("OK");
                        // Ten seconds is far beyond the expiry seen two rows up, so it is the
                        // prompt that keeps the typed text on screen.
                        run(h, 10.0f);
                    },
                    {false, true, 0, true, true}},
        MessageCase{"close skips a message", [](GameUI& h) {
                        h.showMessage("Hello there", 3, 1);
                        // Closing ends both open and showing but leaves the message time above
                        // zero.
                        h.closeMessage();
                    },
                    {false, false, 0, false, true}},
        MessageCase{"close leaves a banner", [](GameUI& h) {
                        h.showBanner("QUEST!", "Done", 5.2f, 3);
                        // The same call as in the row above has no effect on a banner, which stays
                        // open and showing.
                        h.closeMessage();
                    },
                    {true, true, 0, false, true}},
        MessageCase{"reset keeps the answer", [](GameUI& h) {
                        h.showDialogue("Oracle", "Will you go?", 3, 2);
                        run(h, kTyped);
                        h.showPrompts("Yes", "No");
                        // State 3 stands for an answer given while both prompts are up. The reset
                        // takes the dialogue and prompts away but must keep the 3, so that code
                        // asking after the reset still finds the answer.
                        h.setPromptState(3);
                        h.reset();
                    },
                    {false, false, 3, false, true}},
        MessageCase{"empty notice resets", [](GameUI& h) {
                        h.showMessage("Hello there", 3, 0);
                        h.showNotice("North Fields");
                        // The empty notice closes the message as well, not just the earlier
                        // notice.
                        h.showNotice("");
                    },
                    {false, false, 0, false, true}}),
    NameByWhat());

TEST(GameUI, HurryOnlyForOpenMessagesOtherThanBanners) {
    GameUI hud;
    // With nothing open there is nothing to hurry, so the call must leave the flag off.
    hud.allowHurry();
    EXPECT_FALSE(hud.canHurry);
    hud.showBanner("QUEST!", "Done", 5.2f, 3);
    // The banner is open at this point, so the refusal comes from its kind and not from the open
    // flag.
    hud.allowHurry();
    EXPECT_FALSE(hud.canHurry);
    // An ordinary message may replace an open banner directly, and hurrying is allowed from then
    // on.
    hud.showMessage("Hello", 3, 0);
    hud.allowHurry();
    EXPECT_TRUE(hud.canHurry);
}

TEST(GameUI, BannerTypesOverItsDuration) {
    GameUI hud;
    hud.showBanner("QUEST!", "0123456789", 2.0f, 3);
    run(hud, 1.0f);
    // Ten characters over 2 s make five after 1 s. The tolerance of one covers the frame rounding
    // in `run`.
    EXPECT_NEAR(hud.typedCount, 5, 1);
    EXPECT_TRUE(hud.messageOpen);
    // This brings the total to 2.4 s, just past 2 s of typing plus the 0.3 s close delay.
    run(hud, 1.4f);
    EXPECT_FALSE(hud.messageOpen);
}

TEST(GameUI, NoticeShowsForFourSeconds) {
    GameUI hud;
    hud.showNotice("North Fields");
    // The two runs stop at about 3.9 s and 4.1 s, on either side of the limit even when each
    // overshoots by a frame.
    run(hud, 3.9f);
    EXPECT_TRUE(hud.noticeText.visible);
    run(hud, 0.2f);
    EXPECT_FALSE(hud.noticeText.visible);
    EXPECT_LE(hud.noticeTime, 0.0f);
}

TEST(GameUI, DestroyedHudIsNoLongerReachable) {
    {
        // The inner scope destroys the HUD before the last check. Its destructor has to clear the
        // shared pointer, or later callers would reach a dead object.
        GameUI hud;
        EXPECT_EQ(GameUI::instance(), &hud);
    }
    EXPECT_EQ(GameUI::instance(), nullptr);
}

// Sheet frames as the sprites show them: column + 8 x row.
int frameOf(const Sprite& s) { return int(s.uLeft * 8.0f + 0.5f) + 8 * int(s.vTop * 8.0f + 0.5f); }

TEST(GameUI, StatsShowHeartsItemCoolerAndGauge) {
    GameUI hud;
    // Five halves of eight: two full, one half, one empty; 2.5 kg in an esky of 5 kg.
    uint8_t bytes[8] = {5, 8, 25, 0, 43, 0, 0, 0};
    hud.setStats(bytes, 4);
    // Frame 33 is a full heart, 34 a half and 36 an empty one. Five halves fill two hearts and
    // half of the third, and a maximum of eight halves makes four hearts, so the slots from index
    // 4 on stay hidden.
    const int frames[4] = {33, 33, 34, 36};
    for (int i = 0; i < GameUI::kHearts; ++i) {
        EXPECT_EQ(i < 4, hud.hearts[size_t(i)].visible) << i;
        if (i < 4) {
            EXPECT_EQ(frames[i], frameOf(hud.hearts[size_t(i)])) << i;
        }
    }
    EXPECT_TRUE(hud.item.visible);
    // Column 1 of row 5 on the 8 by 8 sheet: 1 + 8 x 5 = 41.
    EXPECT_EQ(41, frameOf(hud.item));
    EXPECT_STREQ("2.5kg", hud.coolerText.text());
    EXPECT_TRUE(hud.cooler.visible);
    EXPECT_TRUE(hud.gaugeBar.visible);
    EXPECT_FLOAT_EQ(25.0f, hud.gaugeBar.width);

    uint8_t empty[8] = {5, 8, 0, 0, 0, 0, 0, 0};
    // Uses the same HUD on purpose: zero values must hide the parts the first call switched on.
    hud.setStats(empty, 0);
    EXPECT_FALSE(hud.item.visible);
    EXPECT_FALSE(hud.cooler.visible);
    EXPECT_FALSE(hud.gaugeBar.visible);
}

TEST(GameUI, FullCoolerBlinksWithPlayTime) {
    GameUI hud;
    // Taking the weight from `coolerCapacity` keeps the cooler exactly full if the capacity is
    // retuned. The value has to fit in one byte.
    const uint8_t capacity = uint8_t(coolerCapacity(0));
    uint8_t bytes[8] = {4, 4, capacity, 0, 0, 0, 0, 0};
    hud.setStats(bytes, 0);
    hud.setPlayClock(1100, false);
    // The colour is checked after an update, with two clock values 200 ms apart that fall into
    // different halves of the blink.
    hud.update(kFrame);
    EXPECT_EQ(vec3(1.0f, 0.8f, 0.8f), hud.coolerText.colour);
    hud.setPlayClock(1300, false);
    hud.update(kFrame);
    EXPECT_EQ(vec3(1.0f), hud.coolerText.colour);
}

TEST(GameUI, ClockShowsThePlayTime) {
    GameUI hud;
    // The clock is in milliseconds: 3723 s is 3600 + 2 x 60 + 3, hence one hour, two minutes and
    // three seconds.
    hud.setPlayClock(3723000, true);
    hud.update(kFrame);
    EXPECT_STREQ("01:02:03", hud.clockText.text());
}

TEST(GameUI, LettersShowTheCollectedOnesForThreeSeconds) {
    // Declared before the HUD, so it is in place when the flag is set and is destroyed after the
    // HUD.
    ScratchFolder folder;
    // Letter keys count from 1 while `hud.letters` counts from 0, so letter 2 is the sprite at
    // index 1.
    progress().setFlag(collectableKey("letter", 2), true);
    GameUI hud;
    hud.showLetters();
    EXPECT_FALSE(hud.letters[0].visible);
    EXPECT_TRUE(hud.letters[1].visible);
    run(hud, 2.9f);
    EXPECT_TRUE(hud.letters[1].visible);
    EXPECT_FLOAT_EQ(hud.letters[1].position.x, 204.0f + 48.0f);
    run(hud, 0.2f);
    EXPECT_FALSE(hud.letters[1].visible);
}

}  // namespace
