#pragma once
#include "actors/ActorBehaviour.h"
#include "render/Random.h"
#include <array>
#include <memory>

// The monster brain: idles (roaming or chasing), hops in alarm, attacks, cools off,
// reacts to being hit and walks home when led too far, each through a sub-behaviour it
// owns. Only one monster attacks at a time: it enters alert or attack only while the
// engaged list has no living member, and joins the list when it does.
class AITargetingBehaviour : public ActorBehaviour {
public:
    static constexpr uint8_t kIdle = 0, kAlert = 1, kAttack = 2, kChill = 3, kReturnHome = 4, kHitReaction = 5;
    enum Slot : uint8_t { kIdleSlot = 0, kAlertSlot = 1, kAttackSlot = 2, kReactionSlot = 5, kSlotCount = 6 };

    AITargetingBehaviour(Actor* actor, ActorBehaviour* idle, ActorBehaviour* attack, float attackReach,
                         float idleTime, float leash);
    // Takes `behaviour` into the slot, destroying the one there.
    void setSub(uint8_t index, ActorBehaviour* behaviour);
    ActorBehaviour* sub(uint8_t index) const { return index < kSlotCount ? subs[index].get() : nullptr; }

    void start() override;
    uint8_t continueMode(float dt) override;
    vec3 steer(float dt) override;
    void disengage() override;
    bool onHurt(Actor* attacker) override;

    float chillTimer = 0.0f;
    float idleTimer = 0.0f;
    float idleTimeSpread = 0.3f;
    float attackDelay = 0.5f;
    float reactCounter = 0.0f;
    float attackReach;
    float idleTime;
    float leash;
    float maxAttackTime = 4.0f;
    float reactStep = 0.5f;
    Random random;

private:
    uint8_t goIdle();
    uint8_t goAlert();
    uint8_t goAttack();
    uint8_t chill();
    uint8_t reactTo(Actor* attacker);
    uint8_t idle(float dt);
    uint8_t attacking(float dt);
    bool beyondLeash() const;
    // Switches mode from outside the frame's own step.
    void enter(uint8_t next);

    std::array<std::unique_ptr<ActorBehaviour>, kSlotCount> subs;
};
