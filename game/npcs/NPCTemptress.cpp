/*
 * Turns a townsperson into a solid, hostile obstacle that ignores hits from any weapon but one.
 * The barrier is set up on loading and again after the base start while she has health.
 */
#include "NPCTemptress.h"
#include "scene/Collider.h"

NPCTemptress::NPCTemptress() : NPCActor(kClassNumber) {
    staysDead = true;
    setSound(kVoiceTalk, "sfx/vox-tempt%d.wav", 2, 0.5f);
}

void NPCTemptress::start() {
    Actor::start();
    // The common start makes every living actor a small movable body; she stays a wall.
    if (health > 0) becomeBarrier();
}

void NPCTemptress::becomeBarrier() {
    radius = 0.8f;
    setCollider(Collider::kSolid, vec3(4.0f), vec3(0.0f, 2.0f, 0.0f));
    collider->weight = 2.0f;
}

void NPCTemptress::loadModel() {
    loadLook("models/temptress.iqm", 0.33f, "models/temptress.png");
    becomeBarrier();
    // Replaces the town side given by the NPCActor constructor.
    categoryMask = kHostileSide;
    contactDamage = 0;
    Actor::loadModel();
}

bool NPCTemptress::takeHit(Entity* source, float amount, float force) {
    const Actor* attacker = asActor(source);
    // Returning before the base call leaves her health untouched.
    if (!attacker || attacker->weaponType != kDress) return false;
    return Actor::takeHit(source, amount, force);
}
