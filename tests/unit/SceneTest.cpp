/*
 * Tests the order in which a Scene draws, how entities leave it during an update and how it
 * searches by distance. Tagged entities note their drawing in a shared list, and their onUpdate
 * hook lets one entity act on another in the middle of scene.update(). Entities passed to add()
 * join at the next update, so the tests run one before they look at the result.
 */
#include "core/Game.h"
#include "core/Scene.h"
#include "scene/Entity.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
std::vector<std::string> drawn;

class Tagged : public Entity {
public:
    // In the initializer tag means the parameter, which is moved into the member of the same name.
    // The layer belongs to Entity and so can be set only in the body.
    Tagged(std::string tag, int16_t layerIn) : tag(std::move(tag)) { layer = layerIn; }
    void render() override { drawn.push_back(tag); }
    void update(float) override {
        if (onUpdate) onUpdate();
    }
    std::string tag;
    std::function<void()> onUpdate;
};

struct ActiveScene : Scene {
    ActiveScene() { state = kActive; }
};
}  // namespace

TEST(Scene, DrawsByLayerThenEntryOrder) {
    drawn.clear();
    ActiveScene scene;
    Game game("t");
    // low and low2 share layer -5 and must keep the order they were added in. fresh is added after
    // the update, so it is not drawn, though its layer 50 would put it before high.
    Tagged hud("hud", 100), high("high", 99), low("low", -5), low2("low2", -5), fresh("fresh", 50);
    for (Tagged* e : {&hud, &high, &low, &low2}) scene.add(e);
    scene.update(0.01f);
    scene.add(&fresh);
    scene.render(game);
    EXPECT_EQ(drawn, (std::vector<std::string>{"low", "low2", "high", "hud"}));
}

TEST(Scene, RemovedByAnotherIsSkippedAndSwept) {
    ActiveScene scene;
    Tagged a("a", 0), b("b", 0);
    int bUpdates = 0;
    b.onUpdate = [&] { ++bUpdates; };
    // a was added first and updates first, so b is taken out before its own turn comes in the same
    // pass.
    a.onUpdate = [&] { scene.remove(&b); };
    scene.add(&a);
    scene.add(&b);
    scene.update(0.01f);
    EXPECT_EQ(bUpdates, 0);
    EXPECT_EQ(scene.entities.size(), 1u);
    EXPECT_EQ(b.state, Entity::kRemoved);
    EXPECT_EQ(b.scene, nullptr);
}

TEST(Scene, SweepDeletesDestroyedEntities) {
    ActiveScene scene;
    auto* doomed = new Tagged("d", 0);
    bool deleted = false;
    struct Watch : Entity {
        bool* flag;
        ~Watch() override { *flag = true; }
    };
    auto* watch = new Watch();
    watch->flag = &deleted;
    scene.add(doomed);
    scene.add(watch);
    // Despite its name, doomed survives: it destroys watch, whose destructor sets the flag when
    // the scene deletes it.
    doomed->onUpdate = [&] { watch->destroy(); };
    scene.update(0.01f);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(scene.entities.size(), 1u);
    delete doomed;
}

TEST(Scene, NearestSkipsTheAskerAndPrefersLaterOnTies) {
    ActiveScene scene;
    Tagged me("me", 0), a("a", 0), b("b", 0), far("far", 0);
    me.position = vec3(0);
    a.position = vec3(1, 0, 0);
    b.position = vec3(-1, 0, 0);
    far.position = vec3(10, 0, 0);
    b.categoryMask = 4;
    for (Tagged* e : {&me, &a, &b, &far}) scene.add(e);
    scene.update(0.01f);
    // a and b are both 1 away and b, added later, wins. me stands on the point itself and is
    // passed over. A mask of 0 filters nothing.
    EXPECT_EQ(scene.nearest(vec3(0), 0, 5), &b);
    EXPECT_EQ(scene.nearest(vec3(0), 2, 5), nullptr);
    // The radius is inclusive: b lies exactly 1 away and is still found.
    EXPECT_EQ(scene.nearest(vec3(0), 4, 1), &b);
    EXPECT_EQ(scene.nearest(vec3(0), 0, 0.5f), nullptr);
    EXPECT_EQ(scene.entityAt(1), &a);
    EXPECT_EQ(scene.entityAt(9), nullptr);
}
