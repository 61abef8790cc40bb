/*
 * Checks the collision pass that CollisionChecker runs over the entities of a Scene. The first
 * tests place a few boxes by hand, run check() and read the outcome from positions, contact lists
 * and the callbacks each body recorded. The last one builds random crowds whose bodies move,
 * switch off or destroy one another during the pass, and compares every result with a plain loop
 * over all pairs. Both halves depend on order: who meets whom first decides who is pushed and
 * which later contacts still happen.
 */
#include "core/Scene.h"
#include "scene/Collider.h"
#include "scene/CollisionChecker.h"
#include "scene/Entity.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <random>
#include <vector>

namespace {
// Records its contacts in the order the callbacks arrive. Its box is centred on the position, so a
// body of size 1 at x = 0.5 spans 0 to 1.
class Body : public Entity {
public:
    Body(int32_t kind, vec3 at, vec3 size = vec3(1.0f), float weight = 1.0f) {
        position = at;
        collider = new Collider(this, size, vec3(0.0f));
        collider->kind = kind;
        collider->weight = weight;
    }
    void onCollide(Entity* other) override { touched.push_back(other); }
    std::vector<Entity*> touched;
};

class CollisionPass : public ::testing::Test {
protected:
    // The fixture owns the body and the scene holds just a plain pointer to it. Bodies enter the
    // scene in the order they are added, which is also the order in which the pass takes them.
    Body* add(int32_t kind, vec3 at, vec3 size = vec3(1.0f), float weight = 1.0f) {
        bodies.push_back(std::make_unique<Body>(kind, at, size, weight));
        scene.add(bodies.back().get());
        return bodies.back().get();
    }
    // The members are destroyed in reverse order, the bodies before the scene, so they are taken
    // out of the scene while both still exist.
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
    // The wall overlaps both sensors and is told of each. The sensors still overlap one another,
    // yet their contact lists hold the wall alone.
    Body* wall = add(Collider::kSolid, vec3(0.2f, 0, 0));
    checker.check(scene);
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
        // Each case needs a scene with just its own two bodies.
        bodies.clear();
        scene.entities.clear();
        // The boxes overlap by 0.5 on x and 0.8 on z. A mover that is lighter or equal gives way,
        // while the one of weight 100 stays put with the overlap left in place.
        Body* mover = add(Collider::kMovable, vec3(0.5f, 0, 0.2f), vec3(1), c.moverWeight);
        Body* solid = add(c.solidKind, vec3(0), vec3(1), c.solidWeight);
        checker.check(scene);
        EXPECT_EQ(mover->position != vec3(0.5f, 0, 0.2f), c.moverMoves) << c.moverWeight << " vs " << c.solidWeight;
        EXPECT_EQ(solid->position, vec3(0));
    }
}

TEST_F(CollisionPass, EqualMoversSeparateAlongLeastOverlapUntilTouching) {
    Body* a = add(Collider::kMovable, vec3(0));
    Body* b = add(Collider::kMovable, vec3(0.6f, 0, 0.1f));
    checker.check(scene);
    // Overlap on x is 0.4, on z 0.9: A moves along x until the faces touch; B stays.
    EXPECT_FLOAT_EQ(a->position.x, -0.4f);
    EXPECT_FLOAT_EQ(a->position.z, 0.0f);
    EXPECT_EQ(b->position, vec3(0.6f, 0, 0.1f));
    // The right face of A now lies at 0.1, exactly on the left face of B. The first body in the
    // list has resolved the whole overlap, so nothing is left for the second to do.
    EXPECT_EQ(a->touched, std::vector<Entity*>{b});
}

TEST_F(CollisionPass, MoverAboveTopFaceIsLiftedOntoIt) {
    Body* crate = add(Collider::kSolid, vec3(0), vec3(2));
    Body* mover = add(Collider::kMovable, vec3(0.9f, 1.2f, -0.3f), vec3(1));
    checker.check(scene);
    // The crate's top is at 1 and the mover's underside at 0.7. The overlap of 0.3 in height is
    // smaller than the 0.6 on x, so the mover goes up by 0.3 to 1.5.
    EXPECT_FLOAT_EQ(mover->position.y, 1.5f);
    EXPECT_FLOAT_EQ(mover->position.x, 0.9f);
    EXPECT_EQ(crate->position, vec3(0));
}

TEST_F(CollisionPass, QuarterTurnSwapsExtents) {
    Body* long1 = add(Collider::kSolid, vec3(0), vec3(4, 1, 1));
    // The box of 4 by 1 by 1 now reaches 2 units along z and half a unit along x. No pass runs
    // before the queries, so they must work from the rotation as it stands.
    long1->rotation = glm::angleAxis(glm::radians(90.0f), vec3(0, 1, 0));
    EXPECT_TRUE(long1->collider->containsPoint(vec3(0, 0, 1.9f)));
    EXPECT_FALSE(long1->collider->containsPoint(vec3(1.9f, 0, 0)));
    // Boxes stay aligned to the axes. At 45 degrees the extents are those of the unturned box, 2
    // units along x again.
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
    // This point lies inside the paused box alone, as the mover's box begins at x = 0.
    EXPECT_EQ(checker.entityAtPoint(vec3(-0.2f, 0, 0)), nullptr);
    // The boxes of the switched-off body and of the last mover both cover x = 3, and just the
    // mover is found.
    EXPECT_EQ(checker.entityAtPoint(vec3(3, 0, 0)), bodies.back().get());
    EXPECT_EQ(checker.entityAtPoint(vec3(0.5f, 0, 0)), mover);
}

TEST_F(CollisionPass, TouchingFacesCount) {
    Body* a = add(Collider::kSolid, vec3(0));
    // Both faces lie at x = 0.5, an overlap of zero depth.
    Body* b = add(Collider::kSensor, vec3(1, 0, 0));
    checker.check(scene);
    EXPECT_EQ(a->touched, std::vector<Entity*>{b});
}

TEST_F(CollisionPass, SingleEntityOnlyClearsContacts) {
    Body* a = add(Collider::kSolid, vec3(0));
    // A stale entry from an earlier pass. With one entity there is no pair to test, but the
    // clearing must still happen.
    a->collider->contacts.push_back(a);
    checker.check(scene);
    EXPECT_TRUE(a->collider->contacts.empty());
    EXPECT_TRUE(a->touched.empty());
}

TEST_F(CollisionPass, NoPassNoPointQueryAndOneCurrentChecker) {
    EXPECT_EQ(collisionChecker(), &checker);
    add(Collider::kSolid, vec3(0));
    // A point query answers from the last pass. Without one it finds nothing, even inside a solid.
    EXPECT_EQ(checker.entityAtPoint(vec3(0)), nullptr);
    {
        CollisionChecker other;
        EXPECT_EQ(collisionChecker(), &other);
    }
    // The newest checker becomes the current one, and when it goes there is none. The older
    // checker is not restored although it still exists.
    EXPECT_EQ(collisionChecker(), nullptr);
}

// --- The pass against a plain all-pairs pass ----------------------------------------

namespace {
// The pass as it was before boxes were kept and filed: every pair in list order, both
// boxes computed afresh for each.
void allPairsPass(Scene& scene) {
    // Lists are cleared before the first pair is tested, because a contact is written into both
    // bodies at once. A slot may be empty or hold the marker for a removed entity.
    for (Entity* e : scene.entities)
        if (e && e != &kRemovedEntity && e->collider) e->collider->contacts.clear();
    // Looked up by index at each use, since a callback earlier in the pass may have destroyed this
    // entity or switched it off.
    auto participant = [&scene](uint16_t index) -> Entity* {
        Entity* e = scene.entityAt(index);
        if (!e || !e->collider || !isDrawable(e) || e->collider->kind == Collider::kOff) return nullptr;
        return e;
    };
    // Taken once, so entities added by a callback would wait for the next pass.
    uint16_t count = uint16_t(scene.entities.size());
    for (uint16_t i = 0; i < count; ++i) {
        Entity* a = participant(i);
        if (!a) continue;
        for (uint16_t j = uint16_t(i + 1); j < count; ++j) {
            Entity* b = participant(j);
            if (!b || b == a || !participant(i)) continue;
            Collider* ca = a->collider;
            Collider* cb = b->collider;
            // Relies on the order of the kinds: a sensor sorts below kSolid and a mover does not,
            // so two sensors are skipped and two movers meet.
            if (ca->kind < Collider::kSolid && cb->kind < Collider::kSolid) continue;
            // Both boxes are renewed for each pair because a push or a callback in the previous
            // pair may have moved either body.
            cb->updateBox();
            ca->updateBox();
            if (!cb->overlaps(*ca)) continue;
            ca->contacts.push_back(b);
            cb->contacts.push_back(a);
            if (ca->kind == Collider::kMovable && cb->kind >= Collider::kSolid) ca->pushOut(cb);
            if (cb->kind == Collider::kMovable && ca->kind >= Collider::kSolid) cb->pushOut(ca);
            // The flags are shared and outlive the entities. After a callback they are the way to
            // learn whether a or b may still be touched.
            std::shared_ptr<bool> aliveA = a->aliveFlag(), aliveB = b->aliveFlag();
            a->onCollide(b);
            if (!*aliveA) break;
            if (*aliveB) b->onCollide(a);
            if (!*aliveA) break;
        }
    }
}

// World draws a reaction with random() % 8, so a new entry here needs that number changed too.
enum Reaction { kNothing, kNudgeSelf, kNudgeOther, kDestroySelf, kDestroyOther, kSwitchOff, kSwitchOtherOff, kTurn };

struct World;

// A body whose reaction to a contact is drawn at random: it may move or turn itself,
// move the other side, destroy either side or switch either off.
class Reacting : public Entity {
public:
    Reacting(World& world, int id, Reaction reaction) : world(world), id(id), reaction(reaction) {}
    void onCollide(Entity* other) override;

    World& world;
    int id;
    Reaction reaction;
};

struct World {
    // The same seed gives the same world, which lets two copies go through two different passes.
    // Inserting a draw anywhere shifts all that follow it, equally in both copies.
    explicit World(uint32_t seed) {
        std::mt19937 random(seed);
        auto unit = [&random] { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random); };
        int n = 60 + int(random() % 140);
        float side = 6.0f + unit() * 40.0f;  // crowded to spread out
        for (int id = 0; id < n; ++id) {
            auto* body = new Reacting(*this, id, Reaction(random() % 8));
            body->position = vec3(unit() * side, unit() < 0.2f ? unit() * 2.0f : 0.0f, unit() * side);
            const int32_t kinds[] = {Collider::kSolid, Collider::kMovable, Collider::kMovable, Collider::kSensor,
                                     Collider::kOff};
            vec3 size(0.5f + unit() * 2.5f, 0.5f + unit() * 2.0f, 0.5f + unit() * 2.5f);
            // No scene is wider than 46, so a box of 60 has to be met from far away, also by a
            // pass that files boxes by place.
            if (id % 37 == 0) size.x = 60.0f;  // now and then one across the whole scene
            body->collider = new Collider(body, size, vec3(unit() - 0.5f, 0.0f, unit() - 0.5f));
            body->collider->kind = kinds[random() % 5];
            body->collider->weight = unit() < 0.5f ? 1.0f : 10.0f;
            if (unit() < 0.3f) body->rotation = glm::angleAxis(glm::radians(90.0f), vec3(0, 1, 0));
            if (unit() < 0.1f) body->scale = vec3(1.5f);
            scene.add(body);
            if (unit() < 0.05f) body->setActive(false);
            bodies.push_back(body);
            alive.push_back(body->aliveFlag());
        }
    }
    // Bodies destroyed by a reaction are already gone, so the flags decide which are left to
    // delete. This runs before the scene member is destroyed.
    ~World() {
        for (size_t i = 0; i < bodies.size(); ++i)
            if (*alive[i]) delete bodies[i];
    }
    Reacting* body(int id) const { return *alive[size_t(id)] ? bodies[size_t(id)] : nullptr; }

    Scene scene;
    std::vector<Reacting*> bodies;
    std::vector<std::shared_ptr<bool>> alive;
    std::vector<std::pair<int, int>> reactions;
};

void Reacting::onCollide(Entity* other) {
    auto* o = static_cast<Reacting*>(other);
    // Logged first, because destroy() may end this object. Nothing after the switch reads a
    // member.
    world.reactions.emplace_back(id, o->id);
    switch (reaction) {
    case kNothing: break;
    case kNudgeSelf: position += vec3(0.3f, 0.0f, -0.2f); break;
    case kNudgeOther: o->position += vec3(-0.25f, 0.0f, 0.35f); break;
    case kDestroySelf: destroy(); break;
    case kDestroyOther: o->destroy(); break;
    case kSwitchOff: collider->kind = Collider::kOff; break;
    case kSwitchOtherOff: o->collider->kind = Collider::kOff; break;
    case kTurn: rotation = rotation * glm::angleAxis(glm::radians(90.0f), vec3(0, 1, 0)); break;
    }
}

// Contacts may name bodies destroyed later in the pass: looked up, never read.
std::vector<int> contactIds(const World& world, const Reacting& body) {
    std::vector<int> ids;
    // The two worlds hold different pointers, so contacts are turned into ids to be compared. A
    // body's index in the list is its id.
    for (Entity* e : body.collider->contacts)
        ids.push_back(int(std::find(world.bodies.begin(), world.bodies.end(), e) - world.bodies.begin()));
    return ids;
}
}  // namespace

TEST(CollisionPassOrder, MeetsTheSamePairsAndMovesTheSameAsAllPairs) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        World kept(seed), plain(seed);
        CollisionChecker checker;
        size_t contacts = 0;
        // The second and third frames start from whatever the reactions of the one before left
        // behind.
        for (int frame = 0; frame < 3; ++frame) {
            checker.check(kept.scene);
            allPairsPass(plain.scene);
            ASSERT_EQ(kept.reactions, plain.reactions) << "seed " << seed << " frame " << frame;
            for (size_t id = 0; id < kept.bodies.size(); ++id) {
                Reacting* k = kept.body(int(id));
                Reacting* p = plain.body(int(id));
                ASSERT_EQ(k != nullptr, p != nullptr) << "seed " << seed << " body " << id;
                if (!k) continue;
                // Compared exactly: the same pushes in the same order give the same floats.
                EXPECT_EQ(k->position, p->position) << "seed " << seed << " body " << id;
                EXPECT_EQ(contactIds(kept, *k), contactIds(plain, *p)) << "seed " << seed << " body " << id;
                contacts += k->collider->contacts.size();
            }
        }
        // Without a single contact the comparisons above would agree and prove nothing.
        EXPECT_GT(contacts, 0u) << "seed " << seed;
    }
}
