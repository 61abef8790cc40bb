// The monsters and townsfolk as maps place them: each made by the entity factory from
// its class number, with a player stand-in (a plain actor) to fight or greet.
#include "actors/EngagedList.h"
#include "behaviours/AITargetingBehaviour.h"
#include "behaviours/FacingBehaviour.h"
#include "behaviours/FleeBehaviour.h"
#include "core/NameHash.h"
#include "flow/Progress.h"
#include "monsters/ActorBird.h"
#include "monsters/ActorChookBomb.h"
#include "npcs/NPCActor.h"
#include "npcs/NPCTimsmith.h"
#include "npcs/NPCTownee.h"
#include "objects/EffectPool.h"
#include "objects/FXChicken.h"
#include "objects/FXExplosion.h"
#include "scene/Collider.h"
#include "sequences/SequenceHooks.h"
#include "support/ActorWorld.h"
#include "world/MapCommand.h"
#include "world/MapEntityFactory.h"
#include "world/MapObject.h"
#include <set>
#include <string>
#include <typeinfo>

namespace {

// Fixture for single encounters on flat ground. The hero stands at (30, 0, 30) with six health,
// away from where the tests spawn; a test that needs a fight moves him closer. Time passes only
// through frame, run and runUntil, and spawn also takes one frame.
class MonstersTest : public ActorWorld {
protected:
    void SetUp() override {
        ActorWorld::SetUp();
        paintFlat(32);
        // Placed entities point into this list; it must never move.
        map.data.objects.reserve(64);
        hero = actorAt({30, 0, 30});
        hero->health = hero->maxHealth = 6;
        // The stand-in is touched as the player is: every fighter leaves the fight.
        auto* standIn = new ScriptedBehaviour(hero);
        // The lambda keeps the last contact count in `seen`, so it ends the fight once when the
        // count rises and not on every frame of a lasting count.
        standIn->onUpdate = [seen = 0](ScriptedBehaviour& b) mutable {
            if (b.contacts > seen) disengageAll();
            seen = b.contacts;
        };
        hero->pushBehaviour(standIn, true);
    }
    void TearDown() override {
        ActorWorld::TearDown();
        sequenceHooks() = savedHooks;
    }
    // An object of the class at `at` with its commands, made by the factory and started.
    Actor* spawn(int32_t classNumber, vec3 at, const char* name = nullptr, std::vector<MapCommand> commands = {}) {
        MapObject object;
        // The map stores the class number less 2, so class 50 becomes index 48.
        object.classIndex = uint8_t(classNumber - 2);
        // Ids follow the list position and start at 1. An object that a test adds by hand needs an
        // id outside this run.
        object.id = uint8_t(map.data.objects.size() + 1);
        // Map cells are 2 units wide: x = 6 becomes cell 3, and a fraction of a cell is dropped.
        // The height is not stored here and reaches the entity only through place.
        object.x = int16_t(at.x / 2);
        object.y = int16_t(at.z / 2);
        object.name.set(name);
        object.nameKey = name ? nameHash(name) : 0;
        // Taken before the insert below, while the size is still the index of the first new
        // command.
        object.firstCommand = uint16_t(map.data.commands.size());
        object.commandCount = uint8_t(commands.size());
        map.data.commands.insert(map.data.commands.end(), commands.begin(), commands.end());
        map.data.objects.push_back(object);
        MapEntityFactory factory;
        MapEntity* e = factory.create(object.classIndex);
        if (!e) return nullptr;
        // Map object and entity point at each other. The pointer into the list holds only while
        // fewer objects are added than were reserved in SetUp.
        e->mapObject = &map.data.objects.back();
        e->mapObject->entity = e;
        place(e, at);
        // One frame starts the entity, so its behaviours can be inspected as soon as spawn
        // returns.
        frame();
        // An unchecked cast: spawn may be used only for classes whose entity is an Actor.
        return static_cast<Actor*>(e);
    }
    // The actor's current behaviour if it is a targeting one, otherwise null; an actor without a
    // behaviour gives null too.
    static AITargetingBehaviour* brainOf(const Actor* a) {
        return dynamic_cast<AITargetingBehaviour*>(a->behaviour() ? a->behaviour() : nullptr);
    }
    // Class name of a behaviour, or "-" for none. GCC and Clang put the length before the name, as
    // in "13RoamBehaviour", so the leading digits are dropped.
    static std::string kind(const ActorBehaviour* b) {
        if (!b) return "-";
        std::string name = typeid(*b).name();
        size_t at = name.find_first_not_of("0123456789");
        return at == std::string::npos ? name : name.substr(at);
    }
    // Runs frames until `done` or `seconds` pass; whether it happened.
    template <class F>
    bool runUntil(float seconds, F done) {
        for (float t = 0.0f; t < seconds; t += kDt) {
            if (done()) return true;
            frame();
        }
        // The condition is tested before each frame and once more here, so that a change made by
        // the last frame counts.
        return done();
    }
    int chickensFrom(const Entity* source) const {
        int n = 0;
        // A failed cast gives null and ends the condition early, so each effect adds 0 or 1.
        for (FXEntity* fx : EffectPool::get().effects) n += dynamic_cast<FXChicken*>(fx) && fx->source() == source;
        return n;
    }

    TestActor* hero = nullptr;
    // Copied when the fixture is built, before a test can replace a hook.
    SequenceHooks savedHooks = sequenceHooks();
};

// Expected body and mind of one class. A null `idle` means that the actor has no targeting
// behaviour at all, while "-" means that it has one with that slot empty.
struct ClassCase {
    int32_t number;
    uint8_t side;
    uint8_t health;  // at the Intended difficulty
    float walkSpeed;
    uint8_t contactDamage;
    float radius;
    const char* idle;
    const char* attack;
    const char* alert;
    const char* reaction;
};

TEST_F(MonstersTest, EachClassIsMadeFromItsNumberWithItsBodyAndMind) {
    const ClassCase cases[] = {
        {50, 4, 4, 3, 1, 0.3f, "RoamBehaviour", "AIAttackChargeBehaviour", "AIJumpBehaviour", "FlankBehaviour"},
        {51, 4, 6, 3, 1, 0.3f, "RoamBehaviour", "AIAttackChargeBehaviour", "AIJumpBehaviour", "FlankBehaviour"},
        {52, 4, 16, 3, 1, 0.3f, "RoamBehaviour", "AIAttackChargeBehaviour", "AIJumpBehaviour", "FlankBehaviour"},
        {57, 4, 1, 3, 1, 0.3f, "RoamBehaviour", "AIAttackChargeBehaviour", "AIJumpBehaviour", "FlankBehaviour"},
        {62, 4, 4, 2, 1, 0.3f, "RoamBehaviour", "AIAttackChargeBehaviour", "AIJumpBehaviour", "FlankBehaviour"},
        {53, 4, 24, 3, 2, 0.4f, "ChaseBehaviour", "AIAttackStrikeBehaviour", "AIPlayAnimBehaviour", "FlankBehaviour"},
        {54, 4, 4, 9, 1, 0.25f, "RoamBehaviour", "AIAttackChargeBehaviour", "-", "-"},
        {55, 4, 24, 3, 1, 0.4f, "ChaseBehaviour", "AIAttackStrikeBehaviour", "-", "-"},
        {61, 4, 1, 3, 1, 0.6f, nullptr, nullptr, nullptr, nullptr},
        {56, 4, 1, 5, 1, 0.25f, nullptr, nullptr, nullptr, nullptr},
        {26, 2, 1, 6, 0, 0.5f, nullptr, nullptr, nullptr, nullptr},
        {27, 2, 1, 6, 0, 0.5f, nullptr, nullptr, nullptr, nullptr},
        {28, 2, 1, 6, 0, 0.5f, nullptr, nullptr, nullptr, nullptr},
        {29, 2, 1, 6, 0, 0.5f, nullptr, nullptr, nullptr, nullptr},
        {30, 2, 1, 6, 0, 0.5f, nullptr, nullptr, nullptr, nullptr},
        {31, 4, 1, 6, 0, 0.8f, nullptr, nullptr, nullptr, nullptr},
    };
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(mapClassName(c.number));
        // The cases share one spot, so each actor is destroyed before the next one is made.
        Actor* a = spawn(c.number, {6, 0, 6});
        ASSERT_TRUE(a);
        EXPECT_EQ(a->classId, c.number);
        EXPECT_EQ(a->categoryMask, c.side);
        EXPECT_EQ(a->health, c.health);
        EXPECT_EQ(a->walkSpeed, c.walkSpeed);
        EXPECT_EQ(a->contactDamage, c.contactDamage);
        EXPECT_FLOAT_EQ(a->radius, c.radius);
        EXPECT_NE(a->model.loaded, 0) << "its model is forged and loads";
        EXPECT_NE(a->anim(Actor::kIdle), nullptr);
        AITargetingBehaviour* brain = brainOf(a);
        if (!c.idle) {
            EXPECT_EQ(brain, nullptr);
        } else {
            // The slots below are read through this pointer, so the test stops here when it is
            // null.
            ASSERT_TRUE(brain);
            EXPECT_EQ(kind(brain->sub(AITargetingBehaviour::kIdleSlot)), c.idle);
            EXPECT_EQ(kind(brain->sub(AITargetingBehaviour::kAttackSlot)), c.attack);
            EXPECT_EQ(kind(brain->sub(AITargetingBehaviour::kAlertSlot)), c.alert);
            EXPECT_EQ(kind(brain->sub(AITargetingBehaviour::kReactionSlot)), c.reaction);
        }
        destroy(a);
    }
}

TEST_F(MonstersTest, TheOgreAndTheWizardCarryTheirWeapons) {
    EXPECT_EQ(spawn(53, {6, 0, 6})->weaponType, 44u);
    EXPECT_EQ(spawn(55, {12, 0, 6})->weaponType, 47u);
    // Set before the spawn it is meant for: the same class has contact damage 2 in the table above
    // and gets 3 when made at this difficulty.
    progress().setDifficulty(Progress::kBrutal);
    EXPECT_EQ(spawn(53, {18, 0, 6})->contactDamage, 3);
}

// `lands` is the expected return value of attack; `dies` says whether the health reaches 0.
struct HitCase {
    int32_t number;
    uint32_t weapon;
    bool lands;
    bool dies;
};

TEST_F(MonstersTest, OnlyTheRightWeaponsHurt) {
    // Each strike has strength 1. Class 55 starts with 24 health and still dies from one strike
    // with weapon 45, while 42, 43 and 44 are refused and take nothing. Class 31 likewise refuses
    // 43 and falls to 48. Weapon 0 is enough for class 57, which has one health.
    const HitCase cases[] = {
        {50, 43, true, false}, {53, 44, true, false}, {55, 43, false, false}, {55, 44, false, false},
        {55, 42, false, false}, {55, 45, true, true},   {31, 43, false, false}, {31, 48, true, true},
        {57, 0, true, true},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(std::string(mapClassName(c.number)) + " struck with " + std::to_string(c.weapon));
        Actor* m = spawn(c.number, {6, 0, 6});
        uint8_t before = m->health;
        hero->weaponType = c.weapon;
        EXPECT_EQ(hero->attack(m, 1, 1.0f), c.lands);
        EXPECT_EQ(m->health == 0, c.dies);
        if (c.lands && !c.dies) {
            EXPECT_EQ(m->health, before - 1);
        }
        if (!c.lands) {
            EXPECT_EQ(m->health, before);
        }
        destroy(m);
        // The effect pool is shared by the whole program, so effects of this case would still be
        // there in the next.
        EffectPool::get().withdrawAll();
    }
}

TEST_F(MonstersTest, EveryMonsterDiesVanishesAndLeavesChicken) {
    for (int32_t number : {50, 51, 52, 53, 54, 55, 56, 57, 61, 62}) {
        SCOPED_TRACE(mapClassName(number));
        Actor* m = spawn(number, {6, 0, 6});
        // Class 55 refuses 43, as the test above shows, so it gets the weapon that can hurt it.
        hero->weaponType = number == 55 ? 45 : 43;
        // 255 is far above the health of these classes, and the health has to stop at 0 instead of
        // wrapping round.
        EXPECT_TRUE(hero->attack(m, 255, 1.0f));
        EXPECT_EQ(m->health, 0);
        run(1.5f);
        EXPECT_FALSE(isDrawable(m)) << "gone from the map";
        // Effects are matched by the pointer to their source, so they are counted before the actor
        // is destroyed.
        EXPECT_GE(chickensFrom(m), 1);
        destroy(m);
        EffectPool::get().withdrawAll();
    }
}

TEST_F(MonstersTest, ThreeChickensAroundThePlayerTakeTurns) {
    // Puts the hero about five units from each chicken.
    hero->position = vec3(16, 0, 20);
    Actor* chooks[] = {spawn(50, {13, 0, 16}), spawn(50, {16, 0, 15}), spawn(50, {19, 0, 16})};
    std::set<Actor*> attackers;
    // Twelve seconds at 60 frames a second, long enough for the turn to pass on. It passes when a
    // chicken touches the hero, whose behaviour then ends the fight.
    for (int i = 0; i < 60 * 12; ++i) {
        frame();
        int fighting = 0;
        for (Actor* c : chooks) {
            uint8_t mode = brainOf(c)->mode;
            // Alert already counts as fighting, since a chicken in that mode has taken the turn.
            if (mode == AITargetingBehaviour::kAlert || mode == AITargetingBehaviour::kAttack) {
                ++fighting;
                attackers.insert(c);
            }
        }
        ASSERT_LE(fighting, 1) << "two chickens attack at once at frame " << i;
        EXPECT_LE(engagedCount(), 1u);
    }
    // Without this check, one chicken that attacked all the time would pass the test.
    EXPECT_GE(attackers.size(), 2u) << "each waits for its turn, and turns come";
}

TEST_F(MonstersTest, ADisengagedChickenChillsAndReactsInTurn) {
    hero->position = vec3(16, 0, 20);
    Actor* chook = spawn(50, {16, 0, 15});
    AITargetingBehaviour* brain = brainOf(chook);
    std::vector<int> after;
    for (int round = 0; round < 4; ++round) {
        // Each round waits for a new attack, because the mode chosen by disengage is what the test
        // records. Over four rounds it alternates between kChill and kHitReaction.
        ASSERT_TRUE(runUntil(8.0f, [&] { return brain->mode == AITargetingBehaviour::kAttack; })) << round;
        chook->disengage();
        after.push_back(brain->mode);
    }
    EXPECT_EQ(after, (std::vector<int>{AITargetingBehaviour::kChill, AITargetingBehaviour::kHitReaction,
                                       AITargetingBehaviour::kChill, AITargetingBehaviour::kHitReaction}));
}

TEST_F(MonstersTest, AMonsterLedPastItsLeashWalksHome) {
    Actor* ogre = spawn(53, {6, 0, 6});
    AITargetingBehaviour* brain = brainOf(ogre);
    brain->leash = 4.0f;
    // Eight units from its spawn point at x = 6, twice the leash.
    ogre->position = vec3(14, 0, 6);
    run(0.1f);
    EXPECT_EQ(brain->mode, AITargetingBehaviour::kReturnHome);
    ASSERT_TRUE(runUntil(4.0f, [&] { return brain->mode == AITargetingBehaviour::kIdle; }));
    // Home is an area and not a point: the ogre may go idle about two units short of its spawn
    // point.
    EXPECT_LE(glm::distance(ogre->position, ogre->spawnPosition), 2.1f);
}

TEST_F(MonstersTest, TheBombChickenBlinksFasterAndExplodes) {
    hero->position = vec3(16, 0, 20);
    auto* bomb = static_cast<ActorChookBomb*>(spawn(57, {16, 0, 15}));
    ASSERT_TRUE(runUntil(8.0f, [&] { return bomb->fuse > 0.0f; })) << "its attack lights the fuse";
    // Moves the hero out of reach once the fuse burns, so that a touch cannot set the bomb off
    // early and the time measured is that of the fuse.
    hero->position = vec3(40, 0, 40);
    std::vector<float> switches;
    bool shown = bomb->flashing;
    float t = 0.0f;
    // The limit of five seconds ends the loop if the bomb never goes off.
    while (bomb->health > 0 && t < 5.0f) {
        frame();
        t += kDt;
        // Notes the time of each change of the flash, so the gaps between entries give the blink
        // rate.
        if (bomb->flashing != shown) switches.push_back(t);
        shown = bomb->flashing;
    }
    EXPECT_NEAR(t, ActorChookBomb::kFuseTime, 0.05f);
    ASSERT_GE(switches.size(), 20u);
    // The gap before the first change is left out, as the flash may already have been running when
    // the measuring began.
    EXPECT_NEAR(switches[2] - switches[1], 0.25f, 0.02f) << "slow at first";
    EXPECT_NEAR(switches[switches.size() - 1] - switches[switches.size() - 2], 0.1f, 0.02f) << "fast at the end";
    EXPECT_EQ(bomb->health, 0);
    EXPECT_EQ(bomb->fuse, -1.0f);
    int blasts = 0;
    // Counts only the blasts that came from this bomb.
    for (FXEntity* fx : EffectPool::get().effects) blasts += dynamic_cast<FXExplosion*>(fx) && fx->source() == bomb;
    EXPECT_EQ(blasts, 1);
}

TEST_F(MonstersTest, ABombChickenStruckOrTouchedExplodesAtOnce) {
    auto* struck = static_cast<ActorChookBomb*>(spawn(57, {6, 0, 6}));
    EXPECT_EQ(brainOf(struck)->mode, AITargetingBehaviour::kIdle);
    // Strength 0 is enough: being struck sets it off, not the loss of health.
    EXPECT_TRUE(hero->attack(struck, 0, 1.0f));
    EXPECT_EQ(struck->health, 0);
    auto* touched = static_cast<ActorChookBomb*>(spawn(57, {12, 0, 6}));
    // Calls the contact handler directly, so no movement or collision pass is needed.
    touched->onCollide(hero);
    EXPECT_EQ(touched->health, 0);
    // The health is gone at once, but the removal from view is given a few frames.
    run(0.1f);
    EXPECT_FALSE(isDrawable(touched));
}

TEST_F(MonstersTest, TheBlobTakesWhatIsInTheHandNotHealth) {
    Actor* blob = spawn(62, {6, 0, 6});
    hero->weaponType = 43;
    // The blow reports a hit of strength 1, yet it costs the hero his weapon and leaves all six
    // health.
    EXPECT_TRUE(blob->attack(hero, 1, 1.0f));
    EXPECT_EQ(hero->weaponType, 0u);
    EXPECT_EQ(hero->health, 6);
}

TEST_F(MonstersTest, ABirdDivesAtItsTargetClimbsAwayAndComesHome) {
    hero->position = vec3(16, 0, 20);
    auto* bird = static_cast<ActorBird*>(spawn(61, {16, 3, 6}));
    // A copy of the starting point, to compare with where the bird settles.
    vec3 perch = bird->spawnPosition;
    run(0.5f);
    EXPECT_EQ(bird->birdMode, ActorBird::kPerch) << "no target, no dive";
    bird->setTarget(hero);
    frame();
    EXPECT_EQ(bird->birdMode, ActorBird::kDive);
    EXPECT_EQ(engagedCount(), 1u);
    float closest = 100.0f;
    ASSERT_TRUE(runUntil(6.0f, [&] {
        // The condition also records the smallest distance, because runUntil calls it before each
        // frame.
        closest = std::min(closest, glm::distance(bird->position, hero->position));
        return bird->birdMode == ActorBird::kClimb;
    }));
    EXPECT_LT(closest, 2.0f) << "it came down on the hero";
    // The place in the fight is given up when the climb begins, not when the bird is home.
    EXPECT_EQ(engagedCount(), 0u);
    ASSERT_TRUE(runUntil(6.0f, [&] { return bird->birdMode == ActorBird::kPerch; }));
    // The target is dropped on return, so the next dive needs a new one.
    EXPECT_EQ(bird->getTarget(), nullptr);
    EXPECT_LT(glm::distance(bird->position, perch), 1.0f);
}

TEST_F(MonstersTest, AtMostTwoBirdsDiveAtOnce) {
    hero->position = vec3(16, 0, 24);
    std::vector<ActorBird*> birds;
    // Spawning takes a frame, so the birds get their targets one after another and the last finds
    // the others already under way.
    for (float x : {10.0f, 16.0f, 22.0f}) {
        birds.push_back(static_cast<ActorBird*>(spawn(61, {x, 3, 6})));
        birds.back()->setTarget(hero);
    }
    run(0.2f);
    int diving = 0;
    for (ActorBird* b : birds) diving += b->birdMode == ActorBird::kDive;
    EXPECT_EQ(diving, 2);
    EXPECT_EQ(engagedCount(), 2u);
}

TEST_F(MonstersTest, TownsfolkLooksFollowTheirNames) {
    int body = 0, coat = 0;
    // Without a name the look comes from the number alone.
    NPCTownee::lookNumbers(nullptr, 7, body, coat);
    EXPECT_EQ(body, 2);
    EXPECT_EQ(coat, 1);
    NPCTownee::lookNumbers("Ada", 3, body, coat);  // 2 + 1 + 36 + 33 = 72
    EXPECT_EQ(body, 1);
    EXPECT_EQ(coat, 1);
    Actor* quilby = spawn(26, {6, 0, 6}, "Quilby");
    // The key of a model is the sum of the hashes of its model and animation files, wrapped to 16
    // bits. It shows which files were chosen without a look at the mesh.
    EXPECT_EQ(quilby->model.key, uint16_t(nameHash("models/npc-jb.iqm") + nameHash("models/blacksmith.iqm")));
    Actor* plain = spawn(26, {12, 0, 6}, "Ada");
    // The same name gives body 1 here as in the direct call, hence townee1.
    EXPECT_EQ(plain->model.key, uint16_t(nameHash("models/townee1.iqm") + nameHash("models/blacksmith.iqm")));
}

TEST_F(MonstersTest, InTheChooksdoorModeCommonChickensLookLikeTheDarkLord) {
    // Set before the spawns, since the model is picked when the actor is made.
    progress().setFlag("chooksdoor", true);
    const uint16_t lord = uint16_t(nameHash("models/blacklord.iqm") + nameHash("models/blacksmith.iqm"));
    EXPECT_EQ(spawn(50, {4, 0, 4})->model.key, lord);
    EXPECT_EQ(spawn(51, {8, 0, 4})->model.key, lord);
    // Classes 52 and 57 keep their own models.
    EXPECT_NE(spawn(52, {12, 0, 4})->model.key, lord);
    EXPECT_NE(spawn(57, {16, 0, 4})->model.key, lord);
}

TEST_F(MonstersTest, ATownspersonWithWordsToSayGreetsThePlayer) {
    // Object 1 jumps on to object 2 while flag 5 is unset; object 2 speaks.
    MapObject speaker;
    // Far from the ids that spawn hands out, which are 2 and 3 in this test.
    speaker.id = 40;
    speaker.flag = 9;
    // The kSay below is added as command 0, so this has to come before a spawn that brings
    // commands of its own.
    speaker.firstCommand = 0;
    speaker.commandCount = 1;
    map.data.commands.push_back({MapCommand::kSay, 0, 0});
    map.data.objects.push_back(speaker);
    auto* npc = static_cast<NPCActor*>(spawn(27, {6, 0, 6}, "elder", {{MapCommand::kIfNot, 5, 40}}));
    ASSERT_TRUE(npc->sayObject);
    EXPECT_EQ(npc->sayObject->id, 40);
    EXPECT_EQ(kind(npc->behaviour()), "FacingBehaviour");

    // With the flag set the jump to object 40 is not taken, so the second townsperson finds
    // nothing to say and gets no behaviour. The choice is made at the start, hence a new actor
    // instead of the first one.
    map.setFlag(5, true);
    auto* silent = static_cast<NPCActor*>(spawn(27, {12, 0, 6}, "mute", {{MapCommand::kIfNot, 5, 40}}));
    EXPECT_EQ(silent->sayObject, nullptr);
    EXPECT_EQ(silent->behaviour(), nullptr);
}

TEST_F(MonstersTest, TheTimsmithFleesUnlessHeIsInTheParty) {
    Actor* runaway = spawn(28, {6, 0, 6}, "tim", {{MapCommand::kFlee, 0, 2}});
    EXPECT_EQ(kind(runaway->behaviour()), "FleeBehaviour");
    // Replaced only after the first spawn, so the same class and commands are tried once outside
    // the party and once inside. TearDown restores the hook.
    sequenceHooks().isPartyMember = [](int32_t c) { return c == 28; };
    Actor* member = spawn(28, {12, 0, 6}, "tim", {{MapCommand::kFlee, 0, 2}});
    EXPECT_EQ(member->behaviour(), nullptr);
}

TEST_F(MonstersTest, TheTemptressIsAHostileWallThatStaysBeaten) {
    Actor* siren = spawn(31, {6, 0, 6});
    EXPECT_TRUE(siren->staysDead);
    ASSERT_TRUE(siren->collider);
    EXPECT_EQ(siren->collider->kind, Collider::kSolid);
    EXPECT_EQ(siren->collider->size, vec3(4.0f));
    EXPECT_EQ(siren->collider->weight, 2.0f);
    EXPECT_FALSE(siren->removable);
    // Weapon 48 is the one that lands on this class.
    hero->weaponType = 48;
    EXPECT_TRUE(hero->attack(siren, 255, 1.0f));
    // The defeat is kept as a map flag under the id of the object.
    EXPECT_TRUE(map.hasFlag(siren->mapObject->id));
}

TEST_F(MonstersTest, TownsfolkKeepAboveTheWater) {
    Actor* elder = spawn(27, {6, 0, 6});
    run(0.2f);
    // Spawned at height 0 and lifted to at least 0.3 within the 0.2 seconds.
    EXPECT_GE(elder->position.y, 0.3f);
}

}  // namespace
