/*
 * Follows entities through their life inside containers, using probes that write each callback
 * into a shared journal. A container's update() ticks its children in order; the first tick starts
 * and resumes a child before updating it. Much of the difficulty is in changes made during that
 * walk, which the probes cause from their own update(). Removed children leave a placeholder so
 * that positions hold until a later walk tidies up.
 */
#include "core/Scene.h"
#include "scene/EntityContainer.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// Shared by the probes of a test and emptied in SetUp(), so that entries of an earlier test do not
// count.
std::vector<std::string> journal;

class Probe : public Entity {
public:
    explicit Probe(std::string tag = "") : tag(std::move(tag)) {}
    void onAdded() override { journal.push_back(tag + "added"); }
    void start() override { journal.push_back(tag + "start"); }
    void resume() override { journal.push_back(tag + "resume"); }
    void update(float) override {
        journal.push_back(tag + "update");
        // Runs in the middle of the container's walk, which is where tests add, remove or destroy.
        if (onUpdate) onUpdate();
    }
    void render() override { journal.push_back(tag + "render"); }
    void pause() override { journal.push_back(tag + "pause"); }
    std::string tag;
    std::function<void()> onUpdate;
};

class EntityTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
};
}  // namespace

TEST_F(EntityTest, FirstTickStartsResumesAndUpdates) {
    EntityContainer box;
    Probe p;
    box.add(&p);
    box.update(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"added", "start", "resume", "update"}));
    EXPECT_EQ(p.state, Entity::kRunning);
}

TEST_F(EntityTest, SetActivePausesAndResumesOnce) {
    Probe p;
    // Set by hand, since no container is involved. Activating an entity that has not started yet
    // must leave it waiting for its first tick.
    p.state = Entity::kAdded;
    p.setActive(true);
    EXPECT_EQ(p.state, Entity::kAdded);
    p.tick(0);
    journal.clear();
    p.setActive(false);
    // Repeating a state is silent, so the journal holds one pause and one resume.
    p.setActive(false);
    p.setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(EntityTest, RemovalDuringTheWalkLeavesAPlaceholder) {
    EntityContainer box;
    Probe a("a"), b("b"), c("c");
    box.add(&a);
    box.add(&b);
    box.add(&c);
    a.onUpdate = [&] { box.remove(&b); };
    box.update(0);
    // The slot stays filled so that the walk still finds c at index 2.
    EXPECT_EQ(box.children.size(), 3u);
    EXPECT_EQ(box.children[1], &kRemovedEntity);
    journal.clear();
    // The second walk drops the placeholder: three slots become two.
    box.update(0);
    EXPECT_EQ(box.children.size(), 2u);
    EXPECT_EQ(journal, (std::vector<std::string>{"aupdate", "cupdate"}));
}

TEST_F(EntityTest, ChildAppendedDuringTheWalkWaitsForTheNextFrame) {
    EntityContainer box;
    Probe a("a"), late("late");
    box.add(&a);
    a.onUpdate = [&] {
        // The child leaves kCreated once added, so the second update does not add it again.
        if (late.state == Entity::kCreated) box.add(&late);
    };
    box.update(0);
    EXPECT_EQ(late.state, Entity::kAdded);
    box.update(0);
    EXPECT_EQ(late.state, Entity::kRunning);
}

TEST_F(EntityTest, AddingMovesAChildBetweenContainersAndClearForgetsIt) {
    EntityContainer first, second;
    Probe p;
    first.add(&p);
    // The child is taken out of its old container, which keeps a placeholder even though no walk
    // is running.
    second.add(&p);
    EXPECT_EQ(first.children[0], &kRemovedEntity);
    EXPECT_EQ(p.container, &second);
    second.clear();
    EXPECT_EQ(p.container, nullptr);
    EXPECT_TRUE(second.children.empty());
}

TEST_F(EntityTest, ContainerDrawsAddedButNotPausedChildren) {
    EntityContainer box;
    Probe added("added"), paused("paused"), hidden("hidden");
    box.add(&added);
    box.add(&paused);
    box.add(&hidden);
    paused.setActive(false);
    hidden.visible = false;
    box.render();
    // The hidden child comes last in the box, so had it been drawn, its entry would be at the back
    // instead.
    EXPECT_EQ(journal.back(), "addedrender");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "pausedrender"), 0);
}

TEST_F(EntityTest, ContainerDestroyedByItsOwnChildStopsTheWalk) {
    Scene scene;
    auto* box = new EntityContainer();
    scene.add(box);
    Probe killer("k"), after("after");
    box->add(&killer);
    box->add(&after);
    // The box is destroyed by a child it is ticking, so its walk must end there without reaching
    // the next child.
    killer.onUpdate = [&] { box->destroy(); };
    box->tick(0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "afterupdate"), 0);
    // The box itself is not looked at again; the scene's slot and the child's cleared container
    // show the result.
    EXPECT_EQ(scene.entities[0], &kRemovedEntity);
    EXPECT_EQ(killer.container, nullptr);
}
