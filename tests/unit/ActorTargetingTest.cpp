// How an actor finds, keeps and reaches its opponents.
#include "support/ActorWorld.h"

namespace {

using ActorTargetingTest = ActorWorld;

// The rows fit a reach of range × cosine of the angle, with height ignored. The point (1.4, 1.4)
// is 1.98 away at a cosine of 0.707: range 3 reaches 2.12 and hits, range 2.5 reaches 1.77 and
// misses, and a minCos of 0.8 rules it out. The actor's own spot counts as reached.
TEST(ActorReach, ShrinksWithTheAngleOffTheForwardDirection) {
    struct Case {
        vec3 point;
        float range, minCos;
        bool reached;
    };
    // The actor stands at the origin looking along +z.
    const Case cases[] = {
        {{0, 0, 2}, 3, 0, true},         {{0, 5, 2}, 3, 0, true},        {{2, 0, 0}, 3, 0, false},
        {{1.4f, 0, 1.4f}, 3, 0, true},   {{1.4f, 0, 1.4f}, 2.5f, 0, false}, {{1.4f, 0, 1.4f}, 3, 0.8f, false},
        {{0, 0, -1}, 3, -1, false},      {{0, 0, 0}, 1, 0, true},
    };
    TestActor actor;
    for (const Case& c : cases)
        EXPECT_EQ(actor.inReach(c.point, c.range, c.minCos), c.reached)
            << c.point.x << "," << c.point.z << " range " << c.range << " cos " << c.minCos;
    // No entity is out of reach even with the widest range and angle.
    EXPECT_FALSE(actor.inReach(nullptr, 100, -1));
}

TEST_F(ActorTargetingTest, EachSideLooksForTheOtherAndOnlyAmongActors) {
    TestActor* hero = actorAt({10, 0, 10});
    TestActor* towny = actorAt({11, 0, 10}, Actor::kTownSide, 26);
    TestActor* near = actorAt({14, 0, 10}, Actor::kHostileSide, 50);
    TestActor* far = actorAt({20, 0, 10}, Actor::kHostileSide, 50);
    frame();
    EXPECT_EQ(hero->findOpponent(), near);
    EXPECT_EQ(towny->findOpponent(), near);
    // The towny is nearer, 9 units against the hero's 10, but a hostile actor looks for the
    // player's side and passes it over.
    EXPECT_EQ(far->findOpponent(), hero);
    // The post is 1 unit from far and carries the player's mask, so it is the nearest match. The
    // search then gives up instead of going on to the hero.
    auto* post = place(new MapEntity(2), vec3(19, 0, 10));
    post->categoryMask = Actor::kPlayerSide;
    frame();
    EXPECT_EQ(far->findOpponent(), nullptr) << "the nearest is no actor";
    // An actor that was not placed in a world finds nobody.
    TestActor outside;
    EXPECT_EQ(outside.findOpponent(), nullptr);
}

TEST_F(ActorTargetingTest, ATargetAgesAndIsForgottenWhenItIsDeleted) {
    TestActor* hunter = actorAt({10, 0, 10}, Actor::kHostileSide, 53);
    TestActor* prey = actorAt({14, 0, 10});
    frame();
    hunter->setTarget(prey);
    // The age starts just above zero, which sets a new target apart from the 0 of having none.
    EXPECT_FLOAT_EQ(hunter->targetTime, 0.01f);
    run(0.5f);
    hunter->setTarget(prey);
    EXPECT_NEAR(hunter->targetTime, 0.51f, 1e-3f) << "the same target keeps its age";
    EXPECT_TRUE(hunter->hasFreshTarget(1.0f, 0));
    // A mask of 0 accepts a target of any side; otherwise the target's side must match.
    EXPECT_TRUE(hunter->hasFreshTarget(1.0f, Actor::kPlayerSide));
    EXPECT_FALSE(hunter->hasFreshTarget(1.0f, Actor::kTownSide));
    EXPECT_FALSE(hunter->hasFreshTarget(0.3f, 0));
    hunter->lastAttacker = prey;
    destroy(prey);
    // Both references read as null at once, before another frame runs. The age is reset only by
    // the next frame.
    EXPECT_EQ(hunter->getTarget(), nullptr);
    EXPECT_EQ(hunter->lastAttacker.get(), nullptr);
    EXPECT_FALSE(hunter->hasFreshTarget(1.0f, 0));
    frame();
    EXPECT_FLOAT_EQ(hunter->targetTime, 0.0f);
}

TEST_F(ActorTargetingTest, FacesTowardsAnEntityAcrossTheGround) {
    TestActor* a = actorAt({10, 0, 10});
    TestActor* b = actorAt({13, 2, 14});
    frame();
    a->faceToward(b);
    // The offset is (3, 2, 4). Without its height it has length 5, which gives 3/5 and 4/5.
    EXPECT_NEAR(a->heading.x, 0.6f, 1e-5f);
    EXPECT_NEAR(a->heading.y, 0.0f, 1e-5f);
    EXPECT_NEAR(a->heading.z, 0.8f, 1e-5f);
    // On the same spot there is no direction to take, and the heading becomes straight up instead
    // of a division by zero.
    b->position = a->position;
    a->faceToward(b);
    EXPECT_EQ(a->heading, vec3(0, 1, 0));
}

}  // namespace
