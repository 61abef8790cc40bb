/*
 * Sways a tuft of grass and cuts it on a hit. start takes the texture from the terrain layer, or a
 * default, and sets the base rotation and sway that update works from.
 */
#include "PropGrass.h"
#include "PropTree.h"
#include "audio/SoundSystem.h"
#include "objects/EffectPool.h"
#include "world/MapObject.h"
#include "world/TileMap.h"
#include <cmath>

void PropGrass::start() {
    radius = 0.8f;
    Prop::start();
    const TerrainLayer* layer = map ? map->layerAt(mapObject->x, mapObject->y) : nullptr;
    texture.set(layer ? layer->tree.str("mats/tree.png") : "mats/tree.png");
    loadModel("models/grass.iqm", texture.str(), 1.0f, "shaders/tree.dsh");
    setCollider(Collider::kSolid, vec3(1.6f), vec3(0.0f, 0.25f, 0.0f));
    collider->weight = 0.0f;
    hitVolume = 0.4f;
    baseRotation = plantBaseRotation(position);
    rotation = baseRotation;
    startPlantSway(*mapObject, swayTime, swayFrequency);
    // The position alone decides the tint: at x 0 and z 0 it is -0.08, so render uses 0.92 for red
    // and 1.08 for blue.
    tint = std::sin(position.x * 1.11f) - std::cos(position.z * 2.71f) * 0.08f;
}

void PropGrass::update(float dt) {
    swayTime += dt;
    // Tilts by at most 0.15 radians, always from the base rotation, so no error builds up.
    rotation = glm::angleAxis(std::sin(swayTime * swayFrequency) * 0.15f, vec3(0.0f, 0.0f, 1.0f)) * baseRotation;
}

bool PropGrass::takeHit(Entity* source, float, float) {
    // A tuft that is not running reports no hit and drops no loot. The amount and force of a hit
    // don't matter.
    if (!isRunning(this)) return false;
    setActive(false);
    dropPlantLoot(*this, source, 5);
    SoundSystem::get().playSoundAt("sfx/chopgrass.wav", position, 0.5f);
    spawnEffect(this, EffectType::kGrass, vec3(0.0f));
    return true;
}

void PropGrass::render() {
    model.renderer.tint = vec3(1.0f + tint, 1.0f, 1.0f - tint);
    Prop::render();
}
