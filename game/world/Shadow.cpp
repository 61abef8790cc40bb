/*
 * Draws a flat model at ground height below its owner, loading the model and mask for the chosen
 * shape on the first draw that needs them.
 */
#include "Shadow.h"
#include "MapEntity.h"
#include "TileMap.h"
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace {
constexpr const char* kShader = "shaders/shadow.dsh";
}

Shadow::Shadow(MapEntity* owner) : owner(owner) {}

// Clearing loaded makes the next draw() fetch the model and mask of the new shape.
void Shadow::setShape(int32_t newShape) {
    shape = newShape;
    loaded = false;
}

void Shadow::load() {
    bool rectangle = shape == kRectangle;
    model.load(rectangle ? "models/shadow-sq.iqm" : "models/shadow.iqm", 1.0f);
    material = getMaterial(rectangle ? "mats/smask-rect.png" : "mats/smask-circ.png", kShader);
    model.setMaterialHandle(findMaterial(material));
    loaded = true;
}

void Shadow::draw(float size) {
    if (!owner || !isDrawable(owner)) return;
    if (!loaded) load();
    vec3 p = owner->position;
    // The lower of the two heights is used, so ground above the owner doesn't lift the shadow over
    // it. Without a map the owner's own height serves.
    float ground = owner->map ? std::min(owner->map->heightAt(p), p.y) : p.y;
    // A tiny per-position offset keeps overlapping shadows from flickering.
    p.y = ground + heightOffset - std::fmod(p.z, 0.005f);
    mat4 m = glm::scale(glm::translate(mat4(1.0f), p), vec3(size * widthScale, size, size));
    model.draw(renderer, m);
}
