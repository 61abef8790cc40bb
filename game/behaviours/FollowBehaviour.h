#pragma once
#include "actors/ActorBehaviour.h"
#include "render/Random.h"
#include "scene/EntityRef.h"

// Steers a party member after the one it follows (the player or the member ahead) and,
// when the party finds a monster near it, fights that monster while the leader stays
// close.
class FollowBehaviour : public ActorBehaviour {
public:
    FollowBehaviour(Actor* actor, Actor* leader, float speed, bool seekThreats);
    void start() override;
    void update(float dt) override;
    void finish() override;

    Actor* leaderActor() const { return leader.get(); }

private:
    void follow(Actor* ahead, float dt);
    void fight(Actor* target, Actor* ahead, float dt);
    bool isFoe(const Actor* target) const;

    EntityRef<Actor> leader;
    float followSpeed;
    bool seekThreats;
    Random random;
    float threatTimer = 1.0f;
    float strikeTimer = 0.5f;
    float ownStepHeight = 0.0f;
    bool stepHeightKept = false;
};
