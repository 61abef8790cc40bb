// Strikes, rolls, blocks and the combo, from real key presses.
#include "objects/EffectPool.h"
#include "objects/FXHeart.h"
#include "objects/FXLove.h"
#include "props/PropCrate.h"
#include "props/PropEnemyTree.h"
#include "support/PlayerWorld.h"

namespace {
// Shared by the tests below: a player that has already lived through two frames, so the first key
// press meets a world in motion, and a way to count the effects that an action leaves in the pool.
class PlayerCombatTest : public PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        frames(2);
    }
    // Counts the pool's effects of type Effect, subclasses included, that are alive and have not
    // gone past kRunning. isAlive() comes first so that a dead entry is never read for its state
    // or type.
    template <class Effect>
    int running() {
        int n = 0;
        for (FXEntity* fx : EffectPool::get().effects)
            if (isAlive(fx) && fx->state <= Entity::kRunning && dynamic_cast<Effect*>(fx)) ++n;
        return n;
    }
};
}  // namespace

TEST_F(PlayerCombatTest, SpaceStrikesAndHoldsOffARollFor0_3Seconds) {
    tap(SDL_SCANCODE_SPACE);
    frames(1);
    EXPECT_EQ(player->controlFactor, 0.3f) << "a strike started";
    // The slack of two and a half frames allows for the countdown already having begun by the time
    // the value is read.
    EXPECT_NEAR(player->actionCooldown, 0.3f, 2.5f * kDt);
    // A direction has to be held for Shift to roll; without one it blocks, as the next test shows.
    press(SDL_SCANCODE_RIGHT);
    // The strike is 9 frames old when the first roll is checked, about 0.15 s, and 21 frames old,
    // about 0.35 s, at the second Shift.
    frames(6);
    tap(SDL_SCANCODE_LSHIFT);
    frames(2);
    EXPECT_EQ(player->rollTimer, 0.0f) << "no roll within 0.3 s of a strike";
    frames(12);
    tap(SDL_SCANCODE_LSHIFT);
    frames(2);
    EXPECT_GT(player->rollTimer, 0.4f) << "a roll once the strike's cooldown is over";
    EXPECT_NEAR(player->actionCooldown, 0.6f, 3.5f * kDt);
    EXPECT_EQ(player->hurtCooldown > 0.3f, true);
    frames(20);
    tap(SDL_SCANCODE_LSHIFT);
    frames(2);
    // A fresh roll would put the timer back above 0.4, as it did above; a value under 0.2 means
    // the first roll is still running out.
    EXPECT_LT(player->rollTimer, 0.2f) << "no second roll within 0.6 s of the first";
    release(SDL_SCANCODE_RIGHT);
}

TEST_F(PlayerCombatTest, ShiftStandingStillBlocks) {
    tap(SDL_SCANCODE_LSHIFT);
    frames(1);
    EXPECT_EQ(player->controlFactor, 0.0f);
    EXPECT_NEAR(player->actionLock, 0.25f, 2.5f * kDt);
    EXPECT_NEAR(player->hurtCooldown, 0.4f, 2.5f * kDt);
    EXPECT_EQ(player->rollTimer, 0.0f);
}

TEST_F(PlayerCombatTest, EightPointsSpacedBy0_2SecondsGiveOneHeart) {
    // Each pass adds one point, so the combo reads 1 to 7 while the sound index runs from 0 to 6.
    for (int i = 1; i <= 7; ++i) {
        player->onKill(1);
        player->onKill(1);  // within the cooldown: not counted
        EXPECT_EQ(player->combo, i);
        EXPECT_EQ(player->comboSounds.current(), i - 1) << "sfx/multi0" << i << ".wav plays";
        // Thirteen frames are about 0.22 s, just past the 0.2 s cooldown, so the next pass counts
        // again.
        frames(13);
    }
    EXPECT_EQ(running<FXHeart>(), 0);
    // The eighth point turns into the heart and puts the combo back to zero.
    player->onKill(1);
    EXPECT_EQ(player->combo, 0);
    EXPECT_EQ(running<FXHeart>(), 1);
}

TEST_F(PlayerCombatTest, WearingTheDressAStrikeIsAPoseWithLove) {
    player->setWeapon(Player::kDress);
    EXPECT_EQ(player->weaponType, Player::kDress);
    // The dress has a weapon type but no weapon object, so a null weapon alone does not mean empty
    // hands.
    EXPECT_EQ(player->weapon, nullptr);
    tap(SDL_SCANCODE_SPACE);
    frames(1);
    EXPECT_NEAR(player->actionLock, 1.0f, 2.5f * kDt);
    EXPECT_EQ(player->controlFactor, 0.0f);
    EXPECT_EQ(running<FXLove>(), 1);
    EXPECT_EQ(player->strikeEffectDelay, 0.0f) << "no blow is struck";
}

TEST_F(PlayerCombatTest, MonsterContactHurtsAndABlobTakesTheSword) {
    // It starts three units away so that the sword is in hand before the two touch.
    TestActor* blob = actorAt(player->position + vec3(3.0f, 0.0f, 0.0f), Actor::kHostileSide, 62);
    blob->contactDamage = 1;
    blob->health = 5;
    player->carry(new MapEntity(43), 43);
    frames(1);
    blob->position = player->position + vec3(0.6f, 0.0f, 0.0f);
    frames(2);
    EXPECT_EQ(player->health, 7);
    EXPECT_EQ(player->weapon, nullptr) << "the blob took the sword";
    EXPECT_EQ(player->weaponType, 0u);
}

// The axe fells any tree, an enemy tree with its bird as well; a sword does not cut wood.
TEST_F(PlayerCombatTest, TheAxeFellsPlainAndEnemyTreesAlike) {
    struct Case {
        const char* what;
        bool enemy;
        uint32_t weapon;
        bool cut;
    };
    const Case cases[] = {
        {"axe, tree", false, Player::kAxe, true},
        {"axe, enemy tree", true, Player::kAxe, true},
        {"sword, tree", false, Player::kSword, false},
    };
    // Each tree keeps a pointer to its record, so a push_back that reallocated the list would
    // leave earlier trees pointing at freed memory.
    map.data.objects.reserve(std::size(cases));
    uint8_t id = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapObject record;
        record.kind = MapObject::kModel;
        record.id = ++id;
        // The ids 41, 42 and 43 give columns 9, 10 and 11, so the trees do not share a cell.
        record.x = int16_t(id % 16);
        record.y = 2;
        map.data.objects.push_back(record);
        PropTree* tree = c.enemy ? new PropEnemyTree() : new PropTree();
        tree->mapObject = &map.data.objects.back();
        map.data.objects.back().entity = tree;
        place(tree, map.cellPoint(record.x, record.y, 0.5f, 0.5f));
        frames(30);
        player->setWeapon(c.weapon);
        // The blow is dealt directly, so the player need not walk to the tree.
        player->attack(tree, 1, 1.0f);
        EXPECT_EQ(tree->isCut(), c.cut);
        if (auto* enemy = dynamic_cast<PropEnemyTree*>(tree)) {
            ASSERT_NE(enemy->currentBird(), nullptr);
            EXPECT_EQ(enemy->currentBird()->health, 0) << "its bird fell with it";
        }
    }
}

// A crate struck with the fire sword burns away for good: its map record forgets it and
// the crate itself is deleted, not left over when the map goes.
TEST_F(PlayerCombatTest, TheFireSwordBurnsACrateAwayForGood) {
    MapObject record;
    record.id = 40;
    map.data.objects.push_back(record);
    auto* crate = new PropCrate();
    crate->map = &map;
    // The record and the crate point at each other; burning has to clear the record's side, which
    // is checked at the end.
    crate->mapObject = &map.data.objects.back();
    map.data.objects.back().entity = crate;
    crate->position = player->position + vec3(1.5f, 0.0f, 0.0f);
    scene.add(crate);  // not the world's to delete: burning does
    // The flag is shared, so it can still be read after the crate is gone, when the crate pointer
    // itself must not be used.
    std::shared_ptr<bool> alive = crate->aliveFlag();
    frames(30);
    player->setWeapon(Player::kFireSword);
    // Two frames of walking turn the player east, towards the crate 1.5 units away.
    hold(SDL_SCANCODE_RIGHT, 2);
    tap(SDL_SCANCODE_SPACE);
    frames(30);
    EXPECT_FALSE(*alive) << "the burnt crate is deleted";
    EXPECT_EQ(map.data.objects.back().entity, nullptr);
    if (*alive) crate->destroy();
}
