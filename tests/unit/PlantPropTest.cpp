// Trees and grass: cut by strikes, remembered by their flags, and what falls out of them.
#include "objects/EffectPool.h"
#include "objects/FXChicken.h"
#include "objects/FXHeart.h"
#include "flow/Progress.h"
#include "props/PropEnemyTree.h"
#include "props/PropGrass.h"
#include "props/PropTree.h"
#include "support/PropWorld.h"

namespace {

// Cuts trees and grass with takeHit and counts what falls out by searching the shared effect pool
// for drawable effects whose source is the prop. For a tree, its cell decides whether and what it
// may drop, and the striker's health and the difficulty can turn a heart into a chicken. A cut
// sets the map flag numbered by the prop's id, so a tree spawned later with the same id starts out
// as a stump.
class PlantPropTest : public PropWorld {
protected:
    template <class T>
    int dropped(const Entity* source) const {
        int n = 0;
        for (FXEntity* fx : EffectPool::get().effects)
            if (dynamic_cast<T*>(fx) && isAlive(fx) && isDrawable(fx) && fx->source() == source) ++n;
        return n;
    }
};

TEST_F(PlantPropTest, ACutTreeDropsByItsPlaceAndStaysCut) {
    struct Case {
        int x, z;
        bool hurt;
        uint8_t difficulty;
        int hearts, chickens;
    };
    // The numbers beside the cases fit 99 * x + z: cell (2, 0) gives 198 and cell (1, 1) gives
    // 100.
    const Case cases[] = {
        {2, 0, true, Progress::kIntended, 1, 0},   // 198: divisible by 3 and even
        {2, 0, false, Progress::kIntended, 0, 1},  // the striker is not hurt
        {2, 0, true, Progress::kBrutal, 0, 1},     // no hearts on "Brutal"
        {3, 0, true, Progress::kIntended, 0, 1},   // 297: odd
        {1, 1, true, Progress::kIntended, 0, 0},   // 100: not divisible by 3
    };
    // Counted up before use, so the trees get ids 51 to 55. Three cases share cell (2, 0), and
    // with a shared id the later trees would already be cut.
    uint8_t id = 50;
    for (const Case& c : cases) {
        progress().setDifficulty(c.difficulty);
        TestActor* striker = actorAt(cell(8, 8));
        striker->maxHealth = 6;
        striker->health = c.hurt ? 3 : 6;
        PropTree* tree = spawn<PropTree>(c.x, c.z, ++id);
        EXPECT_FALSE(tree->isCut());
        EXPECT_EQ(tree->collider->kind, Collider::kSolid);
        EXPECT_TRUE(tree->takeHit(striker, 1.0f, 1.0f));
        EXPECT_TRUE(tree->isCut());
        EXPECT_EQ(tree->collider->kind, Collider::kOff);
        EXPECT_TRUE(map.hasFlag(id));
        EXPECT_EQ(dropped<FXHeart>(tree), c.hearts) << c.x << "," << c.z;
        EXPECT_EQ(dropped<FXChicken>(tree), c.chickens) << c.x << "," << c.z;
        EXPECT_FALSE(tree->takeHit(striker, 1.0f, 1.0f)) << "a stump is cut once";
        // Drops are withdrawn while the tree they name as their source still exists, and so that
        // none are left over for the next case.
        EffectPool::get().withdrawAll();
        destroy(tree);
        destroy(striker);
    }
    // Id 51 belonged to the first tree of the table, whose flag is still set.
    PropTree* again = spawn<PropTree>(2, 0, 51);
    EXPECT_TRUE(again->isCut()) << "cut when the map comes back";
    EXPECT_EQ(again->collider->kind, Collider::kOff);
}

TEST_F(PlantPropTest, AStruckTreeShakesAndSettlesBackToItsSway) {
    PropTree* tree = spawn<PropTree>(5, 5, 60);
    run(0.3f);
    tree->playHitSound(vec3(1, 0, 0));
    EXPECT_FLOAT_EQ(tree->hitTimer, 1.0f);
    run(0.3f);
    // The dot product is the cosine of half the angle between the two rotations: below 0.9999
    // means turned by more than about 1.6 degrees, above 0.999 means within about 5.
    float shaken = std::fabs(glm::dot(tree->rotation, tree->baseRotation));
    EXPECT_LT(shaken, 0.9999f);
    // About 0.7 s of the shake is left, so a full second runs past its end and the timer has to
    // stop at exactly 0.
    run(1.0f);
    EXPECT_FLOAT_EQ(tree->hitTimer, 0.0f);
    EXPECT_GT(std::fabs(glm::dot(tree->rotation, tree->baseRotation)), 0.999f) << "back to a gentle sway";
    EXPECT_FALSE(tree->isCut());
}

TEST_F(PlantPropTest, GrassGoesAtAnyStrike) {
    TestActor* striker = actorAt(cell(8, 8));
    PropGrass* grass = spawn<PropGrass>(5, 0, 61);  // 495: divisible by 5
    EXPECT_TRUE(grass->takeHit(striker, 1.0f, 1.0f));
    frame();
    EXPECT_FALSE(isRunning(grass));
    // Either drop will do here, so the two counts are added.
    EXPECT_EQ(dropped<FXHeart>(grass) + dropped<FXChicken>(grass), 1);
    PropGrass* plain = spawn<PropGrass>(1, 1, 62);
    EXPECT_TRUE(plain->takeHit(nullptr, 1.0f, 1.0f)) << "strike effects cut it too";
    EXPECT_EQ(dropped<FXHeart>(plain) + dropped<FXChicken>(plain), 0);
}

TEST_F(PlantPropTest, AnEnemyTreeKeepsABirdThatDiesWithIt) {
    PropEnemyTree* tree = spawn<PropEnemyTree>(5, 5, 63);
    Actor* bird = tree->currentBird();
    ASSERT_NE(bird, nullptr);
    EXPECT_EQ(bird->classId, PropEnemyTree::kBirdClass);
    run(0.5f);
    EXPECT_LT(glm::length(bird->position - tree->perchPoint()), 0.01f) << "it sits in the tree top";
    EXPECT_GT(bird->position.y, tree->position.y + 4.0f);

    TestActor* striker = actorAt(cell(9, 9));
    tree->takeHit(striker, 1.0f, 1.0f);
    // The bird is killed, not removed, so its pointer can still be read.
    EXPECT_EQ(bird->health, 0) << "cutting the tree kills the bird";

    PropEnemyTree* other = spawn<PropEnemyTree>(10, 5, 64);
    // Held as an EntityRef because destroying the tree destroys this bird outright.
    EntityRef<Actor> second = other->currentBird();
    ASSERT_TRUE(second.live());
    destroy(other);
    EXPECT_EQ(second.get(), nullptr) << "the bird goes with its tree";

    // Same id as the first tree, which was cut above.
    PropEnemyTree* stump = spawn<PropEnemyTree>(5, 5, 63);
    EXPECT_EQ(stump->currentBird(), nullptr) << "a cut tree has no bird when the map comes back";
}

}  // namespace
