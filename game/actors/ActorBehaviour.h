#pragma once
#include "render/MathTypes.h"
#include <cstdint>
#include <limits>

class Actor;
class Entity;

// One unit of steering and decision on an actor's behaviour stack. The top of the stack
// is started, updated every frame and asked where the actor wants to go.
class ActorBehaviour {
public:
    enum RunState : int32_t { kNotStarted = 0, kRunning = 1, kFinished = 2 };
    static constexpr float kNoPoint = std::numeric_limits<float>::infinity();

    explicit ActorBehaviour(Actor* actor);
    virtual ~ActorBehaviour() = default;
    ActorBehaviour(const ActorBehaviour&) = delete;
    ActorBehaviour& operator=(const ActorBehaviour&) = delete;

    virtual void start();
    virtual void update(float dt);
    virtual uint8_t pickMode() { return 0; }
    virtual uint8_t continueMode(float) { return 0; }
    virtual Actor* acquireTarget(float maxAge);
    virtual Actor* hostileTarget();
    virtual vec3 steer(float dt);
    virtual void disengage() {}
    virtual bool onHurt(Actor*) { return false; }
    virtual void onContact(Entity*) {}
    virtual void finish() { runState = kFinished; }
    virtual float weight() { return 1.0f; }

    bool isFinished() const { return runState > kRunning; }
    bool isRunning() const { return runState == kRunning; }
    bool hasSteerTarget() const { return steerTarget.x != kNoPoint; }

    Actor* actor;
    vec3 steerTarget{kNoPoint};
    float speed;
    float modeTime = 0.0f;
    float modeTimer = 0.0f;
    uint8_t mode = 0;
    int32_t runState = kNotStarted;
    float searchRange = 10.0f;
    float searchMinCos = 0.0f;
    bool avoidDrops = false;
    float reachMinCos = 0.0f;
};
