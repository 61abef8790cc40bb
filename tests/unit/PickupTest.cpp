// Pickups: their look as carried weapons, their flags, sets and fanfares, and what stays
// taken when a map is loaded again.
#include "core/NameHash.h"
#include "flow/Progress.h"
#include "flow/ProgressKeys.h"
#include "pickups/PickupCollectable.h"
#include "pickups/PickupCooler.h"
#include "pickups/PickupDragonCoin.h"
#include "pickups/PickupKey.h"
#include "pickups/PickupSword.h"
#include "pickups/PickupSwordFire.h"
#include "support/PropWorld.h"
#include <string>
#include <vector>

namespace {

// Puts pickups on map objects and checks when they show, what collecting them plays and what stays
// taken. named() builds a pickup on a fresh object, and again() destroys it and builds another on
// the same object, so anything remembered must come from the object, the map flags or the
// progress. Collecting is watched through the static startCollectSequence hook, whose steps
// texts() turns into strings that can be compared.
class PickupTest : public PropWorld {
protected:
    // The hook is static and a test may give it a lambda holding references to its own locals, so
    // it is emptied before the next test could call it.
    void TearDown() override {
        PickupCollectable::startCollectSequence = nullptr;
        PropWorld::TearDown();
    }
    // A pickup of an object with that name.
    template <class T>
    T* named(const char* name, uint8_t id, uint16_t flag = 0) {
        T* e = new T();
        // The id also picks the column, 3 + id % 10: ids 21, 22 and 23 land in columns 4, 5 and 6,
        // so pieces made together do not overlap.
        MapObject& o = object(e->classId, 3 + id % 10, 3, id, flag);
        o.name = MapName(name);
        o.nameKey = nameHash(name);
        // Object and pickup are linked both ways before place(), so name, id and flag can be read
        // from the very first frame.
        e->mapObject = &o;
        o.entity = e;
        place(e, cell(o.x, o.y));
        frame();
        return e;
    }
    // The same object once more, as on a map loaded again.
    template <class T>
    T* again(T* pickup) {
        // The object is fetched first, because the pickup must not be read after destroy(). The
        // object itself lives on in the map data.
        MapObject* o = pickup->mapObject;
        destroy(pickup);
        T* e = new T();
        e->mapObject = o;
        o->entity = e;
        place(e, cell(o->x, o->y));
        frame();
        return e;
    }
    // Running is not enough: a pickup waiting for its flag has its collider off and so does not
    // count as present.
    static bool present(const Entity* e) { return isRunning(e) && e->collider && e->collider->kind == Collider::kSensor; }
    // Heart steps get a "+heart " prefix so that a test can tell them from a plain line with the
    // same words.
    static std::vector<std::string> texts(const std::vector<CollectStep>& steps) {
        std::vector<std::string> out;
        for (const CollectStep& s : steps) {
            switch (s.kind) {
                case CollectStep::kSay: out.push_back(s.text.str("")); break;
                case CollectStep::kGiveHeart: out.push_back(std::string("+heart ") + s.text.str("")); break;
                case CollectStep::kRefillHeart: out.push_back("refill"); break;
                case CollectStep::kShowLetters: out.push_back("letters"); break;
                case CollectStep::kFlashLetters: out.push_back("flash"); break;
            }
        }
        return out;
    }
};

TEST_F(PickupTest, ACollectableNameGivesItsSetAndPiece) {
    struct Case {
        const char* name;
        const char* set;
        int index, size;
    };
    // The odd names show the parsing rules: case and the underscore are dropped, "1234" yields
    // only 12, and "triangles" is cut to seven letters and gets no index. A set that is neither
    // "puzzle" nor "letter" has size 3.
    const Case cases[] = {{"puzzle3", "puzzle", 3, 8}, {"Letter2", "letter", 2, 4}, {"tri1", "tri", 1, 3},
                          {"Puz_zle7", "puzzle", 7, 8}, {"puzzle1234", "puzzle", 12, 8}, {"triangles9", "triangl", 0, 3}};
    for (const Case& c : cases) {
        PickupCollectable* piece = named<PickupCollectable>(c.name, 20);
        EXPECT_STREQ(piece->setName, c.set) << c.name;
        EXPECT_EQ(piece->setIndex, c.index) << c.name;
        EXPECT_EQ(piece->setSize, c.size) << c.name;
        destroy(piece);
        // Every case reuses id 20 and so the same cell. The piece goes first, since its mapObject
        // points into this list.
        map.data.objects.clear();
    }
}

TEST_F(PickupTest, TheFanfareCountsTheSet) {
    struct Case {
        const char* name;
        uint8_t found;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"tri3", 3,
         {"You now wield the Triangle of Sick Kickflips.", "refill",
          "The force of the three Triangles combine to grant you an extra life.", "+heart You gained an extra heart!"}},
        {"tri1", 1, {"You now wield the Triangle of Strength.", "refill", "2 more remain..."}},
        {"letter2", 2, {"letters", "refill", "???"}},
        {"letter4", 4, {"letters", "refill", "flash", "+heart You gained an extra heart!"}},
        {"puzzle5", 6, {"You got a bio-gem.", "2 more remain..."}},
        {"puzzle1", 7, {"You have picked up yet another piece of shit.", "One more remains..."}},
        {"puzzle8", 8, {"You have picked up yet another piece of shit.", "You have all the shit!",
                        "+heart You gained an extra heart!"}},
    };
    for (const Case& c : cases) {
        // This piece has no map object and is never placed, so its name is parsed directly and its
        // set size filled in by hand.
        PickupCollectable piece;
        piece.parseName(c.name);
        piece.setSize = std::string(piece.setName) == "puzzle" ? 8 : std::string(piece.setName) == "letter" ? 4 : 3;
        EXPECT_EQ(texts(piece.collectSteps(c.found)), c.expected) << c.name;
    }
}

TEST_F(PickupTest, ACollectedPieceStaysTakenAndCompletesItsSet) {
    std::vector<std::string> played;
    // Each collect overwrites the list, so played.back() is the last step of the latest fanfare.
    PickupCollectable::startCollectSequence = [&](std::vector<CollectStep> steps, Actor*) { played = texts(steps); };
    TestActor* hero = actorAt(cell(12, 12));
    PickupCollectable* pieces[3] = {named<PickupCollectable>("tri1", 21), named<PickupCollectable>("tri2", 22),
                                    named<PickupCollectable>("tri3", 23)};
    pieces[0]->collect(hero);
    pieces[1]->collect(hero);
    EXPECT_EQ(played.back(), "One more remains...");
    // Two of three pieces must not raise the flag for the whole set; the third one does, next to
    // its own.
    EXPECT_FALSE(progress().hasFlag(collectableKey("tri", kAllCollected)));
    pieces[2]->collect(hero);
    EXPECT_EQ(played.back(), "+heart You gained an extra heart!");
    EXPECT_TRUE(progress().hasFlag(collectableKey("tri", 3)));
    EXPECT_TRUE(progress().hasFlag(collectableKey("tri", kAllCollected)));
    frame();
    EXPECT_FALSE(isRunning(pieces[2])) << "taken away";

    // Emptied so that a second fanfare for the same piece could not go unnoticed.
    played.clear();
    pieces[2]->collect(hero);
    EXPECT_TRUE(played.empty()) << "a piece is collected once";

    PickupCollectable* back = again(pieces[2]);
    frame();
    EXPECT_TRUE(back->isGone());
    EXPECT_FALSE(present(back)) << "not there when the map comes back";
}

TEST_F(PickupTest, ACoinOrAnEskyTakenBeforeNeverShows) {
    PickupDragonCoin* coin = named<PickupDragonCoin>("dragon3", 30);
    PickupCooler* esky = named<PickupCooler>("cooler2", 31);
    EXPECT_TRUE(present(coin));
    EXPECT_TRUE(present(esky));
    // These flags are keyed by the object's own name, which is why again() finds them set.
    progress().setFlag("dragon3", true);
    progress().setFlag("cooler2", true);
    EXPECT_FALSE(present(again(coin)));
    EXPECT_FALSE(present(again(esky)));

    // With the taken flag cleared and a new name used below, only the cooler level is left as a
    // reason to hide the esky.
    progress().setFlag("cooler2", false);
    progress().inventory[Progress::kCoolerLevelByte] = Progress::kMaxCoolerLevel;
    ASSERT_GE(coolerCapacity(Progress::kMaxCoolerLevel), kFullCoolerCapacity);
    EXPECT_FALSE(present(named<PickupCooler>("cooler5", 32))) << "the esky is as big as they get";
}

TEST_F(PickupTest, APickupWaitsForItsFlag) {
    PickupKey* key = named<PickupKey>("key", 40, 60);
    EXPECT_FALSE(key->isShown());
    EXPECT_EQ(key->collider->kind, Collider::kOff) << "it cannot be touched";
    // The key has id 40 but waits for flag 60, the last argument of named().
    map.setFlag(60, true);
    frame();
    EXPECT_TRUE(key->isShown());
    EXPECT_TRUE(present(key));
}

TEST_F(PickupTest, PickupsSpinAndBobAboveTheirSpot) {
    PickupSword* sword = named<PickupSword>("sword", 41);
    // Both start beyond any real offset, so the first frame replaces them. Heights are measured
    // from spawnPosition: 0.3 to 0.7 is a bob of 0.2 either way around 0.5.
    float low = 1e9f, high = -1e9f;
    quat first = sword->rotation;
    for (int i = 0; i < 400; ++i) {
        frame();
        low = std::min(low, sword->position.y - sword->spawnPosition.y);
        high = std::max(high, sword->position.y - sword->spawnPosition.y);
    }
    EXPECT_NEAR(low, 0.3f, 0.02f);
    EXPECT_NEAR(high, 0.7f, 0.02f);
    // A quaternion and its negative are the same rotation, hence the absolute value; a result of 1
    // would mean no turn at all.
    EXPECT_LT(std::fabs(glm::dot(first, sword->rotation)), 0.9999f) << "it turned";
}

TEST_F(PickupTest, WeaponsComeBackUnlessTheirMapFlagSaysTaken) {
    PickupSword* sword = named<PickupSword>("sword", 42);
    PickupKey* key = named<PickupKey>("key", 43);
    // Taking a weapon only pauses its pickup: the map itself does not remember it.
    sword->setActive(false);
    sword = again(sword);
    EXPECT_TRUE(present(sword)) << "a weapon lies where it was when the map comes back";
    // Plain pickups record their id as a map flag when taken.
    map.setFlag(43, true);
    EXPECT_FALSE(present(again(key)));
}

TEST_F(PickupTest, WeaponsAreTheModelsActorsCarry) {
    TestActor* hero = actorAt(cell(6, 6));
    frame();
    // Each weapon type is also the class id of the pickup that serves as its model.
    for (uint32_t type : {42u, 43u, 44u, 45u, 46u, 47u, 48u, 49u}) {
        hero->setWeapon(type);
        ASSERT_NE(hero->weapon, nullptr) << type;
        EXPECT_EQ(hero->weapon->classId, int32_t(type));
        EXPECT_EQ(hero->weaponType, type);
        const auto* held = static_cast<const Pickup*>(hero->weapon.get());
        EXPECT_TRUE(held->model.loaded) << "its model loads without a scene or a map: " << type;
        EXPECT_FALSE(held->isGone());
    }
    hero->setWeapon(0);
    EXPECT_EQ(hero->weapon, nullptr);
}

}  // namespace
