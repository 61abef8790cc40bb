#pragma once
#include "actors/ActorBehaviour.h"

struct MapObject;

// A scripted walk to a map object, or to the middle of an area.
class WalkBehaviour : public ActorBehaviour {
public:
    static constexpr float kArrived = 1.8f;

    WalkBehaviour(Actor* actor, const MapObject* object);
    void start() override;
    uint8_t continueMode(float dt) override;

    const MapObject* object;
};
