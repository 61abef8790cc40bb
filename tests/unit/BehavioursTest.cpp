// Each behaviour from a start state and inputs (where the target stands, how it moves)
// to the state it reaches after some fixed steps.
#include "actors/EngagedList.h"
#include "behaviours/AIAttackChargeBehaviour.h"
#include "behaviours/AIAttackStrikeBehaviour.h"
#include "behaviours/AIJumpBehaviour.h"
#include "behaviours/BlockBehaviour.h"
#include "behaviours/ChaseBehaviour.h"
#include "behaviours/FacingBehaviour.h"
#include "behaviours/FlankBehaviour.h"
#include "behaviours/FleeBehaviour.h"
#include "behaviours/KillBehaviour.h"
#include "behaviours/RoamBehaviour.h"
#include "behaviours/TakeBehaviour.h"
#include "behaviours/TalkBehaviour.h"
#include "behaviours/WalkBehaviour.h"
#include "flow/Progress.h"
#include "objects/EffectPool.h"
#include "objects/FXStrikeEntity.h"
#include "scene/Collider.h"
#include "support/ActorWorld.h"
#include "world/MapObject.h"
#include "world/TileMap.h"

namespace {

// Puts the hero 6 units south of a hostile monster on flat ground, the way that monster faces. A
// test moves the hero where it wants it, hands the monster a behaviour through give(), advances
// time with frame() or run(), then reads both actors and the behaviour itself.
class BehavioursTest : public ActorWorld {
protected:
    void SetUp() override {
        ActorWorld::SetUp();
        paintFlat(32);
        hero = actorAt({20, 0, 20});
        hero->health = hero->maxHealth = 6;
        hero->pushBehaviour(new ScriptedBehaviour(hero), true);
        monster = actorAt({20, 0, 14}, Actor::kHostileSide, 53);
        monster->health = 4;
        frame();
    }
    // Gives the monster `b` and runs the frame that starts it. The test waits on it, so it
    // can still be read once the stack has popped it.
    template <class B>
    B* give(B* b) {
        // pushBehaviour returns a weak handle. The locked copy shares ownership until the fixture
        // goes, which keeps the returned raw pointer valid. The frame below already counts towards
        // the behaviour's time, so it runs one step ahead of the sum of the later run() calls.
        waited.push_back(monster->pushBehaviour(b, true).lock());
        frame();
        return b;
    }
    float apart() const { return glm::distance(hero->position, monster->position); }
    // The yellow of a monster about to attack, not the white of rest or the red of a hit.
    static bool glows(const Actor& a) {
        // Green above 1.5 together with blue below 1 rules out any tint whose channels are equal,
        // however bright it is, and the demand on green rules out plain red.
        const vec3& t = a.model.renderer.tint;
        return t.r > 1.5f && t.g > 1.5f && t.b < 1.0f;
    }
    // The pool is shared by all actors and keeps its finished effects, so the striker must be the
    // source and the effect must still be drawable for it to count as this blow.
    static bool blowIsOut(const Actor* striker) {
        for (FXEntity* fx : EffectPool::get().effects)
            if (dynamic_cast<FXStrikeEntity*>(fx) && fx->source() == striker && isDrawable(fx)) return true;
        return false;
    }

    TestActor* hero = nullptr;
    TestActor* monster = nullptr;
    std::vector<std::shared_ptr<ActorBehaviour>> waited;
};

// The monster faces south (+z) from where it is placed; the hero stands at an offset.
struct ChaseCase {
    const char* name;
    // Relative to the monster, so a positive z is ahead of it and a negative z is behind it.
    vec3 heroOffset;
    float range;
    bool chases;
};

TEST_F(BehavioursTest, ChaseFollowsATargetInItsRangeAndConeElseHoldsHome) {
    const ChaseCase cases[] = {
        {"ahead within range", {0, 0, 6}, 8, true},
        {"ahead beyond range", {0, 0, 9}, 8, false},
        {"behind", {0, 0, -4}, 8, false},
        {"off to the side within the cone", {3, 0, 4}, 8, true},
    };
    for (const ChaseCase& c : cases) {
        vec3 home = monster->position;
        hero->position = home + c.heroOffset;
        auto* chase = give(new ChaseBehaviour(monster, c.range));
        run(0.5f);
        // How much nearer the monster came. For the offset (3, 0, 4) the start distance is 5, so
        // the case passes once fewer than 4 units are left.
        float closed = glm::length(c.heroOffset) - apart();
        if (c.chases)
            EXPECT_GT(closed, 1.0f) << c.name;
        else
            EXPECT_NEAR(glm::distance(monster->position, home), 0.0f, 0.05f) << c.name;
        EXPECT_FALSE(chase->isFinished()) << c.name;
        // The cases share one monster. Its behaviour, target, facing and spot are all put back, or
        // the next case would start with a target already found or a cone turned the wrong way.
        // The spawn point is set along with the position because holding home is part of what is
        // checked.
        monster->pushBehaviour(nullptr, true);
        monster->setTarget(nullptr);
        monster->rotation = glm::quatLookAt(vec3(0, 0, 1), vec3(0, 1, 0));
        monster->position = home;
        monster->setSpawn(home);
        frame();
    }
}

TEST_F(BehavioursTest, AChargeKeepsItsDirectionWhenTheTargetSteps) {
    hero->position = monster->position + vec3(0, 0, 5);
    auto* charge = give(new AIAttackChargeBehaviour(monster, 4, 7, 10, 0.4f));
    // No target was set beforehand, so the charge itself picked the hero, who stands 5 units off
    // and within its reach of 7.
    EXPECT_EQ(monster->getTarget(), hero);
    run(0.15f);
    ASSERT_EQ(charge->mode, InteractBehaviour::kFollowThrough);
    EXPECT_NEAR(charge->chargeDirection.z, 1.0f, 1e-3f);
    // The sidestep comes after the wind-up of 0.1 s, when the direction is already fixed. A charge
    // that still aimed would now bend towards +x and leave x = 20.
    hero->position += vec3(6, 0, 0);
    run(0.2f);
    EXPECT_NEAR(charge->chargeDirection.z, 1.0f, 1e-3f);
    EXPECT_NEAR(monster->position.x, 20.0f, 0.05f) << "it runs on along the first line";
    // That makes 0.7 s in all, past the 0.1 s of wind-up and the 0.4 s of charging.
    run(0.35f);
    EXPECT_TRUE(charge->isFinished());
}

TEST_F(BehavioursTest, AChargeWithoutAnyoneToChargeEndsAtOnce) {
    // With the hero gone nobody is left to pick as a target. The hero pointer must not be used
    // after this.
    destroy(hero);
    auto* charge = give(new AIAttackChargeBehaviour(monster, 4, 7, 10, 0.4f));
    frame();
    EXPECT_TRUE(charge->isFinished());
}

TEST_F(BehavioursTest, AStrikeWindsUpThenSwingsAndEndsHalfASecondLater) {
    hero->position = monster->position + vec3(0, 0, 2);
    monster->setTarget(hero);
    auto* strike = give(new AIAttackStrikeBehaviour(monster, 3, 0.15f));
    EXPECT_EQ(strike->mode, InteractBehaviour::kWindUp);
    EXPECT_EQ(monster->strikeIndex, 0);
    run(0.2f);
    EXPECT_EQ(strike->mode, InteractBehaviour::kFollowThrough);
    EXPECT_EQ(monster->strikeIndex, 1) << "one swing";
    // The swing comes at about 0.15 s and the end half a second after it, just past 0.65 s. The
    // checks at 0.65 s and 0.75 s lie on either side of that moment.
    run(0.45f);
    EXPECT_FALSE(strike->isFinished());
    run(0.1f);
    EXPECT_TRUE(strike->isFinished());
}

TEST_F(BehavioursTest, AMonsterGlowsFromItsWindUpUntilItsBlowCanLand) {
    struct Case {
        const char* name;
        bool charges;
        // For a charge, windUp is not passed to the behaviour. It is just the length of glow
        // expected of it.
        float reach, windUp;           // a strike's
        float chargeSpeed, chargeTime;  // a charge's, which winds up for 0.1 s
    };
    const Case cases[] = {
        {"the ogre's swing", false, 3, 0.15f, 0, 0},
        {"the wizard's cast", false, 8, 0.5f, 0, 0},
        {"a chicken's charge", true, 7, 0.1f, 10, 0.4f},
        {"a minion's charge", true, 6, 0.1f, 15, 0.8f},
    };
    const vec3 home = monster->position;
    for (const Case& c : cases) {
        hero->position = home + vec3(0, 0, 2);
        monster->setTarget(hero);
        // The two attack classes are different pointer types, so one arm of the conditional is
        // cast to the shared base and the other then converts to it.
        InteractBehaviour* attack =
            c.charges ? static_cast<InteractBehaviour*>(
                            give(new AIAttackChargeBehaviour(monster, 4, c.reach, c.chargeSpeed, c.chargeTime)))
                      : give(new AIAttackStrikeBehaviour(monster, c.reach, c.windUp));
        // give() has already run the first frame of the wind-up, so its glow is counted here and
        // not in the loop.
        float glowing = glows(*monster) ? kDt : 0.0f;
        bool landed = false, glowedJustBefore = false;
        // The limit of 120 frames turns a blow that does not come into a failed assertion instead
        // of an endless loop.
        for (int i = 0; i < 120 && !landed; ++i) {
            const bool seen = glows(*monster);  // as the last frame drew it
            frame();
            // A charge can hit from the moment it sets off, which its mode shows. A strike hits
            // through its pooled effect, so there the frame in which that effect appears is what
            // counts.
            landed = c.charges ? attack->mode == InteractBehaviour::kFollowThrough : blowIsOut(monster);
            if (landed) glowedJustBefore = seen;
            else if (glows(*monster)) glowing += kDt;
        }
        ASSERT_TRUE(landed) << c.name;
        EXPECT_TRUE(glowedJustBefore) << c.name;
        // The glow is added up in whole frames, so half a frame is allowed for rounding.
        EXPECT_GE(glowing, c.windUp - 0.5f * kDt) << c.name << ": the whole wind-up";
        // One second outlasts the longest case, the charge of 0.8 s, as well as the half second
        // that follows a swing.
        run(1.0f);
        EXPECT_TRUE(attack->isFinished()) << c.name;
        EXPECT_FALSE(glows(*monster)) << c.name << ": the glow ends with the attack";
        monster->pushBehaviour(nullptr, true);
        monster->position = home;
        frame();
    }
}

TEST_F(BehavioursTest, TheAlertHopGlowsBrighterUntilTheAttack) {
    hero->position = monster->position + vec3(0, 0, 3);
    give(new AIJumpBehaviour(monster, 0.4f));
    // The hop lasts 0.4 s. The samples at about 0.1 s and 0.35 s both fall inside it, far enough
    // apart for the tint to rise by more than 0.3.
    run(0.1f);
    const float early = monster->model.renderer.tint.g;
    run(0.25f);
    const float late = monster->model.renderer.tint.g;
    EXPECT_GT(early, 1.05f) << "it begins to glow";
    EXPECT_GT(late, early + 0.3f) << "and brightens towards the attack";
}

TEST_F(BehavioursTest, TheAlertHopNeedsATarget) {
    hero->position = monster->position + vec3(0, 0, 3);
    // No target is set here either: the hop finds the hero 3 units away by itself. It is still
    // going at 0.35 s and over by 0.45 s.
    auto* hop = give(new AIJumpBehaviour(monster, 0.4f));
    EXPECT_EQ(monster->model.animation, monster->anim(Actor::kHit1));
    EXPECT_FALSE(monster->grounded) << "it left the ground";
    run(0.35f);
    EXPECT_FALSE(hop->isFinished());
    run(0.1f);
    EXPECT_TRUE(hop->isFinished());

    monster->setTarget(nullptr);
    hero->position = monster->position + vec3(0, 0, 30);
    // Lets the monster come down from the first hop. Otherwise the last check could not tell a hop
    // that was refused from one still in the air.
    run(1.0f);
    auto* alone = give(new AIJumpBehaviour(monster, 0.4f));
    EXPECT_TRUE(alone->isFinished());
    EXPECT_TRUE(monster->grounded) << "no hop without a target";
}

TEST_F(BehavioursTest, AFlankGoesToTheTargetsSideAndEndsThere) {
    // The hero looks at the monster; the monster goes round to its side.
    hero->position = monster->position + vec3(0, 0, 3);
    // Rotation and heading are separate fields, so both are set to make the hero look along -z.
    // Its sides then lie along x, which is why the final check compares x alone.
    hero->rotation = glm::quatLookAt(vec3(0, 0, -1), vec3(0, 1, 0));
    hero->heading = vec3(0, 0, -1);
    monster->setTarget(hero);
    auto* flank = give(new FlankBehaviour(monster, 6));
    float t = 0.0f;
    while (!flank->isFinished() && t < 3.0f) {
        frame();
        t += kDt;
    }
    EXPECT_TRUE(flank->isFinished());
    // Either side will do, hence the absolute value.
    EXPECT_NEAR(std::fabs(monster->position.x - hero->position.x), 2.0f, 0.5f) << "beside the hero";
}

struct FleeCase {
    const char* name;
    // Measured towards -x, so the hero stands west of the monster.
    float heroDistance;
    int direction;
};

TEST_F(BehavioursTest, FleeWaitsForThePlayerThenRunsOffForGood) {
    const FleeCase cases[] = {
        {"far", 9, 2},
        {"near, east", 5, 2},
        {"near, north", 5, 1},
    };
    for (const FleeCase& c : cases) {
        vec3 from(10, 0, 10);
        monster->position = from;
        monster->setSpawn(from);
        hero->position = from + vec3(-c.heroDistance, 0, 0);
        auto* flee = give(new FleeBehaviour(monster, c.direction));
        EXPECT_EQ(monster->collider->kind, Collider::kOff) << c.name;
        run(0.5f);
        vec3 moved = monster->position - from;
        // Height is dropped so that settling on the ground does not count as running off.
        moved.y = 0.0f;
        bool near = c.heroDistance < 7;
        EXPECT_EQ(flee->fleeing, near) << c.name;
        // A near player must have driven the monster more than 2 units along the given direction
        // within half a second. Movement across that direction adds nothing to the dot product.
        if (near)
            EXPECT_GT(glm::dot(moved, directionVector(c.direction)), 2.0f) << c.name;
        else
            EXPECT_LT(glm::length(moved), 0.05f) << c.name;
    }
}

TEST_F(BehavioursTest, RoamingIsTheSameEveryRunAndDiffersBySpot) {
    auto path = [&](int16_t objectX) {
        MapObject placedAt;
        placedAt.x = objectX;
        placedAt.y = 3;
        monster->mapObject = &placedAt;
        monster->position = monster->spawnPosition = vec3(12, 0, 12);
        // This counter is shared by all roaming behaviours. Starting it from the same value leaves
        // the object's x as the one thing that differs between two runs.
        RoamBehaviour::neighbourCounter = 0;
        auto* roam = give(new RoamBehaviour(monster, 2, 0.3f));
        // Six timer readings, half a second apart, stand for the course of the roaming. They are
        // compared exactly, since equal draws give equal floats.
        std::vector<float> timers;
        for (int i = 0; i < 6; ++i) {
            timers.push_back(roam->timer);
            run(0.5f);
        }
        monster->pushBehaviour(nullptr, true);
        // placedAt dies when the lambda returns, so the monster must stop pointing at it first.
        monster->mapObject = &noMapObject();
        return timers;
    };
    hero->position = vec3(30, 0, 30);
    EXPECT_EQ(path(4), path(4));
    EXPECT_NE(path(4), path(9));
}

TEST_F(BehavioursTest, RoamingStaysOnItsLevelNearHome) {
    // A cell is 2 units wide and centred on twice its index, so home at (12, 12) is cell (6, 6)
    // and the raised cells are its neighbours to the east and west.
    raise(7, 6, 3);
    raise(5, 6, 3);
    monster->position = monster->spawnPosition = vec3(12, 0, 12);
    hero->position = vec3(40, 0, 40);
    auto* roam = give(new RoamBehaviour(monster, 0.2f, 0.1f));
    // Ten seconds in all, checked every quarter second, so that many picks of a new point are
    // covered.
    for (int i = 0; i < 40; ++i) {
        run(0.25f);
        EXPECT_LE(glm::distance(roam->point, monster->spawnPosition), RoamBehaviour::kHomeRange);
        EXPECT_LT(monster->position.y, 0.1f) << "never up on the raised cells";
    }
}

TEST_F(BehavioursTest, FacingTurnsToThePlayerAndWavesOnceAsItComes) {
    hero->position = monster->position + vec3(6, 0, 0);
    auto* facing = give(new FacingBehaviour(monster));
    frame();
    EXPECT_TRUE(facing->near);
    EXPECT_NEAR(monster->heading.x, 1.0f, 1e-3f);
    EXPECT_EQ(monster->model.animation, monster->anim(Actor::kWave));
    // The hero is still near when the wave runs out, so a return to idle shows that the wave is
    // tied to the arrival and not to being near.
    run(1.1f);
    EXPECT_EQ(monster->model.animation, monster->anim(Actor::kIdle));
    // Now 12 units to the south. Had the monster gone on turning, its heading would point along z.
    hero->position = monster->position + vec3(0, 0, 12);
    run(0.1f);
    EXPECT_FALSE(facing->near);
    EXPECT_NEAR(monster->heading.x, 1.0f, 1e-3f) << "no turning for someone far off";
    EXPECT_FALSE(facing->isFinished());
}

TEST_F(BehavioursTest, BlockingHoldsItsSpotAndStrikesWhoComesClose) {
    hero->position = monster->position + vec3(0, 0, 1.5f);
    vec3 spot = monster->position;
    auto* block = give(new BlockBehaviour(monster));
    EXPECT_EQ(monster->collider->kind, Collider::kSolid);
    // The push must have no lasting effect: 1.1 s later the monster is within 0.05 of its spot.
    monster->knockback(vec3(1, 0, 0), 1.0f);
    run(1.1f);
    EXPECT_LT(glm::distance(monster->position, spot), 0.05f);
    EXPECT_EQ(monster->strikeIndex, 1) << "one strike a second at the nearest";
    EXPECT_FALSE(block->isFinished());
}

TEST_F(BehavioursTest, TalkEndsTwoSecondsAfterTheWordsOrWhenThePartnerWalksOff) {
    hero->position = monster->position + vec3(1, 0, 0);
    auto* talk = give(new TalkBehaviour(monster, hero));
    run(1.9f);
    EXPECT_FALSE(talk->isFinished());
    EXPECT_NEAR(monster->heading.x, 1.0f, 1e-3f) << "they face each other";
    EXPECT_NEAR(hero->heading.x, -1.0f, 1e-3f);
    run(0.2f);
    EXPECT_TRUE(talk->isFinished());

    auto* parted = give(new TalkBehaviour(monster, hero));
    // The partner leaves after the talk has begun, and one frame at 3 units apart is enough to end
    // it, long before the two seconds are up.
    hero->position = monster->position + vec3(3, 0, 0);
    frame();
    EXPECT_TRUE(parted->isFinished());
}

TEST_F(BehavioursTest, AWalkToAnAreaStopsShortOfItsMiddle) {
    MapObject area;
    area.x = 4;
    area.y = 2;
    area.width = 3;
    area.height = 1;
    monster->position = vec3(2, 0, 12);
    auto* walk = give(new WalkBehaviour(monster, &area));
    for (float t = 0.0f; t < 3.0f && !walk->isFinished(); t += kDt) frame();
    EXPECT_TRUE(walk->isFinished());
    // The area covers the columns 4 to 6 of row 2. Its middle column 5 is centred on x = 10 and
    // its row on z = 4.
    vec3 middle(10, 0, 4);
    float left = glm::length(vec3(monster->position.x, 0, monster->position.z) - middle);
    EXPECT_NEAR(left, 1.34f, 0.2f);
}

TEST_F(BehavioursTest, KillingKillsEvenWhenTheBlowMisses) {
    // On the same side the blow itself could never hurt.
    hero->categoryMask = Actor::kHostileSide;
    hero->position = monster->position + vec3(0, 0, 3);
    auto* kill = give(new KillBehaviour(monster, hero));
    run(1.0f);
    EXPECT_TRUE(kill->isFinished());
    // All 6 points are gone although no blow could take them, so the behaviour itself brings the
    // death about.
    EXPECT_EQ(hero->health, 0);
}

TEST_F(BehavioursTest, TakingEmptiesThePlayersHandAndStoresItsInventory) {
    hero->weaponType = 43;
    hero->position = monster->position + vec3(0, 0, 3);
    auto* take = give(new TakeBehaviour(monster, hero));
    run(1.0f);
    EXPECT_TRUE(take->isFinished());
    EXPECT_EQ(hero->weaponType, 0u);
    EXPECT_EQ(monster->weaponType, 43u);
    uint8_t saved[Progress::kInventorySize];
    progress().loadInventory(saved);
    EXPECT_EQ(saved[0], 6);
    // The hand has to be emptied before the inventory is stored. In the other order this byte
    // would still hold the weapon.
    EXPECT_EQ(saved[4], 0) << "the saved hand is empty";
}

}  // namespace
