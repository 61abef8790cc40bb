// Entities outlive or die inside the lists that hold them; none of these may touch freed
// memory (the sanitizer build runs them under AddressSanitizer).
#include "core/Game.h"
#include "core/InputManager.h"
#include "core/Scene.h"
#include "scene/Collider.h"
#include "scene/CollisionChecker.h"
#include "scene/EntityContainer.h"
#include "scene/EntityRef.h"
#include <gtest/gtest.h>
#include <functional>

namespace {
// The hooks let each test decide what happens in the middle of a walk or a collision pass. An
// unset hook is skipped, because calling an empty std::function throws.
struct Hooked : Entity {
    std::function<void()> onUpdate;
    std::function<void(Entity*)> onTouch;
    int updates = 0;
    void update(float) override {
        ++updates;
        if (onUpdate) onUpdate();
    }
    void onCollide(Entity* other) override {
        if (onTouch) onTouch(other);
    }
};

// Active from the start, so a test can step it directly without a Game.
struct ActiveScene : Scene {
    ActiveScene() { state = kActive; }
};
}  // namespace

TEST(LifetimeTest, ChildDestroyedInAContainerLeavesItsList) {
    EntityContainer container;
    auto* doomed = new Hooked();
    auto* killer = new Hooked();
    // On the stack and declared after the container, so it dies first, while still listed there.
    Hooked last;
    container.add(killer);
    container.add(doomed);
    container.add(&last);
    // One plain round before the hook is set: last has 1 update here and must have 2 after the
    // next.
    container.update(0.016f);
    // The hook stays set for the third update too. Clearing doomed keeps that run from using the
    // deleted entity.
    killer->onUpdate = [&] {
        if (doomed) doomed->destroy();
        doomed = nullptr;
    };
    container.update(0.016f);  // destroyed mid-walk: its slot is a placeholder, the walk goes on
    EXPECT_EQ(last.updates, 2);
    container.update(0.016f);
    EXPECT_EQ(container.children.size(), 2u);
    killer->onUpdate = nullptr;
    killer->destroy();  // destroyed between frames
    container.update(0.016f);
    ASSERT_EQ(container.children.size(), 1u);
    EXPECT_EQ(container.children[0], &last);
}

TEST(LifetimeTest, DeletingAListedEntityLeavesAPlaceholder) {
    ActiveScene scene;
    EntityContainer container;
    auto* inScene = new Hooked();
    auto* inContainer = new Hooked();
    scene.add(inScene);
    container.add(inContainer);
    // A bare delete, not destroy(): the destructor itself has to take the entity out of its list.
    delete inScene;
    delete inContainer;
    scene.update(0.016f);
    container.update(0.016f);
    EXPECT_TRUE(scene.entities.empty());
    EXPECT_TRUE(container.children.empty());
}

TEST(LifetimeTest, EntitiesOutlivingTheirSceneAreNoLongerAlive) {
    Hooked survivor;
    auto* scene = new ActiveScene();
    scene->add(&survivor);
    scene->update(0.016f);
    ASSERT_TRUE(isAlive(&survivor));
    delete scene;
    EXPECT_FALSE(isAlive(&survivor));
    EXPECT_EQ(survivor.scene, nullptr);
    EXPECT_EQ(survivor.container, nullptr);
    survivor.detach();  // must not reach the deleted scene
}

// An entity marked destroyed stays listed until its scene sweeps the list: at the end of
// the scene's step, or when the scene itself goes first.
TEST(LifetimeTest, AnEntityMarkedDestroyedGoesAtTheSweepOrWithItsScene) {
    // The first round lets a step sweep the entity. The second marks it with no step to follow, so
    // that deleting the scene has to end it.
    for (bool sweptFirst : {true, false}) {
        SCOPED_TRACE(sweptFirst ? "swept" : "scene deleted");
        auto* scene = new ActiveScene();
        auto* marked = new Hooked();
        Hooked marker;
        scene->add(&marker);
        scene->add(marked);
        scene->update(0.016f);
        // Shared ownership keeps the flag readable after the entity is gone.
        std::shared_ptr<bool> alive = marked->aliveFlag();
        // Sets the state directly instead of calling destroy(), so the entity is still listed when
        // the sweep comes. marker was added first, so this happens before marked has its turn.
        marker.onUpdate = [&] { marked->state = Entity::kDestroyed; };
        if (sweptFirst) {
            scene->update(0.016f);
            EXPECT_FALSE(*alive);
            EXPECT_EQ(scene->entities.size(), 1u);
        } else {
            marked->state = Entity::kDestroyed;
        }
        delete scene;
        EXPECT_FALSE(*alive);
    }
}

TEST(LifetimeTest, EntityDestroyedDuringTheCollisionPass) {
    ActiveScene scene;
    auto* a = new Hooked();
    auto* b = new Hooked();
    auto* c = new Hooked();
    // Identical colliders on entities that were given no position, so every pair overlaps.
    for (Hooked* e : {a, b, c}) {
        e->collider = new Collider(e, vec3(1.0f), vec3(0.0f));
        e->collider->kind = Collider::kSolid;
        scene.add(e);
    }
    scene.update(0.016f);
    EntityRef<Hooked> refB = b;
    int touchesOfC = 0;
    a->onTouch = [&](Entity* other) {
        if (other == b) b->destroy();
    };
    c->onTouch = [&](Entity*) { ++touchesOfC; };
    CollisionChecker checker;
    checker.check(scene);
    EXPECT_EQ(refB.get(), nullptr);
    // The pairs are a-b, a-c and b-c. b goes during the first, so c is touched once; a pass that
    // still used b would count 2.
    EXPECT_EQ(touchesOfC, 1);  // only a is left to touch c
    scene.update(0.016f);
    EXPECT_EQ(scene.entities.size(), 2u);
    a->destroy();
    c->destroy();
}

TEST(LifetimeTest, SceneChangeDuringTheEntityWalk) {
    struct DeletingGame : Game {
        DeletingGame() : Game("test") {}
        // Deletes what the game hands back, so the scene that ends must come from new.
        void sceneEnded(Scene* s) override { delete s; }
    } game;
    SDL_Init(SDL_INIT_EVENTS);
    InputManager::instance().reset();
    Hooked first, second;
    ActiveScene next;
    auto* scene = new ActiveScene();
    scene->add(&first);
    scene->add(&second);
    game.setScene(scene);
    game.frame();
    first.onUpdate = [&] { game.setScene(&next); };
    game.frame();  // the walk stops once its scene has ended
    // The 1 is from the first frame. first runs ahead of second and changes the scene, so second
    // gets no turn in the second frame.
    EXPECT_EQ(second.updates, 1);
    game.frame();  // the ended scene is deleted under its living entities
    EXPECT_EQ(game.currentScene, &next);
    EXPECT_FALSE(isAlive(&first));
    EXPECT_FALSE(isAlive(&second));
    first.detach();
    // next is declared after game and dies before it, so the game must let go of it here.
    game.currentScene = nullptr;
}

TEST(LifetimeTest, NullArgumentsAreIgnored) {
    Game game("test");
    ActiveScene scene;
    game.setScene(&scene);
    game.frame();
    EXPECT_EQ(game.setScene(nullptr), nullptr);
    EXPECT_EQ(scene.state, Scene::kActive);
    EntityContainer container;
    container.add(nullptr);
    container.remove(nullptr);
    EXPECT_TRUE(container.children.empty());
    game.currentScene = nullptr;
}

TEST(LifetimeTest, EntityRefForgetsADeletedEntity) {
    auto* e = new Hooked();
    EntityRef<Hooked> ref = e;
    EXPECT_EQ(ref.get(), e);
    // get() needs the entity to exist; live() also needs it to be in a scene.
    EXPECT_EQ(ref.live(), nullptr);  // not in a scene
    ActiveScene scene;
    scene.add(e);
    EXPECT_EQ(ref.live(), e);
    e->destroy();
    // No scene step in between: the reference is empty as soon as destroy() returns.
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_FALSE(ref);
}
