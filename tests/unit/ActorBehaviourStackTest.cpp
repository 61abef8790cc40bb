// The behaviour stack: what starts, what steers, what is popped and released, and that
// nobody reaches a behaviour or an actor that has gone.
#include "support/ActorWorld.h"

namespace {

// Each test starts with one actor of health 3 that has already lived through a frame.
// ScriptedBehaviour counts its living instances in `live`, which lets the tests see whether the
// stack really let go of them.
class BehaviourStackTest : public ActorWorld {
protected:
    void SetUp() override {
        ActorWorld::SetUp();
        // The counter is static and would otherwise carry over from an earlier test.
        ScriptedBehaviour::live = 0;
        actor = actorAt({6, 0, 6});
        actor->health = 3;
        frame();
    }
    void TearDown() override {
        // The world goes first, because its actors still own stacked behaviours; only after that
        // must the count be zero.
        ActorWorld::TearDown();
        EXPECT_EQ(ScriptedBehaviour::live, 0) << "every behaviour is released";
    }
    // A waiter's view of a behaviour it handed to the stack, as a sequence polls it.
    static bool done(const std::weak_ptr<ActorBehaviour>& handle) {
        // The lock keeps the behaviour alive while its state is read. An expired handle counts as
        // done, so a waiter never hangs on a behaviour that was thrown away.
        std::shared_ptr<ActorBehaviour> b = handle.lock();
        return !b || b->isFinished();
    }

    TestActor* actor = nullptr;
};

TEST_F(BehaviourStackTest, TheTopStartsOnTheNextUpdateAndSteers) {
    auto* walk = new ScriptedBehaviour(actor);
    walk->steerTarget = actor->position + vec3(6, 0, 0);
    actor->pushBehaviour(walk, false);
    // Pushing does not start anything; the start belongs to the actor's next update.
    EXPECT_EQ(walk->starts, 0);
    frame();
    EXPECT_EQ(walk->starts, 1);
    EXPECT_EQ(actor->behaviour(), walk);
    run(2.0f);
    EXPECT_EQ(walk->starts, 1);
    // The target lies 6 units from x 6, and two seconds are enough to get there.
    EXPECT_NEAR(actor->position.x, 12.0f, 0.3f);
    // The time includes the frame that started the behaviour, hence the extra kDt; the tolerance
    // allows for rounding in the number of frames run.
    EXPECT_NEAR(actor->behaviourTime, 2.0f + kDt, 2.0f * kDt);
}

TEST_F(BehaviourStackTest, AFinishedTopIsPoppedReleasedAndTheNextResumes) {
    auto* below = new ScriptedBehaviour(actor);
    auto* top = new ScriptedBehaviour(actor);
    // The second argument says whether the stack is cleared first: true replaces what is there,
    // false puts the new behaviour on top.
    actor->pushBehaviour(below, true);
    std::weak_ptr<ActorBehaviour> waited = actor->pushBehaviour(top, false);
    frame();
    EXPECT_EQ(top->starts, 1);
    // It was covered before any update ran, so it has not started yet.
    EXPECT_EQ(below->starts, 0);
    EXPECT_FALSE(done(waited));
    top->finish();
    frame();
    EXPECT_TRUE(done(waited));
    EXPECT_TRUE(waited.expired()) << "a popped behaviour nobody holds is released";
    EXPECT_EQ(ScriptedBehaviour::live, 1);
    EXPECT_EQ(actor->behaviour(), below);
    // One update both pops the finished top and starts the one below, so no frame passes without a
    // behaviour.
    EXPECT_EQ(below->starts, 1);
    // The time restarts with the new current behaviour and has counted one frame.
    EXPECT_FLOAT_EQ(actor->behaviourTime, kDt);
}

TEST_F(BehaviourStackTest, AWaiterMayHoldAPoppedBehaviourToReadIt) {
    auto* talk = new ScriptedBehaviour(actor);
    std::weak_ptr<ActorBehaviour> waited = actor->pushBehaviour(talk, true);
    frame();
    // This shared hold outlives the pop: the stack is empty below, yet the state can still be read
    // until the hold is reset.
    std::shared_ptr<ActorBehaviour> held = waited.lock();
    talk->finish();
    frame();
    EXPECT_EQ(actor->behaviourCount(), 0u);
    EXPECT_EQ(held->runState, ActorBehaviour::kFinished);
    held.reset();
    EXPECT_EQ(ScriptedBehaviour::live, 0);
}

TEST_F(BehaviourStackTest, ClearingOrDeathReleasesTheStack) {
    std::weak_ptr<ActorBehaviour> first = actor->pushBehaviour(new ScriptedBehaviour(actor), false);
    std::weak_ptr<ActorBehaviour> second = actor->pushBehaviour(new ScriptedBehaviour(actor), false);
    frame();
    std::weak_ptr<ActorBehaviour> replacement = actor->pushBehaviour(new ScriptedBehaviour(actor), true);
    EXPECT_TRUE(first.expired() && second.expired());
    // The old stack is gone at once, but the replacement becomes current only at the next update.
    EXPECT_EQ(actor->behaviour(), nullptr);
    frame();
    actor->die();
    EXPECT_TRUE(replacement.expired());
    EXPECT_TRUE(done(replacement)) << "a waiter sees a cleared behaviour as done";
    // Pushing nothing gives an empty handle rather than a crash.
    EXPECT_EQ(actor->pushBehaviour(nullptr, false).lock(), nullptr);
}

TEST_F(BehaviourStackTest, ABehaviourThatEndsItsOwnActorStaysValidToTheEndOfItsUpdate) {
    auto* fatal = new ScriptedBehaviour(actor);
    // The behaviour kills its own actor from inside its update, which clears the stack that owns
    // it while its code is still running.
    fatal->onUpdate = [](ScriptedBehaviour& self) {
        self.actor->die();
        // Still alive here: the stack let go, the update's own hold did not.
        self.modeTime = 1.0f;
    };
    actor->pushBehaviour(fatal, true);
    frame();
    EXPECT_EQ(actor->health, 0);
    EXPECT_EQ(actor->behaviourCount(), 0u);
    // The update's temporary hold has ended with the frame, so nothing is left alive.
    EXPECT_EQ(ScriptedBehaviour::live, 0);
}

TEST_F(BehaviourStackTest, AWaiterOutlivesTheActor) {
    TestActor* doomed = actorAt({12, 0, 12});
    frame();
    // The handle is weak, so it does not keep the behaviour alive once the actor is destroyed.
    std::weak_ptr<ActorBehaviour> waited = doomed->pushBehaviour(new ScriptedBehaviour(doomed), true);
    frame();
    destroy(doomed);
    EXPECT_TRUE(done(waited));
}

TEST_F(BehaviourStackTest, HurtContactAndDisengageReachTheCurrentBehaviour) {
    auto* brain = new ScriptedBehaviour(actor);
    actor->pushBehaviour(brain, true);
    frame();
    // Placed one unit away on the opposing side, close enough for the two bodies to meet in the
    // collision pass.
    TestActor* foe = actorAt({7, 0, 6}, Actor::kHostileSide, 53);
    run(0.1f);
    EXPECT_GT(brain->contacts, 0) << "the two bodies touch";
    foe->attack(actor, 1, 1.0f);
    EXPECT_EQ(brain->hurts, 1);
    // The behaviour is told who struck, not just that a blow landed.
    EXPECT_EQ(brain->hurtBy, foe);
    actor->disengage();
    EXPECT_EQ(brain->disengages, 1);
}

TEST_F(BehaviourStackTest, WithoutBehavioursItWalksToItsWalkTargetAtItsWalkSpeed) {
    actor->walkTarget = actor->position + vec3(0, 0, 10);
    run(1.0f);
    // Measured after a second, when the actor has reached its steady speed and is still on the
    // way.
    EXPECT_NEAR(glm::length(actor->moveVelocity), actor->walkSpeed, 0.05f);
    run(2.0f);
    // From z 6 the target is at 16, and three seconds in all bring it there.
    EXPECT_NEAR(actor->position.z, 16.0f, 0.3f);
}

}  // namespace
