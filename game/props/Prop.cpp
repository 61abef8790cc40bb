/*
 * Gives props their common start, loading and drawing. Prop::start sets an empty solid collider,
 * which startWith or a subclass then replaces, so collider settings must follow it. loadModel only
 * notes the texture; drawModel applies it.
 */
#include "Prop.h"
#include "flow/GameUI.h"
#include "world/EntityAxes.h"
#include <glm/gtc/matrix_transform.hpp>

void Prop::start() {
    setCollider(Collider::kSolid, vec3(0.0f), vec3(0.0f));
    MapEntity::start();
    usesMap = false;
    pauseOnFall = false;
}

void Prop::startWith(const PropLook& look) {
    radius = look.radius;
    Prop::start();
    // A look without a model loads nothing and still gets its collider and shadow.
    if (look.model) loadModel(look.model, look.texture, look.scale);
    setCollider(look.colliderKind, look.colliderSize, look.colliderOffset);
    shadowSize = look.shadowSize;
    shadow->setShape(look.shadowShape);
}

bool Prop::loadModel(const char* file, const char* texture, float scale, const char* shader) {
    material.set(texture, shader);
    return model.load(file, scale);
}

void Prop::drawModel() {
    if (!model.loaded) return;
    material.applyTo(model);
    model.draw(glm::translate(mat4(1.0f), modelOffset) * entityMatrix(*this));
}

void Prop::render() {
    MapEntity::render();
    drawModel();
}

// Class 17 is in both this list and isLockable's, while 16 is only lockable.
bool isBurnable(int32_t c) { return c == 2 || (c >= 10 && c <= 15) || c == 17; }

bool isLockable(int32_t c) { return c == 7 || c == 16 || c == 17 || c == 25; }

// Without a HUD nothing counts as busy.
bool isHudBusy() {
    const GameUI* hud = GameUI::instance();
    return hud && (hud->messageOpen || hud->noticeTime > 0.0f || hud->lettersTime > 0.0f);
}
