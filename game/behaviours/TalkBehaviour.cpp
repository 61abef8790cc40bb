/*
 * Keeps an actor talking while the HUD has something to read. Each continueMode call first handles
 * the animation or the quiet countdown and then the partner, so a lost partner does not stop the
 * countdown.
 */
#include "TalkBehaviour.h"
#include "actors/Actor.h"
#include "flow/GameUI.h"

namespace {
bool hudBusy() {
    const GameUI* ui = GameUI::instance();
    return ui && (ui->messageOpen || ui->noticeTime > 0.0f || ui->lettersTime > 0.0f);
}
}  // namespace

TalkBehaviour::TalkBehaviour(Actor* actor, Actor* partner) : ActorBehaviour(actor), partner(partner) {
    speed = 0.0f;
}

void TalkBehaviour::start() {
    ActorBehaviour::start();
    speed = 0.0f;
}

uint8_t TalkBehaviour::continueMode(float dt) {
    bool busy = hudBusy();
    if (busy) {
        // Restarting a playing loop every frame would freeze it on its first frame.
        if (actor->model.animation != actor->anim(Actor::kTalk) || !actor->anim(Actor::kTalk))
            actor->playAnim(Actor::kTalk, 0.5f, 30.0f);
        else
            actor->actionLock = 0.5f;
    } else {
        quietTime += dt;
        if (quietTime > 2.0f) finish();
    }
    Actor* other = partner.get();
    // With the partner gone or in another scene there is nobody to face or measure against.
    if (!other || other->scene != actor->scene) return mode;
    if (busy) actor->faceToward(other);
    vec3 apart = other->position - actor->position;
    // Height is ignored, so a partner on a step still counts as near.
    apart.y = 0.0f;
    if (glm::length(apart) < 2.0f) {
        actor->faceToward(other);
        other->faceToward(actor);
    } else {
        finish();
    }
    return mode;
}
