/*
 * Builds a wizard that chases and strikes with an ice sword, and decides which hits may hurt it.
 * The constructor joins a chase and a strike under one targeting brain.
 */
#include "ActorFireWizard.h"
#include "MonsterBody.h"
#include "behaviours/AIAttackStrikeBehaviour.h"
#include "behaviours/AITargetingBehaviour.h"
#include "behaviours/ChaseBehaviour.h"

namespace {
// As a cosine, about 114 degrees to either side of straight ahead.
constexpr float kWideCone = -0.4f;

// Sees far round to its sides and never steps off a drop.
void keepWatch(ActorBehaviour* b) {
    b->reachMinCos = kWideCone;
    b->avoidDrops = true;
}
}  // namespace

ActorFireWizard::ActorFireWizard() : Actor(kClassNumber) {
    MonsterBody{0.4f, 12, true, 3.0f, 1, 1.0f, 0.5f}.applyTo(*this);
    setWeapon(kIceSword);
    auto* chase = new ChaseBehaviour(this, 20.0f);
    keepWatch(chase);
    auto* cast = new AIAttackStrikeBehaviour(this, 8.0f, 0.5f);
    // The strike avoids drops too, but keeps its own reach cone.
    cast->avoidDrops = true;
    auto* brain = new AITargetingBehaviour(this, chase, cast, 23.0f, 0.5f, 1000.0f);
    keepWatch(brain);
    pushBehaviour(brain, true);
}

void ActorFireWizard::loadModel() {
    loadModelFile("models/firewizard.iqm", "models/blacksmith.iqm", 0.34f, "models/firewizard.png");
    Actor::loadModel();
}

// An actor's hit counts only with the fire sword in hand. Hits from other sources pass, and each
// accepted hit deals 255, whatever amount was given.
bool ActorFireWizard::takeHit(Entity* source, float, float force) {
    const MapEntity* attacker = isMapEntity(source) ? static_cast<const MapEntity*>(source) : nullptr;
    if (attacker && isActorType(attacker->classId) && static_cast<const Actor*>(attacker)->weaponType != kFireSword)
        return false;
    return Actor::takeHit(source, 255.0f, force);
}
