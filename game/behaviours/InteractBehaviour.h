#pragma once
#include "actors/ActorBehaviour.h"
#include "scene/EntityRef.h"

class Actor;

// Goes up to someone and does something to them: approach until in reach, wind up,
// act, follow through.
class InteractBehaviour : public ActorBehaviour {
public:
    static constexpr uint8_t kApproach = 1, kWindUp = 2, kFollowThrough = 3, kDone = 4;

    InteractBehaviour(Actor* actor, Actor* subject = nullptr);
    void start() override;
    uint8_t pickMode() override { return kApproach; }
    uint8_t continueMode(float dt) override;

    virtual uint8_t approach(float dt);
    virtual uint8_t beginAction() { return kWindUp; }
    virtual uint8_t windUp(float dt);
    virtual uint8_t act() = 0;
    virtual uint8_t followThrough(float dt) = 0;

    float reach = 1.4f;
    float windUpTime = 0.1f;
    EntityRef<Actor> subject;

protected:
    // Stands still where the actor is.
    void stand();
};
