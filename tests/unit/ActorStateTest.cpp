// The animation state machine of an actor, driven by its timers, frame by frame.
#include "flow/Progress.h"
#include "objects/EffectPool.h"
#include "objects/FXStrikeUnarmed.h"
#include "scene/Collider.h"
#include "support/ActorWorld.h"
#include <string>

namespace {

// The fallback text keeps a missing clip from being dereferenced and makes it readable when a
// comparison fails.
std::string animName(const Actor& a) { return a.model.animation ? a.model.animation->name : "(none)"; }

// Each test starts with an actor at 3 health and a hostile foe 14 units away on both axes. The
// tests call the foe's attack directly, so a blow lands at that distance without any approach.
class ActorStateTest : public ActorWorld {
public:
    // The table's steps reach the world through these.
    using ActorWorld::frame;
    using ActorWorld::run;

protected:
    void SetUp() override {
        ActorWorld::SetUp();
        actor = actorAt({10, 0, 10});
        actor->health = actor->maxHealth = 3;
        foe = actorAt({24, 0, 24}, Actor::kHostileSide, 53);
        frame();
    }
public:
    // Sets a queued input for exactly one frame, as a controller pressing once.
    void press(bool Actor::*input) {
        // The parameter is a pointer to a member, so one helper serves strikeQueued and
        // evadeQueued alike. The flag is cleared by hand afterwards; a test that wants a held
        // button sets the flag itself.
        actor->*input = true;
        frame();
        actor->*input = false;
    }
    // The target lies too far off to be reached in 0.3 s, so the actor is still on the move when
    // this returns.
    void walkEast() {
        actor->walkTarget = actor->position + vec3(20, 0, 0);
        run(0.3f);
    }
    // The pool holds the effects of all actors, hence the check of the source. An effect that is
    // no longer alive or drawable does not count as a running blow.
    int runningStrikes() const {
        int n = 0;
        for (FXEntity* fx : EffectPool::get().effects)
            if (dynamic_cast<FXStrikeUnarmed*>(fx) && isAlive(fx) && isDrawable(fx) && fx->source() == actor) ++n;
        return n;
    }

    TestActor* actor = nullptr;
    TestActor* foe = nullptr;
};

// One row of the table: act brings the actor to the moment of interest, anim is the clip it must
// be playing then, and check looks at the timers without running further frames. Values that are
// gone by that moment are checked inside act.
struct StateCase {
    const char* name;
    std::function<void(ActorStateTest&)> act;
    const char* anim;
    std::function<void(const ActorStateTest&, const Actor&)> check;
};

// GoogleTest finds this overload by the argument's type and prints the row's name instead of the
// raw bytes of the struct.
void PrintTo(const StateCase& c, std::ostream* out) { *out << c.name; }

// One and a half frames, 0.025 s. A timer that is one frame early or late passes, one that is two
// frames off (0.033 s) fails.
constexpr float kTol = 1.5f / 60.0f;

// Kept apart from the plain fixture so that the TEST_F cases below run once each and need no
// parameter.
class ActorStateTable : public ActorStateTest, public ::testing::WithParamInterface<StateCase> {};

const StateCase kCases[] = {
    {"Idle", [](ActorStateTest& t) { t.run(0.2f); }, "Idle",
     [](const ActorStateTest&, const Actor& a) {
         EXPECT_FLOAT_EQ(a.model.speed, 15.0f);
         EXPECT_FALSE(a.moving);
     }},
    {"Run", [](ActorStateTest& t) { t.walkEast(); }, "Run",
     [](const ActorStateTest&, const Actor& a) {
         EXPECT_TRUE(a.moving);
         // The clip's pace is tied to the ground speed by 0.017 × 400 = 6.8, so a velocity of
         // length 2 would play it at 13.6.
         EXPECT_NEAR(a.model.speed, glm::length(a.moveVelocity) * 0.017f * 400.0f, 1e-3f);
     }},
    {"Strike",
     [](ActorStateTest& t) {
         auto& s = t;
         s.press(&Actor::strikeQueued);
         EXPECT_EQ(s.runningStrikes(), 0) << "the blow lands 0.1 s into the swing";
         s.run(0.1f);
     },
     "StrikeFore",
     [](const ActorStateTest& t, const Actor& a) {
         // Seven frames have passed, one in press and six in the run of 0.1 s. That leaves about
         // 0.233 s of the lock and 0.133 s of the cooldown.
         EXPECT_NEAR(a.actionLock, 0.35f - 7.0f / 60.0f, kTol);
         EXPECT_FLOAT_EQ(a.controlFactor, 0.3f);
         EXPECT_NEAR(a.hurtCooldown, 0.25f - 7.0f / 60.0f, kTol);
         EXPECT_EQ(t.runningStrikes(), 1);
     }},
    {"StrikeCombo",
     [](ActorStateTest& t) {
         auto& s = t;
         s.press(&Actor::strikeQueued);
         // 0.4 s outlasts the strike's lock of 0.35 s, so the next press is taken. The third
         // strike wraps round to the first clip, and strikeIndex is 1 again as after a single
         // strike.
         s.run(0.4f);
         s.press(&Actor::strikeQueued);
         EXPECT_EQ(animName(*s.actor), "StrikeBack");
         s.run(0.4f);
         s.press(&Actor::strikeQueued);
     },
     "StrikeFore", [](const ActorStateTest&, const Actor& a) { EXPECT_EQ(a.strikeIndex, 1); }},
    {"StrikeHeldWaitsForTheLock",
     [](ActorStateTest& t) {
         auto& s = t;
         // The flag stays set through the run. As 0.2 s is shorter than the lock of 0.35 s, a
         // second strike cannot start yet.
         s.actor->strikeQueued = true;
         s.run(0.2f);
     },
     "StrikeFore", [](const ActorStateTest&, const Actor& a) { EXPECT_EQ(a.strikeIndex, 1) << "one strike, not one a frame"; }},
    {"Roll",
     [](ActorStateTest& t) {
         auto& s = t;
         // Walking decides what the evade input does: on the move it becomes a roll, while the
         // Block case presses the same input standing still.
         s.walkEast();
         s.press(&Actor::evadeQueued);
         // These are the values at the start of the roll. They have to be read here, because
         // controlFactor has dropped from 1.7 to 0.1 by the time check runs.
         EXPECT_NEAR(s.actor->rollTimer, 0.5f, kTol);
         EXPECT_FLOAT_EQ(s.actor->controlFactor, 1.7f);
         EXPECT_NEAR(s.actor->hurtCooldown, 0.4f, kTol);
         // Leaves about 0.15 s of the 0.5 s roll, late enough for its own lock to be over but
         // before the roll ends.
         s.run(0.35f);
     },
     "Roll",
     [](const ActorStateTest&, const Actor& a) {
         // Past the roll's own lock, the lock is held at 0.05 until the roll ends.
         EXPECT_NEAR(a.actionLock, 0.05f, kTol);
         EXPECT_FLOAT_EQ(a.controlFactor, 0.1f);
         EXPECT_GT(a.rollTimer, 0.0f);
     }},
    {"Block", [](ActorStateTest& t) { t.press(&Actor::evadeQueued); }, "BlockVert",
     [](const ActorStateTest&, const Actor& a) {
         EXPECT_FLOAT_EQ(a.actionLock, 0.25f);
         EXPECT_FLOAT_EQ(a.controlFactor, 0.0f);
         EXPECT_NEAR(a.hurtCooldown, 0.4f, kTol);
         EXPECT_FLOAT_EQ(a.rollTimer, 0.0f);
     }},
    {"HitStun",
     [](ActorStateTest& t) {
         auto& s = t;
         // No frame follows the attack, so the hit itself must set the clip and the timers, and
         // check can compare them exactly.
         EXPECT_TRUE(s.foe->attack(s.actor, 1, 1.0f));
     },
     "Hit1",
     [](const ActorStateTest& t, const Actor& a) {
         EXPECT_EQ(a.health, 2);
         // Stun 0.5 × knock decay 0.8 on "Intended".
         EXPECT_FLOAT_EQ(a.actionLock, 0.4f);
         EXPECT_FLOAT_EQ(a.hurtCooldown, 0.4f);
         EXPECT_FLOAT_EQ(a.flashTimer, 0.5f);
         EXPECT_EQ(a.lastAttacker.get(), t.foe);
     }},
    {"StunEndsInIdle",
     [](ActorStateTest& t) {
         auto& s = t;
         s.foe->attack(s.actor, 1, 1.0f);
         // Longer than both the stun of 0.4 s and the knock-back of 0.5 / 0.8 = 0.625 s.
         s.run(0.8f);
     },
     "Idle", [](const ActorStateTest&, const Actor& a) { EXPECT_LE(a.actionLock, 0.0f); }},
    {"Die",
     [](ActorStateTest& t) {
         auto& s = t;
         // The damage equals the actor's full health of 3, so a single blow kills.
         s.foe->attack(s.actor, 3, 1.0f);
         s.run(0.5f);
     },
     "Die",
     [](const ActorStateTest&, const Actor& a) {
         EXPECT_EQ(a.health, 0);
         // Half of the corpse time of about 1 s is left here. The next case runs 1.1 s to get past
         // its end.
         EXPECT_NEAR(a.corpseTimer, 0.5f, kTol);
         EXPECT_EQ(a.collider->kind, Collider::kOff);
         EXPECT_TRUE(isRunning(&a)) << "the corpse lies until its timer runs out";
     }},
    {"CorpseVanishes",
     [](ActorStateTest& t) {
         auto& s = t;
         s.foe->attack(s.actor, 3, 1.0f);
         s.run(1.1f);
     },
     "Die",
     [](const ActorStateTest&, const Actor& a) {
         EXPECT_EQ(a.state, Entity::kPaused);
         EXPECT_FLOAT_EQ(a.corpseTimer, 0.0f);
     }},
};

TEST_P(ActorStateTable, ReachesItsAnimationAndTimers) {
    const StateCase& c = GetParam();
    c.act(*this);
    EXPECT_EQ(animName(*actor), c.anim);
    c.check(*this, *actor);
}

// The row's name becomes part of the test's name, so GoogleTest requires it to be unique and made
// of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(States, ActorStateTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActorStateTest, ASecondHitWaitsForTheCooldownAndTheKnockOfEachDifficulty) {
    struct Case {
        uint8_t difficulty;
        float cooldown;  // 0.5 × knock decay
        float refused;   // the longer of the cooldown and the knock-back (0.5 / decay)
    };
    for (Case c : {Case{0, 0.65f, 0.5f / 1.3f}, Case{1, 0.4f, 0.5f / 0.8f}, Case{2, 0.175f, 0.5f / 0.35f}}) {
        progress().setDifficulty(c.difficulty);
        actor->respawn();
        actor->health = 9;
        ASSERT_TRUE(foe->attack(actor, 1, 1.0f)) << int(c.difficulty);
        EXPECT_FLOAT_EQ(actor->hurtCooldown, c.cooldown) << int(c.difficulty);
        // The two times move in opposite ways with the decay. At 1.3 the cooldown of 0.65 s
        // outlasts the knock-back of 0.385 s; at 0.35 the cooldown is only 0.175 s, but the
        // knock-back lasts 1.43 s and decides.
        float waited = std::max(c.cooldown, c.refused);
        // The first try comes two frames before the limit and the second two frames after it,
        // which pins the limit without depending on the exact frame.
        run(waited - 2.0f * kDt);
        EXPECT_FALSE(foe->attack(actor, 1, 1.0f)) << int(c.difficulty);
        run(4.0f * kDt);
        EXPECT_TRUE(foe->attack(actor, 1, 1.0f)) << int(c.difficulty);
        // Two blows of 1 landed out of 9 health, so the refused one took nothing.
        EXPECT_EQ(actor->health, 7) << int(c.difficulty);
        // Outlasts the longest wait, 1.43 s, so that nothing of this round's last blow reaches the
        // next difficulty.
        run(2.0f);
    }
}

TEST_F(ActorStateTest, FootstepsComeWhenTheSquaredMoveExceedsTheSpacing) {
    actor->stepDistance = 2.25f;
    actor->respawn();
    actor->walkTarget = actor->position + vec3(20, 0, 0);
    std::vector<float> steps;
    vec3 last = actor->lastStepPoint;
    // The cap of 120 frames ends the loop when no steps come, and the assertion on the count then
    // reports it before steps[2] is read.
    for (int i = 0; i < 120 && steps.size() < 3; ++i) {
        frame();
        // A changed lastStepPoint is the sign of a step. The walk goes straight east, so x alone
        // measures the spacing.
        if (actor->lastStepPoint == last) continue;
        last = actor->lastStepPoint;
        steps.push_back(last.x);
    }
    ASSERT_EQ(steps.size(), 3u);
    // A spacing of 2.25 is compared with the squared move: a step every 1.5 units.
    EXPECT_GT(steps[2] - steps[1], 1.5f);
    // A step is noticed only at a frame's end, so the gap overshoots 1.5 by up to one frame's
    // movement.
    EXPECT_LT(steps[2] - steps[1], 1.65f);
}

TEST_F(ActorStateTest, TurnsTowardsItsHeadingAndNeverThroughAVerticalOne) {
    actor->heading = vec3(1, 0, 0);
    run(1.0f);
    // An actor's forward direction is its local -z; a dot product of 1 means it points along the
    // heading.
    EXPECT_NEAR(glm::dot(actor->rotation * vec3(0, 0, -1), vec3(1, 0, 0)), 1.0f, 1e-3f);
    quat before = actor->rotation;
    // A vertical heading has no direction on the ground to turn to, so the rotation must stay as
    // it was. The dot product of two equal unit quaternions is 1.
    actor->heading = vec3(0, -1, 0);
    run(0.2f);
    EXPECT_NEAR(glm::dot(before, actor->rotation), 1.0f, 1e-5f);
}

}  // namespace
