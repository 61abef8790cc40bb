// Pooled effects in a running world: strikes that find their victims, projectiles that
// stop, particles, splashes and drops that fly to the player.
#include "core/NameHash.h"
#include "flow/Progress.h"
#include "objects/EffectPool.h"
#include "objects/FXChicken.h"
#include "objects/FXDust.h"
#include "objects/FXExplosion.h"
#include "objects/FXFireball.h"
#include "objects/FXHeart.h"
#include "objects/FXSplash.h"
#include "objects/FXSplashLava.h"
#include "objects/FXStrikeSword.h"
#include "support/ActorWorld.h"
#include "world/Environment.h"

namespace {

// Places a hero with 6 health at (6, 0, 10), from where effects are spawned or strikes made.
// Effects come from a shared pool and stay in it when they are done, so live() finds those still
// playing and fired() also counts the finished ones of one source.
class EffectsTest : public ActorWorld {
protected:
    void SetUp() override {
        ActorWorld::SetUp();
        hero = actorAt({6, 0, 10});
        hero->health = hero->maxHealth = 6;
        frame();
    }
    static void faceEast(Actor* a) {
        a->rotation = glm::quatLookAt(vec3(1, 0, 0), vec3(0, 1, 0));
        a->heading = vec3(1, 0, 0);
    }
    // A chicken-sized monster `ahead` units in front of the hero, who faces +x.
    TestActor* chickenAhead(float ahead, uint8_t health = 5) {
        // The hero is turned first, so a negative distance puts the chicken behind its back.
        faceEast(hero);
        TestActor* chicken = actorAt(hero->position + vec3(ahead, 0, 0), Actor::kHostileSide, 50);
        chicken->radius = 0.3f;
        chicken->health = health;
        frame();
        return chicken;
    }
    template <class T>
    std::vector<T*> live() const {
        std::vector<T*> found;
        for (FXEntity* fx : EffectPool::get().effects)
            if (auto* t = dynamic_cast<T*>(fx); t && isAlive(t) && isDrawable(t)) found.push_back(t);
        return found;
    }
    // Effects of one class fired from `source` since they joined the scene, playing or done.
    template <class T>
    int fired(const Entity* source) const {
        int n = 0;
        for (FXEntity* fx : EffectPool::get().effects)
            if (dynamic_cast<T*>(fx) && isAlive(fx) && fx->source() == source) ++n;
        return n;
    }

    TestActor* hero = nullptr;
};

TEST_F(EffectsTest, ASwordStrikeHitsAChickenInFrontOncePerSwing) {
    hero->weaponType = 43;
    TestActor* chicken = chickenAhead(1.2f);
    const vec3 spot = chicken->position;
    for (int swing = 1; swing <= 2; ++swing) {
        hero->strike();
        run(0.5f);
        EXPECT_EQ(chicken->health, 5 - swing) << "swing " << swing;
        run(1.0f);
        // The health is not refilled here, as the second swing has to bring it from 4 to 3. The
        // spot is set again so that both swings meet the chicken 1.2 units ahead.
        chicken->respawn();
        chicken->position = spot;
    }
}

TEST_F(EffectsTest, AStrikePuffsWhereTheBlowLandsOnTheStruck) {
    hero->weaponType = 43;
    TestActor* chicken = chickenAhead(1.2f);
    hero->strike();
    std::vector<FXDust*> puffs;
    // Stops at the first frame that shows a puff, before it can fade. The puff is looked for near
    // the chicken, 1.2 units from the hero, so a tolerance of 0.2 cannot confuse the two.
    for (int i = 0; i < 30 && puffs.empty(); ++i) {
        frame();
        puffs = live<FXDust>();
    }
    ASSERT_EQ(puffs.size(), 1u) << "one puff for the blow";
    const vec3 puff = puffs[0]->position;
    EXPECT_NEAR(puff.x, chicken->position.x, 0.2f) << "on the chicken, not before the hero at " << hero->position.x;
    EXPECT_NEAR(puff.z, chicken->position.z, 0.2f);
    EXPECT_NEAR(puff.y, chicken->position.y + 0.6f, 0.2f) << "at the height of the blow";
}

TEST_F(EffectsTest, AStrikeMissesWhatStandsBehind) {
    hero->weaponType = 43;
    TestActor* chicken = chickenAhead(-1.5f);
    hero->strike();
    run(0.5f);
    EXPECT_EQ(chicken->health, 5);
}

TEST_F(EffectsTest, AnUnarmedShoveKnocksWithoutHurting) {
    TestActor* chicken = chickenAhead(0.8f);
    hero->strike();
    run(0.3f);
    EXPECT_EQ(chicken->health, 5);
    // The chicken started 0.8 units away, so it has been pushed at least 0.2 further without
    // losing health.
    EXPECT_GT(chicken->position.x, hero->position.x + 1.0f) << "pushed away";
}

TEST_F(EffectsTest, AFireballStopsAtAWallAndLeavesAnExplosionThere) {
    raise(7, 5, 5);  // a cell rising 3 units, 14 units east of the origin
    hero->weaponType = 45;
    faceEast(hero);
    hero->strike();
    run(0.2f);
    // The ball has to be picked up in flight, because live() leaves it out once it has stopped.
    // The pointer stays good afterwards, since the pool keeps the object.
    std::vector<FXFireball*> balls = live<FXFireball>();
    ASSERT_EQ(balls.size(), 1u);
    FXFireball* ball = balls[0];
    run(1.5f);
    EXPECT_EQ(ball->state, Entity::kPaused);
    EXPECT_GT(ball->position.x, 12.0f);
    // The raised cell is centred on x = 14 and 2 units wide, so its near face lies at 13.
    EXPECT_LT(ball->position.x, 13.5f) << "it stops at the wall's face";
    ASSERT_EQ(fired<FXExplosion>(hero), 1);
    for (FXEntity* fx : EffectPool::get().effects) {
        if (dynamic_cast<FXExplosion*>(fx) && fx->source() == hero) {
            EXPECT_EQ(fx->position, ball->position);
        }
    }
}

TEST_F(EffectsTest, AProjectileOutlivesItsShooterAndCreditsNobody) {
    TestActor* shooter = actorAt({4, 0, 20});
    frame();
    shooter->weaponType = 47;
    faceEast(shooter);
    TestActor* target = actorAt({16, 0, 20}, Actor::kHostileSide, 53);
    target->health = 20;
    frame();
    shooter->strike();
    run(0.15f);
    ASSERT_EQ(live<FXProjectile>().size(), 1u);
    FXProjectile* ice = live<FXProjectile>()[0];
    // The shooter goes while the projectile is still on its way to a target 12 units off. From
    // then on source() must give null and not a pointer to an actor that is gone.
    destroy(shooter);
    run(1.0f);
    EXPECT_EQ(ice->state, Entity::kPaused) << "it struck the monster";
    EXPECT_EQ(ice->source(), nullptr);
    EXPECT_EQ(target->health, 20) << "a shooter that is gone hurts nobody";
    EXPECT_EQ(fired<FXExplosion>(ice), 1) << "the blast goes off in the projectile's name";
}

TEST_F(EffectsTest, AProjectileHurtsTheMonsterItStrikes) {
    hero->weaponType = 45;
    TestActor* target = chickenAhead(8.0f, 20);
    hero->strike();
    run(1.0f);
    // 20 less 6. The explosion at the point of impact would take another 2 if it also hurt the
    // monster that was struck.
    EXPECT_EQ(target->health, 14) << "a fireball deals 6";
    // The count goes up for a hit that is reported, although the target still has 14 health.
    EXPECT_EQ(hero->kills, 1) << "the shooter hears of the hit";
    EXPECT_EQ(hero->comboPoints, 2) << "a hit from afar counts double";
}

TEST_F(EffectsTest, ABlastBurnsTheFightersItReachesOnceButNotItsSource) {
    struct Case {
        vec3 offset;  // from the blast's centre
        uint8_t side;
        int32_t classNumber;
        uint8_t healthAfter;
    };
    // A burn takes 2 from a starting health of 10, and whoever is spared keeps all 10.
    const Case cases[] = {
        {{1.5f, 0, 0}, Actor::kHostileSide, 50, 8},  // in the next cell
        {{0, 0, -2.2f}, Actor::kPlayerSide, 1, 8},   // friend or foe alike
        {{1.5f, 1.5f, 1.5f}, Actor::kHostileSide, 50, 8},
        {{5.0f, 0, 0}, Actor::kHostileSide, 50, 10},  // two cells off
        {{-1.5f, 0, 0}, Actor::kTownSide, 26, 10},    // townsfolk are in no fight
    };
    const vec3 centre = hero->position;
    std::vector<TestActor*> standing;
    for (const Case& c : cases) {
        standing.push_back(actorAt(centre + c.offset, c.side, c.classNumber));
        // These actors stand around the hero, who is both the source and the centre of the blast.
        standing.back()->health = 10;
    }
    frame();
    spawnEffect(hero, EffectType::kExplosion, vec3(0.0f));
    run(1.0f);
    for (size_t i = 0; i < standing.size(); ++i)
        EXPECT_EQ(standing[i]->health, cases[i].healthAfter) << "case " << i;
    EXPECT_EQ(hero->health, 6) << "its source stands in the middle unhurt";
}

TEST_F(EffectsTest, AMonsterUnderFireTakesTheWholeOfEveryBall) {
    hero->weaponType = 45;
    TestActor* target = chickenAhead(3.0f, 90);
    // The shots come 0.15 s apart, so later balls arrive while the monster is still reacting to
    // earlier ones.
    for (int shot = 0; shot < 16; ++shot) {
        hero->strike();
        run(0.15f);
    }
    run(1.0f);
    const int lost = 90 - target->health;
    EXPECT_GE(lost, 12) << "more than one ball struck";
    // A blast of 2 counted in place of a ball would leave a remainder. All of the 90 points are a
    // multiple of 6 as well, so a monster that loses everything still fits the rule.
    EXPECT_EQ(lost % 6, 0) << "only whole balls of 6, no blast of 2 in place of one: lost " << lost;
}

TEST_F(EffectsTest, AnElectricBlastShocksTheSourcesFoesItReachesButNotItsFriends) {
    struct Case {
        vec3 offset;  // from the blast's centre
        uint8_t side;
        int32_t classNumber;
        uint8_t healthAfter;
    };
    // Unlike the fire blast, this one asks which side a fighter is on: the player-side actor at
    // the same offset keeps its 10.
    const Case cases[] = {
        {{1.5f, 0, 0}, Actor::kHostileSide, 50, 6},  // in the next cell: the bolt's 4
        {{1.5f, 1.5f, 1.5f}, Actor::kHostileSide, 50, 6},
        {{5.0f, 0, 0}, Actor::kHostileSide, 50, 10},  // two cells off
        {{0, 0, -2.2f}, Actor::kPlayerSide, 1, 10},   // the shooter's side is spared
        {{-1.5f, 0, 0}, Actor::kTownSide, 26, 10},
    };
    const vec3 centre = hero->position;
    std::vector<TestActor*> standing;
    for (const Case& c : cases) {
        standing.push_back(actorAt(centre + c.offset, c.side, c.classNumber));
        standing.back()->health = 10;
    }
    frame();
    spawnEffect(hero, EffectType::kElectroBlast, vec3(0.0f));
    run(1.0f);
    for (size_t i = 0; i < standing.size(); ++i)
        EXPECT_EQ(standing[i]->health, cases[i].healthAfter) << "case " << i;
    EXPECT_EQ(hero->health, 6);
}

TEST_F(EffectsTest, AnElectricBoltShocksTheMonsterBesideTheOneItStrikes) {
    hero->weaponType = 46;
    TestActor* struck = chickenAhead(6.0f, 20);
    TestActor* beside = actorAt(struck->position + vec3(0, 0, 1.5f), Actor::kHostileSide, 50);
    beside->radius = 0.3f;
    beside->health = 20;
    frame();
    hero->strike();
    run(1.0f);
    EXPECT_EQ(struck->health, 16) << "the bolt's 4, and no blast on top";
    // The neighbour stands 1.5 units to the side of the bolt's path, so its loss comes from the
    // blast. The struck monster would be down to 12 if it took both.
    EXPECT_EQ(beside->health, 16) << "the blast's 4";
}

TEST_F(EffectsTest, ABlastBurnsOnAfterWhatSetItOffIsGone) {
    TestActor* bomb = actorAt(hero->position + vec3(1.5f, 0, 0), Actor::kHostileSide, 57);
    frame();
    spawnEffect(bomb, EffectType::kExplosion, vec3(0.0f));
    // The bomb is gone before the blast has run a single frame. A projectile without its shooter
    // hurts nobody, but the blast still takes its 2 from the hero, 1.5 units away.
    destroy(bomb);
    run(1.0f);
    EXPECT_EQ(hero->health, 4);
}

TEST_F(EffectsTest, PoolsHandOutTheirInstancesInTurnAndTakeOverTheOldest) {
    std::vector<FXEntity*> strikes;
    // No frame runs in between, so all of these are still in use. The pool for this type holds
    // four, and the fifth call has to take one back.
    for (int i = 0; i < 5; ++i) strikes.push_back(spawnEffect(hero, EffectType::kStrikeSword, vec3(0.0f)));
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) EXPECT_NE(strikes[i], strikes[j]);
    EXPECT_EQ(strikes[4], strikes[0]) << "the fifth takes over the first, still running";
    EXPECT_EQ(EffectPool::poolSize(EffectType::kChicken), 32);
    // Types 0 and 21 lie outside the known range and give null instead of an effect.
    EXPECT_EQ(spawnEffect(hero, 0, vec3(0.0f)), nullptr);
    EXPECT_EQ(spawnEffect(hero, 21, vec3(0.0f)), nullptr);
}

TEST_F(EffectsTest, DustShrinksOneUnitASecondAndPausesAfterHalfASecond) {
    FXEntity* fx = spawnEffect(hero, EffectType::kDust, vec3(0, 1, 0));
    auto* dust = dynamic_cast<FXDust*>(fx);
    ASSERT_NE(dust, nullptr);
    EXPECT_EQ(dust->owner, &EffectPool::get().holder);
    frame();
    run(0.25f);
    // Size starts at 1 and has shrunk for 0.25 s plus the single frame run before it.
    for (const Particle& p : dust->particles) EXPECT_NEAR(p.size, 1.0f - 0.25f - kDt, 1e-3f);
    run(0.3f);
    // More than 0.55 s have passed by now, beyond the half second a puff lasts.
    EXPECT_EQ(dust->state, Entity::kPaused);
    deactivateAllEffects();
    EXPECT_EQ(dust->state, Entity::kPaused);
}

TEST_F(EffectsTest, LeavingAMapPausesEveryEffect) {
    FXEntity* smoke = spawnEffect(hero, EffectType::kSmoke, vec3(0.0f));
    FXEntity* strike = spawnEffect(hero, EffectType::kStrikeAxe, vec3(0.0f));
    frame();
    deactivateAllEffects();
    EXPECT_EQ(smoke->state, Entity::kPaused);
    EXPECT_EQ(strike->state, Entity::kPaused);
    // After the clearing the pool must still hand out effects. A new one is in the added state
    // until its first frame.
    EXPECT_EQ(spawnEffect(hero, EffectType::kSmoke, smoke->position)->state, Entity::kAdded) << "the next smoke";
}

TEST_F(EffectsTest, FallingIntoWaterOrLavaSplashes) {
    reloadEnvironments();
    struct Case {
        const char* environment;  // "hot" fills its water cells with lava
        int lavaSplashes;
    };
    // Cell (3, 3) is centred on (6, 6), right below the spot from which each diver falls.
    raise(3, 3, MapTile::kWaterLevel);
    for (Case c : {Case{"", 0}, Case{"hot", 1}}) {
        map.data.environment = c.environment[0] ? nameHash(c.environment) : 0;
        TestActor* diver = actorAt({6, 3, 6});
        run(0.5f);
        EXPECT_TRUE(diver->inWater) << c.environment;
        EXPECT_EQ(fired<FXSplash>(diver), 1) << c.environment;
        // Lava sets off its own splash in addition to the ordinary one, so the hot case counts one
        // of each.
        EXPECT_EQ(fired<FXSplashLava>(diver), c.lavaSplashes) << c.environment;
        destroy(diver);
    }
}

TEST_F(EffectsTest, AThudRaisesDust) {
    hero->soundCooldown = 0.0f;
    hero->thud();
    EXPECT_EQ(live<FXDust>().size(), 1u);
}

TEST_F(EffectsTest, DroppedChickenLandsAndFliesToThePlayer) {
    TestActor* giver = actorAt(hero->position + vec3(4, 0, 0), Actor::kHostileSide, 53);
    frame();
    FXEntity* piece = spawnEffect(giver, EffectType::kChicken, vec3(0.0f));
    run(0.5f);
    auto* chicken = dynamic_cast<FXChicken*>(piece);
    ASSERT_NE(chicken, nullptr);
    // Two seconds in all are enough for the piece to drop, land and cover the 4 units to the hero.
    run(1.5f);
    EXPECT_EQ(chicken->state, Entity::kPaused) << "collected";
    EXPECT_EQ(hero->chicken, 1);
}

TEST_F(EffectsTest, AFullEskyLeavesTheChickenLying) {
    hero->chicken = 50;  // capacity of the smallest esky
    TestActor* giver = actorAt(hero->position + vec3(4, 0, 0), Actor::kHostileSide, 53);
    frame();
    auto* chicken = dynamic_cast<FXChicken*>(spawnEffect(giver, EffectType::kChicken, vec3(0.0f)));
    run(3.0f);
    EXPECT_TRUE(chicken->landed);
    EXPECT_EQ(chicken->state, Entity::kRunning);
    EXPECT_EQ(hero->chicken, 50);
    // 3 s and 7.5 s make 10.5 s, just past the ten seconds the piece may lie there.
    run(7.5f);
    EXPECT_EQ(chicken->state, Entity::kPaused) << "its ten seconds are up";
}

TEST_F(EffectsTest, AHeartTouchedEarlyIsCollectedOnceItMayBe) {
    progress().setFlag("oghacks", true);  // no collecting from afar in this mode
    hero->health = 2;
    // Half a unit away, so the heart touches the hero before it may be collected. That early touch
    // has to be remembered, as no new contact is sure to follow.
    TestActor* giver = actorAt(hero->position + vec3(0.5f, 0, 0), Actor::kHostileSide, 53);
    frame();
    auto* heart = dynamic_cast<FXHeart*>(spawnEffect(giver, EffectType::kHeart, vec3(0.0f)));
    frame();
    frame();
    EXPECT_TRUE(heart->wasTouched);
    EXPECT_FALSE(heart->autoCollect);
    run(3.0f);
    EXPECT_EQ(heart->state, Entity::kPaused);
    // From 2 to 4: a heart gives back 2 health, and it is counted once although the two stayed
    // close together.
    EXPECT_EQ(hero->health, 4);
}

}  // namespace
