/*
 * Watches the nearest player-side entity and keeps turned to it within kNear. The near flag marks
 * an arrival already greeted: the wave starts when it flips and gives way to idle a second later.
 */
#include "FacingBehaviour.h"
#include "actors/Actor.h"
#include "core/Scene.h"

FacingBehaviour::FacingBehaviour(Actor* actor) : ActorBehaviour(actor) { speed = 0.0f; }

void FacingBehaviour::start() {
    ActorBehaviour::start();
    speed = 0.0f;
    watched.reset();
    searchTimer = 0.0f;
}

uint8_t FacingBehaviour::continueMode(float dt) {
    searchTimer -= dt;
    // Once someone is found the search repeats each second; a lost entity is replaced without
    // waiting.
    if (searchTimer <= 0.0f || !watched.live()) {
        watched = actor->scene ? actor->scene->nearest(actor->position, Actor::kPlayerSide, 60.0f) : nullptr;
        searchTimer = 1.0f;
    }
    Entity* e = watched.live();
    vec3 apart = e ? e->position - actor->position : vec3(0.0f);
    apart.y = 0.0f;
    if (!e || glm::length(apart) > kNear) {
        // Cleared on leaving, so a return earns a new wave.
        near = false;
        waveTimer = 0.0f;
        return mode;
    }
    actor->faceToward(e);
    if (!near) {
        near = true;
        actor->blendAnim(Actor::kWave, 0.2f, 1.0f, 30.0f);
        waveTimer = 1.0f;
    } else if (waveTimer > 0.0f) {
        waveTimer -= dt;
        if (waveTimer <= 0.0f) actor->blendAnim(Actor::kIdle, 0.2f, 1.0f, 30.0f);
    }
    return mode;
}
