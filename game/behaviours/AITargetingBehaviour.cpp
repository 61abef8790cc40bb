/*
 * Runs a monster's mode machine over the sub-behaviours in its slots. continueMode() advances the
 * one for the current mode and returns the next mode, while steer() takes the movement from that
 * same one. The go methods do the entry work (target, sub start, engaged list) and return the mode
 * they enter. disengage() and onHurt() act outside that step, so they switch through enter(),
 * which also zeroes modeTime.
 */
#include "AITargetingBehaviour.h"
#include "BehaviourDraws.h"
#include "actors/EngagedList.h"
#include "core/Log.h"
#include <algorithm>
#include <limits>

namespace {
constexpr float kForever = std::numeric_limits<float>::infinity();
constexpr float kHome = 2.0f;
}  // namespace

AITargetingBehaviour::AITargetingBehaviour(Actor* actor, ActorBehaviour* idle, ActorBehaviour* attack,
                                           float attackReach, float idleTime, float leash)
    : ActorBehaviour(actor), attackReach(attackReach), idleTime(idleTime), leash(leash) {
    subs[kIdleSlot].reset(idle);
    subs[kAttackSlot].reset(attack);
    // The search covers at least twice the attack reach: with attackReach 10, searchRange becomes
    // 20 or stays larger.
    searchRange = std::max(searchRange, 2.0f * attackReach);
}

void AITargetingBehaviour::setSub(uint8_t index, ActorBehaviour* behaviour) {
    if (index < kSlotCount) subs[index].reset(behaviour);
}

void AITargetingBehaviour::start() {
    random.state = mapSeed(*actor);
    ActorBehaviour::start();
    disengageFromList(actor);
    mode = goIdle();
}

bool AITargetingBehaviour::beyondLeash() const {
    return glm::distance(actor->position, actor->spawnPosition) > leash;
}

void AITargetingBehaviour::enter(uint8_t next) {
    mode = next;
    modeTime = 0.0f;
}

uint8_t AITargetingBehaviour::goIdle() {
    disengageFromList(actor);
    acquireTarget(0.1f);
    ActorBehaviour* idle = subs[kIdleSlot].get();
    // goIdle() also runs whenever idleTimer expires; a roam still under way is left alone then.
    if (idle && !idle->isRunning()) idle->start();
    // Reseeds from where the actor stands now: x 12.5 and z 3 give 12503. The idle time drawn next
    // depends on that spot, not on earlier draws.
    random.state = int32_t(actor->position.x * 1000.0f + actor->position.z);
    idleTimer = around(random, idleTime, idleTimeSpread);
    actor->playSound(Actor::kVoiceIdle);
    return kIdle;
}

uint8_t AITargetingBehaviour::goAlert() {
    acquireTarget(kForever);
    // The slot must be filled; idle() checks it before calling here.
    subs[kAlertSlot]->start();
    engage(actor);
    return kAlert;
}

uint8_t AITargetingBehaviour::goAttack() {
    acquireTarget(kForever);
    if (ActorBehaviour* attack = subs[kAttackSlot].get()) attack->start();
    engage(actor);
    return kAttack;
}

uint8_t AITargetingBehaviour::chill() {
    if (ActorBehaviour* idle = subs[kIdleSlot].get()) idle->start();
    // The pause lasts twice knockDecay, and steer() returns zero throughout, so the brain adds no
    // movement of its own.
    chillTimer = 2.0f * actor->knockDecay;
    return kChill;
}

uint8_t AITargetingBehaviour::reactTo(Actor* attacker) {
    trace("HitReact\n");
    actor->setTarget(attacker);
    subs[kReactionSlot]->start();
    return kHitReaction;
}

uint8_t AITargetingBehaviour::continueMode(float dt) {
    switch (mode) {
        case kIdle: return idle(dt);
        case kAlert: {
            ActorBehaviour* alert = subs[kAlertSlot].get();
            alert->update(dt);
            return alert->isFinished() ? goAttack() : kAlert;
        }
        case kAttack: return attacking(dt);
        case kChill:
            chillTimer -= dt;
            return chillTimer <= 0.0f ? goIdle() : kChill;
        case kReturnHome:
            steerTarget = actor->spawnPosition;
            // Within kHome of the spawn point counts as home, so the exact spot need not be hit.
            return glm::distance(actor->position, actor->spawnPosition) <= kHome ? goIdle() : kReturnHome;
        case kHitReaction: {
            ActorBehaviour* reaction = subs[kReactionSlot].get();
            reaction->update(dt);
            if (!reaction->isFinished()) return kHitReaction;
            // The target is the attacker set in reactTo(). Going to attack from here skips the
            // engagedCount() test made in idle().
            return hostileTarget() ? goAttack() : goIdle();
        }
        default: return goIdle();
    }
}

uint8_t AITargetingBehaviour::idle(float dt) {
    // Tested first, so an actor led too far heads home without updating its roam or looking for a
    // fight.
    if (beyondLeash()) return kReturnHome;
    // Nothing in this class refills the delay, so once it has run down, later idles can attack at
    // once.
    if (attackDelay > 0.0f) attackDelay -= dt;
    if (ActorBehaviour* roam = subs[kIdleSlot].get()) roam->update(dt);
    Actor* target = hostileTarget();
    if (attackDelay <= 0.0f && ::isRunning(target) && actor->inReach(target, attackReach, reachMinCos) &&
        engagedCount() == 0)
        return subs[kAlertSlot] ? goAlert() : goAttack();
    idleTimer -= dt;
    return idleTimer <= 0.0f ? goIdle() : kIdle;
}

uint8_t AITargetingBehaviour::attacking(float dt) {
    // The leash counts only after maxAttackTime: with the default 4, an attack may stray beyond it
    // until modeTime passes 4. The actor stays on the engaged list until goIdle() at home removes
    // it.
    if (modeTime > maxAttackTime && beyondLeash()) return kReturnHome;
    ActorBehaviour* attack = subs[kAttackSlot].get();
    if (attack && hostileTarget()) {
        attack->update(dt);
        // Asked again because the update may have cost the actor its target or finished the
        // attack.
        if (hostileTarget() && !attack->isFinished()) return kAttack;
    }
    return goIdle();
}

vec3 AITargetingBehaviour::steer(float dt) {
    ActorBehaviour* active = nullptr;
    switch (mode) {
        case kIdle: active = subs[kIdleSlot].get(); break;
        case kAlert: active = subs[kAlertSlot].get(); break;
        case kAttack: active = subs[kAttackSlot].get(); break;
        case kHitReaction: active = subs[kReactionSlot].get(); break;
        case kReturnHome: return ActorBehaviour::steer(dt);
        default: return vec3(0.0f);
    }
    return active ? active->steer(dt) : vec3(0.0f);
}

void AITargetingBehaviour::disengage() {
    if (mode != kAttack) return;
    // The counter grows only when there is a reaction sub and a hostile target, as the earlier
    // tests short-circuit. With the default reactStep 0.5 it reaches 0.5 on the first call, which
    // chills, and 1.0 on the second, which reacts and starts the count over.
    if (subs[kReactionSlot] && hostileTarget() && (reactCounter += reactStep) >= 1.0f) {
        reactCounter = 0.0f;
        trace("Postattack HitReact\n");
        enter(reactTo(hostileTarget()));
        return;
    }
    trace("Postattack Chill\n");
    steerTarget = actor->position;
    enter(chill());
}

bool AITargetingBehaviour::onHurt(Actor* attacker) {
    // False leaves the mode untouched, so without a reaction sub a hit does not interrupt the
    // brain.
    if (!isActor(attacker) || !subs[kReactionSlot]) return false;
    enter(reactTo(attacker));
    return true;
}
