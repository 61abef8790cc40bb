// Sequences built from steps in code, as the collectables make them, on a test clock.
#include "core/FrameClock.h"
#include "flow/GameUI.h"
#include "flow/Progress.h"
#include "flow/ProgressKeys.h"
#include "sequences/CurrentSequence.h"
#include "sequences/CustomSequence.h"
#include "sequences/FlashLettersStep.h"
#include "sequences/GiveHeartStep.h"
#include "sequences/RefillHeartStep.h"
#include "sequences/SayMessageStep.h"
#include "sequences/ShowLettersStep.h"
#include "support/ActorWorld.h"

namespace {
// Time stands still unless a test moves it, which makes the millisecond limits exact.
class TestClock : public FrameClock {
public:
    uint32_t ticks() override { return now; }
    uint32_t now = 1000;
};

class CustomSequenceTest : public ActorWorld {
protected:
    void SetUp() override {
        ActorWorld::SetUp();
        FrameClock::setProgramClock(&clock);
    }
    void TearDown() override {
        // The sequence is stopped while the clock and the world it may use are still in place. The
        // program clock points at a member of this fixture, so it must be unset before that member
        // is gone.
        stopSequence();
        FrameClock::setProgramClock(nullptr);
        ActorWorld::TearDown();
    }
    bool lettersShown() const {
        for (const Sprite& letter : hud.letters)
            if (letter.visible) return true;
        return false;
    }

    TestClock clock;
    // No step is handed this object, yet their messages and letters appear in it.
    GameUI hud;
};

TEST_F(CustomSequenceTest, StepsFollowEachOtherOnceDone) {
    TestActor* player = actorAt(vec3(4.0f, 0.0f, 4.0f));
    // One heart is worth 2: the maximum goes from 6 to 8 and health is filled from 1 to 8.
    // Inventory slots 0 and 1 follow those two numbers, while slot 5 holds a marker that must
    // survive.
    player->maxHealth = 6;
    player->health = 1;
    progress().inventory[5] = 77;
    auto* sequence = new CustomSequence();
    sequence->addStep(new SayMessageStep(""));
    sequence->addStep(new GiveHeartStep("You gained an extra heart!", player));
    sequence->addStep(new RefillHeartStep(player));
    startSequence(sequence);
    // The empty message is done at once and waits only for the frame's tick.
    EXPECT_EQ(sequence->state, Sequence::kWaitingForInterface);
    // One tick both leaves the finished step and begins the next, so the message and the new
    // health are there at once.
    tickSequence();
    EXPECT_EQ(sequence->stepIndex(), 1u);
    EXPECT_STREQ(hud.message.text(), "You gained an extra heart!");
    EXPECT_EQ(player->maxHealth, 8);
    EXPECT_EQ(player->health, 8);
    EXPECT_EQ(progress().inventory[0], 8);
    EXPECT_EQ(progress().inventory[1], 8);
    EXPECT_EQ(progress().inventory[5], 77);
    tickSequence();
    EXPECT_EQ(sequence->stepIndex(), 1u) << "waits while the message shows";
    // Clearing the interface ends the wait, and two ticks are then enough to get through the heart
    // and refill steps.
    hud.reset();
    tickSequence();
    tickSequence();
    EXPECT_TRUE(isSequenceDone());
    EXPECT_FALSE(isSequenceRunning());
}

TEST_F(CustomSequenceTest, ThePlayerMayDismissAStepEarly) {
    auto* sequence = new CustomSequence();
    sequence->addStep(new SayMessageStep("First."));
    sequence->addStep(new SayMessageStep("Second."));
    startSequence(sequence);
    EXPECT_TRUE(isSequenceWaitingForInterface());
    // Continuing moves on without a tick and without the first message having run out.
    continueSequence();
    EXPECT_STREQ(hud.message.text(), "Second.");
    continueSequence();
    EXPECT_EQ(sequence->state, Sequence::kFinished);
    // Continuing a finished sequence is harmless: the index stays at 2, one past the last step.
    continueSequence();
    EXPECT_EQ(sequence->stepIndex(), 2u);
}

TEST_F(CustomSequenceTest, LettersShowFor800Ms) {
    // Letter keys count from 1 and the sprites from 0, so collectable 2 lights letters[1].
    progress().setFlag(collectableKey("letter", 2), true);
    ShowLettersStep step;
    step.begin();
    EXPECT_TRUE(hud.letters[1].visible);
    EXPECT_FALSE(hud.letters[0].visible);
    // The limit itself is not enough: at 800 ms the step goes on, at 801 it is done.
    clock.now += 800;
    EXPECT_FALSE(step.isDone());
    clock.now += 1;
    EXPECT_TRUE(step.isDone());
}

TEST_F(CustomSequenceTest, LettersFlashOnOddPhasesAndEndShown) {
    progress().setFlag(collectableKey("letter", 1), true);
    FlashLettersStep step;
    step.begin();
    const uint32_t start = clock.now;
    // Phase by phase, 300 ms each: shown on odd phases, hidden on even ones.
    for (uint32_t phase = 1; phase <= 7; ++phase) {
        clock.now = start + phase * FlashLettersStep::kPhaseMs;
        // Asking isDone() is also what switches the letters, so it has to come before
        // lettersShown(). Phase 7, at 2100 ms, ends the step and is odd, which leaves the letters
        // visible.
        EXPECT_EQ(step.isDone(), phase == 7) << phase;
        EXPECT_EQ(lettersShown(), phase % 2 == 1) << phase;
    }
}
}  // namespace
