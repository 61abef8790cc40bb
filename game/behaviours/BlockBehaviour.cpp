/*
 * Holds the spot where start() found the actor, turns to the nearest player or town entity and
 * strikes one within 2 units, at least a second apart.
 */
#include "BlockBehaviour.h"
#include "actors/Actor.h"
#include "core/Scene.h"
#include "scene/Collider.h"

BlockBehaviour::BlockBehaviour(Actor* actor) : ActorBehaviour(actor) { speed = 0.0f; }

void BlockBehaviour::start() {
    ActorBehaviour::start();
    speed = 0.0f;
    actor->setCollider(Collider::kSolid, vec3(0.0f), vec3(0.0f));
    anchor = actor->position;
}

uint8_t BlockBehaviour::continueMode(float dt) {
    Entity* near = actor->scene->nearest(actor->position, Actor::kPlayerSide | Actor::kTownSide, 15.0f);
    actor->faceToward(near);
    // Runs down with nobody near too, so a late comer can be struck at once.
    strikeCooldown -= dt;
    if (near && strikeCooldown <= 0.0f && glm::distance(near->position, actor->position) < 2.0f) {
        actor->strike();
        strikeCooldown = 1.0f;
    }
    // Undoes whatever moved the actor since the last update.
    actor->position = anchor;
    return mode;
}
