// Who can hurt whom, for how long an actor is safe, how it dies and what it leaves.
#include "actors/EngagedList.h"
#include "core/NameHash.h"
#include "flow/Progress.h"
#include "objects/EffectPool.h"
#include "objects/FXChicken.h"
#include "objects/FXEvaporate.h"
#include "objects/FXHeart.h"
#include "scene/Collider.h"
#include "support/ActorWorld.h"
#include "world/MapCommand.h"
#include <cmath>

namespace {

// Gives each test a hero with health 6 and helpers to make opponents and to count what they drop.
// Tests call attack() directly, so blows land at whatever distance the actors stand.
class ActorCombatTest : public ActorWorld {
protected:
    void SetUp() override {
        ActorWorld::SetUp();
        hero = actorAt({6, 0, 6});
        hero->health = hero->maxHealth = 6;
        frame();
    }
    // A monster standing still, far enough from the hero not to touch it.
    TestActor* monster(vec3 at = {20, 0, 20}, uint8_t base = 2) {
        TestActor* m = actorAt(at, Actor::kHostileSide, 53);
        // Unscaled, so the health is exactly `base` whatever difficulty a test has set.
        m->setHealth(base, false);
        frame();
        return m;
    }
    // Effects of one class fired by `source` that are still out in the scene.
    template <class T>
    int dropped(const Entity* source) const {
        int n = 0;
        // The pool is shared by all actors, so effects are matched by source as well as by class,
        // and ones that are spent or hidden are left out.
        for (FXEntity* fx : EffectPool::get().effects)
            if (dynamic_cast<T*>(fx) && isAlive(fx) && isDrawable(fx) && fx->source() == source) ++n;
        return n;
    }
    // Switches the progress flag that changes how much loot is dropped.
    void hacks(bool on) { progress().setFlag("oghacks", on); }

    TestActor* hero = nullptr;
};

TEST_F(ActorCombatTest, OnlyOpponentsHurtEachOther) {
    struct Case {
        uint8_t attacker, victim;
        bool lands;
    };
    // Sides 1 and 2 can both fight side 4 in either direction, but not each other, and no side can
    // hurt itself.
    const Case cases[] = {{1, 4, true}, {4, 1, true}, {2, 4, true}, {4, 2, true},
                          {1, 2, false}, {1, 1, false}, {4, 4, false}, {2, 2, false}};
    for (const Case& c : cases) {
        // Opposite corners keep the bodies from touching, so the health changes come from the
        // attack alone.
        TestActor* a = actorAt({4, 0, 20}, c.attacker);
        TestActor* v = actorAt({20, 0, 4}, c.victim);
        v->health = 3;
        frame();
        EXPECT_EQ(a->attack(v, 1, 1.0f), c.lands) << int(c.attacker) << " on " << int(c.victim);
        EXPECT_EQ(v->health, c.lands ? 2 : 3) << int(c.attacker) << " on " << int(c.victim);
        destroy(a);
        destroy(v);
    }
}

TEST_F(ActorCombatTest, RollBlockAndStrikeEachGiveAShortImmunity) {
    struct Case {
        const char* action;
        void (Actor::*start)();
        float window;
    };
    TestActor* foe = monster();
    // The actions are member pointers, so one loop checks all three against their own immunity
    // windows.
    for (Case c : {Case{"roll", &Actor::roll, 0.4f}, Case{"block", &Actor::block, 0.4f},
                   Case{"strike", &Actor::strike, 0.25f}}) {
        hero->respawn();
        // Longer than the longest window in the table, so an earlier action cannot protect the
        // hero here.
        run(0.5f);
        (hero->*c.start)();
        // Stops two frames short of the window, where the blow must still fail. The three frames
        // run after it pass the end by one, where it must land.
        run(c.window - 2.0f * kDt);
        EXPECT_FALSE(foe->attack(hero, 1, 1.0f)) << c.action;
        run(3.0f * kDt);
        EXPECT_TRUE(foe->attack(hero, 1, 1.0f)) << c.action;
        run(1.5f);
    }
    // One blow of 1 landed per action, taking 6 down to 3; this also shows that respawn() does not
    // refill health.
    EXPECT_EQ(hero->health, 3);
}

TEST_F(ActorCombatTest, DiesAtZeroOnceAndCreditsThePlayer) {
    // Health 2: the first blow leaves 1, and the second, worth 5, stops at 0 instead of going
    // below.
    TestActor* foe = monster();
    EXPECT_TRUE(hero->attack(foe, 1, 1.0f));
    run(1.0f);
    EXPECT_TRUE(hero->attack(foe, 5, 1.0f));
    EXPECT_EQ(foe->health, 0);
    EXPECT_TRUE(foe->isDefeated());
    // The body no longer collides from the moment of death, while the corpse timer starts at its
    // full time.
    EXPECT_EQ(foe->collider->kind, Collider::kOff);
    EXPECT_FLOAT_EQ(foe->corpseTimer, foe->corpseTime);
    EXPECT_EQ(hero->kills, 1);
    run(0.3f);
    EXPECT_FALSE(hero->attack(foe, 1, 1.0f)) << "the dead take no more hits";
    // A second die() must not count the kill again.
    foe->die();
    EXPECT_EQ(hero->kills, 1) << "a second death changes nothing";
}

// Damage of zero still counts as a hit: attack() returns true and the victim is pushed and locked,
// but it keeps its health and does not flash.
TEST_F(ActorCombatTest, AZeroDamageHitKnocksAndStunsWithoutAFlash) {
    TestActor* foe = monster({8, 0, 6});
    EXPECT_TRUE(hero->attack(foe, 0, 1.0f));
    EXPECT_EQ(foe->health, 2);
    EXPECT_FLOAT_EQ(foe->flashTimer, 0.0f);
    EXPECT_GT(foe->knockTime, 0.0f);
    EXPECT_GT(foe->actionLock, 0.0f);
}

TEST_F(ActorCombatTest, KnockBackWithoutASourceGoesAgainstTheFacing) {
    struct Case {
        const char* name;
        bool fromSameSpot;
    };
    // Neither case gives a direction to push in. With the source on the same spot the difference
    // is a zero vector, and normalising that would give NaN.
    for (Case c : {Case{"no source", false}, Case{"source on the same spot", true}}) {
        TestActor* victim = actorAt({10, 0, 10}, Actor::kHostileSide, 53);
        victim->health = 5;
        frame();
        // Faces +x, so being knocked backwards means a negative x speed.
        victim->rotation = glm::quatLookAt(vec3(1, 0, 0), vec3(0, 1, 0));
        TestActor* source = c.fromSameSpot ? actorAt(victim->position) : nullptr;
        ASSERT_TRUE(victim->takeHit(source, 1, 1.0f)) << c.name;
        frame();
        vec3 v = victim->moveVelocity;
        EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.z)) << c.name;
        // Backwards (against +x), and to one side by half as much.
        EXPECT_LT(v.x, -1.0f) << c.name;
        // The side is left open, so only the size of the ratio is checked.
        EXPECT_NEAR(std::fabs(v.z / v.x), 0.5f, 1e-3f) << c.name;
        destroy(victim);
        if (source) destroy(source);
    }
}

TEST_F(ActorCombatTest, SetHealthScalesMonstersByDifficultyAndNewGamePlus) {
    struct Case {
        uint8_t base;
        bool scale;
        uint8_t side;
        bool newGamePlus;
        uint8_t difficulty;
        bool hacks;
        uint8_t health, dropCount;
    };
    // Base 3 on side 4 becomes 3, 6 or 18 with the difficulty and new game plus. Without the scale
    // argument, or on side 1, it stays 3.
    const Case cases[] = {
        {3, true, 4, true, 2, false, 18, 2}, {3, true, 4, false, 0, false, 3, 2}, {3, true, 4, false, 1, false, 6, 2},
        {3, false, 4, true, 2, false, 3, 2}, {3, true, 1, true, 2, false, 3, 2},  {4, true, 4, false, 1, true, 8, 4},
        {0, true, 4, false, 1, false, 0, 0},
    };
    for (const Case& c : cases) {
        progress().setFlag("newgame+", c.newGamePlus);
        progress().setDifficulty(c.difficulty);
        hacks(c.hacks);
        // Never placed in the world: setHealth() needs only the side and the progress settings.
        TestActor a(53, c.side);
        a.setHealth(c.base, c.scale);
        EXPECT_EQ(a.health, c.health) << int(c.base) << " side " << int(c.side) << " d" << int(c.difficulty);
        EXPECT_EQ(a.maxHealth, c.health);
        // The loot mark takes the health value, so a monster with no health drops nothing.
        EXPECT_EQ(a.dropsLoot, c.health);
        // The drop count follows the base and not the scaled health: base 3 gives 2 whether the
        // health is 3, 6 or 18.
        EXPECT_EQ(a.dropCount, c.dropCount) << int(c.base) << (c.hacks ? " hacks" : "");
    }
}

TEST_F(ActorCombatTest, LootOnVanish) {
    struct Case {
        const char* name;
        bool hacks;
        uint8_t difficulty;
        uint8_t heroHealth;
        uint8_t base;
        int chickens, hearts;
    };
    // Chickens grow with the monster's base, from one at base 3 to two at base 6. A heart needs a
    // hurt hero, and on difficulty 2 even a hero at health 1 gets none.
    const Case cases[] = {
        {"healthy hero", false, 1, 6, 3, 1, 0},
        {"hero at one half heart", false, 1, 1, 3, 1, 1},
        {"hero at one half heart on brutal", false, 2, 1, 1, 1, 0},
        {"four rolls", false, 1, 6, 6, 2, 0},
        {"hacks: hurt hero gets a heart first", true, 1, 3, 3, 2, 1},
        {"hacks: healthy hero", true, 1, 6, 3, 3, 0},
    };
    for (const Case& c : cases) {
        hacks(c.hacks);
        progress().setDifficulty(c.difficulty);
        hero->health = c.heroHealth;
        TestActor* foe = monster({12, 0, 6}, c.base);
        // vanish() is called without a blow, so the attacker that a hit would have recorded is set
        // by hand.
        foe->lastAttacker = hero;
        foe->vanish();
        // A vanished monster is paused rather than deleted, which is why the test can still
        // inspect it and must destroy it itself.
        EXPECT_EQ(foe->state, Entity::kPaused) << c.name;
        EXPECT_EQ(dropped<FXEvaporate>(foe), 1) << c.name;
        EXPECT_EQ(dropped<FXChicken>(foe), c.chickens) << c.name;
        EXPECT_EQ(dropped<FXHeart>(foe), c.hearts) << c.name;
        // Empties the pool before the monster goes, because its effects still name it as their
        // source and the next case counts from zero.
        EffectPool::get().withdrawAll();
        destroy(foe);
    }
}

TEST_F(ActorCombatTest, TownsfolkAndLootlessMonstersDropNothing) {
    TestActor* towny = actorAt({12, 0, 6}, Actor::kTownSide, 26);
    // Marks an actor that vanish() must leave running and without any effect.
    towny->removable = false;
    frame();
    towny->vanish();
    EXPECT_EQ(towny->state, Entity::kRunning) << "townsfolk stay in the world";
    EXPECT_EQ(dropped<FXChicken>(towny) + dropped<FXEvaporate>(towny), 0);
    TestActor* foe = monster({14, 0, 6});
    // Overrides what setHealth() stored, so the monster vanishes without loot despite its drop
    // count.
    foe->dropsLoot = 0;
    foe->vanish();
    EXPECT_EQ(dropped<FXChicken>(foe) + dropped<FXHeart>(foe), 0);
}

TEST_F(ActorCombatTest, TheFireSwordBurnsAMonsterAwayAtOnceWithItsLoot) {
    TestActor* foe = monster({12, 0, 6}, 2);
    // The weapon type alone selects the burning death. The blow of 2 equals the health of 2, so it
    // kills, and the vanishing and loot happen inside the attack, with no frame run in between.
    hero->weaponType = 45;
    EXPECT_TRUE(hero->attack(foe, 2, 1.0f));
    EXPECT_EQ(foe->state, Entity::kPaused);
    EXPECT_FLOAT_EQ(foe->corpseTimer, 0.0f) << "no corpse";
    EXPECT_EQ(dropped<FXChicken>(foe), 1);
    // Health 6 less 2 leaves 4, so this one survives and stays in the world.
    TestActor* tough = monster({14, 0, 6}, 6);
    EXPECT_TRUE(hero->attack(tough, 2, 1.0f));
    EXPECT_EQ(tough->health, 4) << "a blow short of the health only hurts";
}

// A monster placed by the map, as the loader links them.
class PlacedMonsterTest : public ActorCombatTest {
protected:
    // The actor keeps a pointer into the map's object list, so a test must reserve room for its
    // objects before calling this.
    TestActor* placed(uint8_t id, std::vector<MapCommand> commands) {
        MapObject object;
        object.id = id;
        object.classIndex = 53 - 2;
        // Taken before the append, so the record points at its own commands behind those already
        // stored.
        object.firstCommand = uint16_t(map.data.commands.size());
        object.commandCount = uint8_t(commands.size());
        map.data.commands.insert(map.data.commands.end(), commands.begin(), commands.end());
        map.data.objects.push_back(object);
        TestActor* m = new TestActor(53, Actor::kHostileSide);
        m->mapObject = &map.data.objects.back();
        // Record and actor point at each other before place(), so the link is there when the actor
        // starts.
        m->mapObject->entity = m;
        return place(m, {12, 0, 12});
    }
};

TEST_F(PlacedMonsterTest, PlacedDeadItLiesAtTheEndOfItsFallAndVanishes) {
    // Room for four records keeps their addresses fixed while monsters are added.
    map.data.objects.reserve(4);
    // Set before the monster starts, since its first frame decides whether the kDead command for
    // flag 7 applies.
    map.setFlag(7, true);
    TestActor* m = placed(3, {{MapCommand::kDead, 7, 0}});
    frame();
    EXPECT_EQ(m->health, 0);
    ASSERT_NE(m->model.animation, nullptr);
    EXPECT_STREQ(m->model.animation->name, "Die");
    // Animations run at 30 frames a second, so a fall of 45 frames would end at 1.5 seconds.
    const float lastFrame = float(m->model.animation->frameCount) / 30.0f;
    EXPECT_FLOAT_EQ(m->model.time, lastFrame);
    run(0.5f);
    EXPECT_FLOAT_EQ(m->model.time, lastFrame) << "it never plays the fall";
    // The corpse is still lying there after half a second, and by 1.1 seconds it has vanished.
    run(0.6f);
    EXPECT_EQ(m->state, Entity::kPaused);
}

TEST_F(PlacedMonsterTest, ADeadFlagThatIsNotSetLeavesItAlive) {
    map.data.objects.reserve(4);
    // The same command as for a monster placed dead, but with flag 7 unset it must have no effect.
    TestActor* m = placed(3, {{MapCommand::kDead, 7, 0}});
    m->health = 2;
    frame();
    EXPECT_EQ(m->health, 2);
    EXPECT_STREQ(m->model.animation->name, "Idle");
}

TEST_F(PlacedMonsterTest, StaysDeadByItsMapFlagAndClearsTheMap) {
    map.data.objects.reserve(4);
    // The object id doubles as the number of the map flag that records the death, so id 9 sets
    // flag 9.
    TestActor* m = placed(9, {});
    m->health = 1;
    m->staysDead = true;
    frame();
    // Checked while the monster lives, so that the flag seen later can only come from its death.
    EXPECT_FALSE(map.hasFlag(TileMap::kClearedFlag));
    hero->attack(m, 1, 1.0f);
    EXPECT_TRUE(map.hasFlag(9));
    EXPECT_TRUE(map.hasFlag(TileMap::kClearedFlag)) << "its last monster died";
    // A second record with the same id stands for the map being entered again: the flag overrides
    // the health of 1 given to it.
    TestActor* again = placed(9, {});
    again->health = 1;
    again->staysDead = true;
    frame();
    EXPECT_EQ(again->health, 0) << "a monster that stays dead does not come back";
}

TEST_F(ActorCombatTest, DisengageAllReachesEveryEngagedMonster) {
    std::vector<ScriptedBehaviour*> brains;
    for (int i = 0; i < 3; ++i) {
        TestActor* m = monster({float(4 + 4 * i), 0, 20});
        brains.push_back(new ScriptedBehaviour(m));
        m->pushBehaviour(brains.back(), true);
        // Engaged twice on purpose: a repeated entry must not count again, nor make the behaviour
        // hear the disengage twice.
        engage(m);
        engage(m);
    }
    // The behaviours become current in this frame; before it there would be nobody to receive the
    // disengage.
    frame();
    EXPECT_EQ(engagedCount(), 3u);
    disengageAll();
    EXPECT_EQ(engagedCount(), 0u);
    for (ScriptedBehaviour* b : brains) EXPECT_EQ(b->disengages, 1);
}

TEST_F(ActorCombatTest, TheEngagedListCountsTheLivingAndForgetsTheDeleted) {
    TestActor* a = monster({4, 0, 20});
    TestActor* b = monster({8, 0, 20});
    TestActor* c = monster({12, 0, 20});
    for (TestActor* m : {a, b, c}) engage(m);
    // The dead monster is still in the world but is no longer counted, so three become two.
    c->die();
    EXPECT_EQ(engagedCount(), 2u) << "the dead do not count";
    // Deleting a monster must also take it off the list, or later calls would follow a pointer to
    // freed memory.
    destroy(b);
    EXPECT_EQ(engagedCount(), 1u);
    // Runs with one living and one dead monster in the world, after a third was deleted, and must
    // still leave the count at zero.
    disengageAll();
    EXPECT_EQ(engagedCount(), 0u);
}

}  // namespace
