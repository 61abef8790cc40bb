/*
 * Runs a chicken as a time bomb around one value, fuse: 0 is unlit, above 0 is seconds left, and
 * -1 is gone off. Reaching attack mode lights it, update burns it down, and a hit skips straight
 * to explode.
 */
#include "ActorChookBomb.h"
#include "behaviours/AITargetingBehaviour.h"
#include "objects/EffectPool.h"
#include <cmath>

ActorChookBomb::ActorChookBomb() : ActorChook(kClassNumber) {
    setHealth(1, false);
    hurtStunScale = 0.8f;
}

void ActorChookBomb::loadModel() {
    loadModelFile("models/chook.iqm", "models/chook.iqm", 0.4f, kNormalTexture);
    // The normal texture has just been loaded, so the flag must match or showFlash would skip a
    // change.
    flashing = false;
    Actor::loadModel();
}

void ActorChookBomb::showFlash(bool on) {
    if (on == flashing) return;
    flashing = on;
    setTexture(on ? kFlashTexture : kNormalTexture);
}

void ActorChookBomb::update(float dt) {
    Actor::update(dt);
    const ActorBehaviour* brain = behaviour();
    // Once lit, it burns on even if the brain leaves attack mode.
    if (brain && brain->mode == AITargetingBehaviour::kAttack && fuse == 0.0f) fuse = kFuseTime;
    if (fuse <= 0.0f) return;
    // Slow blinks at first, fast ones in the last second.
    float period = fuse > 1.0f ? 0.25f : 0.1f;
    // With period 0.25, a fuse of 3.6 leaves 0.1 and flashes; 3.4 leaves 0.4 and doesn't.
    showFlash(period > std::fmod(fuse, 2.0f * period));
    fuse -= dt;
    if (fuse < 0.0f) explode();
}

void ActorChookBomb::explode() {
    fuse = -1.0f;
    if (health == 0) return;
    spawnEffect(this, EffectType::kExplosion, vec3(0.0f));
    die();
    corpseTimer = 0.01f;
}

void ActorChookBomb::onCollide(Entity* other) {
    if (isRunning(other) && isActor(other) && other->categoryMask == kPlayerSide) takeHit(other, 1.0f, 1.0f);
    Actor::onCollide(other);
}

bool ActorChookBomb::takeHit(Entity*, float, float) {
    if (health == 0) return false;
    explode();
    return true;
}
