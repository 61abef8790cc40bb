#pragma once
// A small world for actor and effect tests: a flat tile map, an active scene with the
// collision pass, the forged blacksmith model and a behaviour that tests script.
#include "actors/Actor.h"
#include "actors/ActorBehaviour.h"
#include "core/Scene.h"
#include "scene/CollisionChecker.h"
#include "world/TileMap.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The blacksmith with the shared humanoid clips, on the side and class given.
class TestActor : public Actor {
public:
    explicit TestActor(int32_t classId = MapClasses::kPlayer, uint8_t side = kPlayerSide);
    void loadModel() override;
    void onKill(uint8_t points) override {
        ++kills;
        comboPoints += points;
    }

    // Another model file for the bad-input tests; null keeps the blacksmith.
    std::string modelPath;
    int kills = 0;
    // What those calls added to a combo.
    int comboPoints = 0;
};

// A behaviour driven by the test: steers to `steerTarget`, counts what the actor tells it
// and runs `onUpdate` each frame. `live` counts instances not yet released.
class ScriptedBehaviour : public ActorBehaviour {
public:
    explicit ScriptedBehaviour(Actor* actor) : ActorBehaviour(actor) { ++live; }
    ~ScriptedBehaviour() override { --live; }
    void start() override;
    void update(float dt) override;
    bool onHurt(Actor* by) override;
    void onContact(Entity*) override { ++contacts; }
    void disengage() override { ++disengages; }

    std::function<void(ScriptedBehaviour&)> onUpdate;
    int starts = 0, updates = 0, hurts = 0, contacts = 0, disengages = 0;
    Actor* hurtBy = nullptr;
    static int live;
};

struct ActiveScene : Scene {
    ActiveScene() { state = kActive; }
};

class ActorWorld : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    // Flat ground of `size` × `size` cells at level 1 (height 0).
    void paintFlat(int size);
    // Raises one cell to `level` (0.75 per level above 1).
    void raise(int x, int z, uint8_t level);
    // Adds the entity to the scene on the map at `at`; the world deletes it at the end.
    template <class T>
    T* place(T* e, vec3 at) {
        e->map = &map;
        e->position = at;
        scene.add(e);
        owned.push_back(e);
        return e;
    }
    // Destroys an entity the world placed, in the middle of a test.
    void destroy(Entity* e);
    TestActor* actorAt(vec3 at, uint8_t side = Actor::kPlayerSide, int32_t classId = MapClasses::kPlayer);
    // Frames of the scene's tick followed by the collision pass, as the game scene runs them.
    void run(float seconds);
    void frame();

    TileMap map;
    ActiveScene scene;
    CollisionChecker checker;
    std::vector<Entity*> owned;
    // Where data was read from before the test: restored after it.
    std::string previousBase;
};
