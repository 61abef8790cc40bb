/*
 * Without a target start() finishes before anything plays; otherwise it sets the timer that
 * continueMode() counts down, turning the actor to its hostile target and raising the glow until
 * time is up.
 */
#include "AIPlayAnimBehaviour.h"
#include "AIWarningGlow.h"
#include "actors/Actor.h"
#include <limits>

AIPlayAnimBehaviour::AIPlayAnimBehaviour(Actor* actor, uint8_t animation, uint8_t voice, float duration, float speed)
    : ActorBehaviour(actor), animation(animation), voice(voice), duration(duration), moveSpeed(speed) {}

void AIPlayAnimBehaviour::start() {
    ActorBehaviour::start();
    Actor* target = acquireTarget(std::numeric_limits<float>::infinity());
    if (!target) {
        finish();
        return;
    }
    actor->faceToward(target);
    onBegin();
    actor->playAnim(animation, duration, 30.0f);
    timer = duration;
    speed = moveSpeed;
    actor->playSound(voice);
}

uint8_t AIPlayAnimBehaviour::continueMode(float dt) {
    actor->faceToward(hostileTarget());
    // Counted down before the glow is worked out: with a duration of 0.5 and 0.2 left, the
    // strength is 0.6.
    timer -= dt;
    // The show comes before an attack: the glow rises through it into the attack's wind-up.
    if (duration > 0.0f) showWarningGlow(*actor, 1.0f - timer / duration);
    if (timer <= 0.0f) finish();
    return mode;
}
