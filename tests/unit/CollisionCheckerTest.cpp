/*
 * Runs CollisionChecker passes over small scenes of boxes and looks at who was touched and who was
 * moved. A test adds bodies through the fixture, calls check() on the scene, then reads the
 * contact lists, the recorded onCollide() calls and the positions. Point queries answer from the
 * last pass, so they too need a check() first. Boxes are centred on their entity and sizes are
 * full extents, so a unit box reaches 0.5 to each side.
 */
#include "core/Scene.h"
#include "scene/Collider.h"
#include "scene/CollisionChecker.h"
#include "scene/Entity.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {
class Body : public Entity {
public:
    Body(int32_t kind, vec3 at, vec3 size = vec3(1.0f), float weight = 1.0f) {
        position = at;
        collider = new Collider(this, size, vec3(0.0f));
        collider->kind = kind;
        collider->weight = weight;
    }
    // Keeps the order and number of callbacks, so a test can tell one touch from two.
    void onCollide(Entity* other) override { touched.push_back(other); }
    std::vector<Entity*> touched;
};

class CollisionPass : public ::testing::Test {
protected:
    Body* add(int32_t kind, vec3 at, vec3 size = vec3(1.0f), float weight = 1.0f) {
        bodies.push_back(std::make_unique<Body>(kind, at, size, weight));
        scene.add(bodies.back().get());
        return bodies.back().get();
    }
    // The scene holds plain pointers, so it has to let go of the bodies while they still exist.
    void TearDown() override {
        for (auto& b : bodies) scene.remove(b.get());
    }
    Scene scene;
    CollisionChecker checker;
    std::vector<std::unique_ptr<Body>> bodies;
};
}  // namespace

TEST_F(CollisionPass, SensorsOnlyMeetSolids) {
    Body* s1 = add(Collider::kSensor, vec3(0));
    Body* s2 = add(Collider::kSensor, vec3(0.5f, 0, 0));
    checker.check(scene);
    EXPECT_TRUE(s1->touched.empty());
    EXPECT_TRUE(s2->collider->contacts.empty());
    Body* wall = add(Collider::kSolid, vec3(0.2f, 0, 0));
    checker.check(scene);
    // s1 overlaps s2 as well, yet the wall is its sole contact: a pair of sensors is ignored even
    // when a solid is near.
    EXPECT_EQ(s1->collider->contacts, std::vector<Entity*>{wall});
    EXPECT_EQ(wall->touched.size(), 2u);
    EXPECT_EQ(s1->position, vec3(0));  // sensors never move
}

TEST_F(CollisionPass, WeightsDecideWhoGivesWay) {
    struct Case {
        float moverWeight, solidWeight;
        int32_t solidKind;
        bool moverMoves;
    };
    const Case cases[] = {
        {1, 10000, Collider::kSolid, true},  // lighter mover leaves a heavy door
        {100, 1, Collider::kSolid, false},   // heavier mover stays, solid never moves
        {1, 1, Collider::kSolid, true},
    };
    for (const Case& c : cases) {
        bodies.clear();
        scene.entities.clear();
        // The boxes overlap by 0.5 on x and 0.8 on z, so there is room to push the mover out
        // unless its weight forbids it.
        Body* mover = add(Collider::kMovable, vec3(0.5f, 0, 0.2f), vec3(1), c.moverWeight);
        Body* solid = add(c.solidKind, vec3(0), vec3(1), c.solidWeight);
        checker.check(scene);
        EXPECT_EQ(mover->position != vec3(0.5f, 0, 0.2f), c.moverMoves) << c.moverWeight << " vs " << c.solidWeight;
        EXPECT_EQ(solid->position, vec3(0));
    }
}

// A pair of equal weight is not pushed apart by halves: the body added first makes the whole move,
// here from 0 to 0.6 - 1.0 = -0.4.
TEST_F(CollisionPass, EqualMoversSeparateAlongLeastOverlapUntilTouching) {
    Body* a = add(Collider::kMovable, vec3(0));
    Body* b = add(Collider::kMovable, vec3(0.6f, 0, 0.1f));
    checker.check(scene);
    // Overlap on x is 0.4, on z 0.9: A moves along x until the faces touch; B stays.
    EXPECT_FLOAT_EQ(a->position.x, -0.4f);
    EXPECT_FLOAT_EQ(a->position.z, 0.0f);
    EXPECT_EQ(b->position, vec3(0.6f, 0, 0.1f));
    EXPECT_EQ(a->touched, std::vector<Entity*>{b});
}

// The crate's top is at y = 1 and the mover's underside at 0.7, so the overlap is 0.3 on y against
// 0.6 on x. Lifting is the shortest way out and ends at 1 + 0.5 = 1.5, with x unchanged.
TEST_F(CollisionPass, MoverAboveTopFaceIsLiftedOntoIt) {
    Body* crate = add(Collider::kSolid, vec3(0), vec3(2));
    Body* mover = add(Collider::kMovable, vec3(0.9f, 1.2f, -0.3f), vec3(1));
    checker.check(scene);
    EXPECT_FLOAT_EQ(mover->position.y, 1.5f);
    EXPECT_FLOAT_EQ(mover->position.x, 0.9f);
    EXPECT_EQ(crate->position, vec3(0));
}

TEST_F(CollisionPass, QuarterTurnSwapsExtents) {
    Body* long1 = add(Collider::kSolid, vec3(0), vec3(4, 1, 1));
    long1->rotation = glm::angleAxis(glm::radians(90.0f), vec3(0, 1, 0));
    EXPECT_TRUE(long1->collider->containsPoint(vec3(0, 0, 1.9f)));
    EXPECT_FALSE(long1->collider->containsPoint(vec3(1.9f, 0, 0)));
    // At 45 degrees the box is tested as if it were not turned: its long side still reaches 2
    // units along x. A truly rotated box would not contain (1.9, 0, 0).
    long1->rotation = glm::angleAxis(glm::radians(45.0f), vec3(0, 1, 0));
    EXPECT_TRUE(long1->collider->containsPoint(vec3(1.9f, 0, 0)));
    EXPECT_FALSE(long1->collider->containsPoint(vec3(0, 0, 1.9f)));
}

TEST_F(CollisionPass, PausedAndOffEntitiesTakeNoPart) {
    Body* paused = add(Collider::kSolid, vec3(0));
    Body* off = add(Collider::kOff, vec3(3, 0, 0));
    Body* mover = add(Collider::kMovable, vec3(0.5f, 0, 0));
    add(Collider::kMovable, vec3(3.2f, 0, 0));
    paused->setActive(false);
    checker.check(scene);
    EXPECT_TRUE(mover->touched.empty());
    EXPECT_TRUE(off->touched.empty());
    // Inside the paused body alone, since the mover's box begins at x = 0.
    EXPECT_EQ(checker.entityAtPoint(vec3(-0.2f, 0, 0)), nullptr);
    // The point lies in both the switched-off body and the last mover, and the query passes over
    // the first to find the second.
    EXPECT_EQ(checker.entityAtPoint(vec3(3, 0, 0)), bodies.back().get());
    EXPECT_EQ(checker.entityAtPoint(vec3(0.5f, 0, 0)), mover);
}

// The faces meet exactly at x = 0.5, so an overlap of zero is still a collision.
TEST_F(CollisionPass, TouchingFacesCount) {
    Body* a = add(Collider::kSolid, vec3(0));
    Body* b = add(Collider::kSensor, vec3(1, 0, 0));
    checker.check(scene);
    EXPECT_EQ(a->touched, std::vector<Entity*>{b});
}

// With one entity there is no pair to test, but contacts left from an earlier pass must still go.
TEST_F(CollisionPass, SingleEntityOnlyClearsContacts) {
    Body* a = add(Collider::kSolid, vec3(0));
    a->collider->contacts.push_back(a);
    checker.check(scene);
    EXPECT_TRUE(a->collider->contacts.empty());
    EXPECT_TRUE(a->touched.empty());
}

TEST_F(CollisionPass, NoPassNoPointQueryAndOneCurrentChecker) {
    EXPECT_EQ(collisionChecker(), &checker);
    add(Collider::kSolid, vec3(0));
    // The body is in the scene, but no pass has seen it yet.
    EXPECT_EQ(checker.entityAtPoint(vec3(0)), nullptr);
    {
        CollisionChecker other;
        EXPECT_EQ(collisionChecker(), &other);
    }
    // The newest checker became the current one, and its end leaves none: the fixture's older
    // checker does not return to the role.
    EXPECT_EQ(collisionChecker(), nullptr);
}
