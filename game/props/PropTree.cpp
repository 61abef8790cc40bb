/*
 * Runs a tree from standing to stump, and holds the turn, sway and loot rules it shares with
 * grass. start() derives size, turn and tint from the position, then setCut() picks model,
 * collider and shadow from the map flag. A blow that fells the tree goes through takeHit(), which
 * records the flag, drops loot and calls setCut() again; playHitSound() only starts the shake that
 * update() plays out. render() swaps to the thin sheet while the crown covers someone on the
 * player's side.
 */
#include "PropTree.h"
#include "actors/Actor.h"
#include "audio/SoundSystem.h"
#include "core/Scene.h"
#include "flow/Progress.h"
#include "objects/EffectPool.h"
#include "render/Camera.h"
#include "scene/Collider.h"
#include "world/EntityAxes.h"
#include "world/MapObject.h"
#include "world/TileMap.h"
#include <cmath>
#include <cstdlib>
#include <string>

namespace {
constexpr float kPi = 3.14159265f;
constexpr const char* kShader = "shaders/tree.dsh";
const vec3 kUp(0.0f, 1.0f, 0.0f);

// "mats/tree.png" thins to "mats/tree-thin.png"; a sheet of another kind has no twin.
std::string thinSheet(const std::string& sheet) {
    const std::string png = ".png";
    // A name without the ending comes back unchanged, so both sheets are then the same and the
    // swap in render() shows no difference.
    if (sheet.size() <= png.size() || sheet.compare(sheet.size() - png.size(), png.size(), png) != 0) return sheet;
    return sheet.substr(0, sheet.size() - png.size()) + "-thin" + png;
}
}  // namespace

void dropPlantLoot(MapEntity& plant, Entity* striker, int every) {
    // The outcome is fixed by the tile, not by chance. With every = 3, x 2 and y 6 give 204, which
    // divides and is even: a heart for a hurt striker below kBrutal, else a chicken. x 3 and y 6
    // give 303, odd, so a chicken.
    int n = plant.mapObject->x * 99 + plant.mapObject->y;
    const Actor* actor = asActor(striker);
    if (n % every != 0 || !actor) return;
    bool heart = progress().difficulty < Progress::kBrutal && actor->health < actor->maxHealth && n % 2 == 0;
    spawnEffect(&plant, heart ? EffectType::kHeart : EffectType::kChicken, vec3(0.0f, 1.0f, 0.0f));
}

quat plantBaseRotation(vec3 p) { return glm::angleAxis(kPi * (std::sin(p.x * 0.1f) + std::cos(p.z * 0.31f)), kUp); }

void startPlantSway(const MapObject& o, float& swayTime, float& swayFrequency) {
    swayTime = float(o.x + o.y % 10) * 0.1f;
    swayFrequency = float(o.x + o.y % 13) * 0.1f;
}

void PropTree::start() {
    radius = 1.0f;
    setCollider(Collider::kSolid, vec3(0.0f), vec3(0.0f));
    MapEntity::start();
    float x = position.x, z = position.z;
    baseRotation = plantBaseRotation(position);
    // The two waves add up to at most 2 either way, so size runs from 0.73 to 1.33 before the edge
    // factor below.
    float size = 1.03f + 0.15f * (std::sin(x * 0.08f) + std::cos(z * 0.31f));
    int16_t ox = mapObject->x;
    // Trees in column 0 or beyond either side of the map grow 1.3 times larger.
    if (ox < 1 || (map && ox >= map->data.width)) size *= 1.3f;
    scale = vec3(size);
    startPlantSway(*mapObject, swayTime, swayFrequency);
    tint = std::sin(x * 0.41f) + std::cos(z * 0.31f) * 0.3f;
    rotation = baseRotation;
    setCut(map && mapObject->id && map->hasFlag(mapObject->id));
}

void PropTree::setCut(bool on) {
    cut = on;
    const TerrainLayer* layer = map ? map->layerAt(mapObject->x, mapObject->y) : nullptr;
    // Declared out here because layer may point to it until the function ends.
    TerrainLayer fallback;
    if (!layer) layer = &fallback;
    texture.set(layer->tree.str("mats/tree.png"));
    thinTexture.set(thinSheet(texture.str()).c_str());
    // The full sheet is set again below, so the marker must match it or render() would miss the
    // next swap.
    thinned = false;
    if (cut) {
        model.load("models/stump.iqm", 1.2f);
        collider->kind = Collider::kOff;
        shadowSize = 0.0f;
    } else {
        bool even = (mapObject->x + mapObject->y) % 2 == 0;
        const MapPath& file = even ? layer->tree1 : layer->tree2;
        // The id adds a little size: 37 gives 0.8 + 7 * 0.02 = 0.94.
        model.load(file.str(even ? "models/tree4.iqm" : "models/tree2.iqm"), 0.8f + float(mapObject->id % 10) * 0.02f);
        setCollider(Collider::kSolid, vec3(0.0f), vec3(0.0f));
        shadowSize = 2.3f;
    }
    material.set(texture.str(), kShader);
}

void PropTree::update(float dt) {
    MapEntity::update(dt);
    if (cut) return;
    if (hitTimer > 0.0f) {
        hitTimer = std::max(0.0f, hitTimer - dt);
        vec3 axis = glm::cross(hitDirection, kUp);
        // A blow straight up or down, or a zero direction, leaves no cross product, and
        // normalizing that would divide by zero.
        if (glm::dot(axis, axis) < 1e-6f) axis = vec3(1.0f, 0.0f, 0.0f);
        // The timer is also the amplitude, so the shake fades from 0.13 radians to nothing.
        // Building on baseRotation each frame keeps errors from adding up.
        rotation = glm::angleAxis(std::sin(hitTimer * 12.0f) * 0.13f * hitTimer, glm::normalize(axis)) * baseRotation;
    } else {
        swayTime += dt;
        sway = std::sin(swayTime * swayFrequency);
        rotation = glm::angleAxis(sway * 0.05f, vec3(0.0f, 0.0f, 1.0f)) * baseRotation;
    }
}

void PropTree::playHitSound(vec3 direction) {
    if (soundCooldown > 0.0f) return;
    MapEntity::playHitSound(direction);
    SoundSystem::get().playSoundAt(std::rand() % 2 == 0 ? "sfx/tree1.wav" : "sfx/tree2.wav", position, 0.1f);
    hitTimer = 1.0f;
    hitDirection = direction;
    spawnEffect(this, EffectType::kGrass, vec3(0.0f, 2.0f, 0.0f));
    Camera::shakeActive(0.2f);
}

bool PropTree::takeHit(Entity* source, float, float) {
    if (cut) return false;
    // setCut() does not write the flag, so it is set here. With id 0 nothing remembers the cut,
    // and the next start() stands the tree up again.
    if (map && mapObject->id) map->setFlag(mapObject->id, true);
    spawnEffect(this, EffectType::kGrass, vec3(0.0f, 2.5f, 0.0f));
    spawnEffect(this, EffectType::kGrass, vec3(0.0f, 2.0f, 0.0f));
    spawnEffect(this, EffectType::kWoodchip, vec3(0.0f, 1.0f, 0.0f));
    dropPlantLoot(*this, source, 3);
    SoundSystem::get().playSoundAt("sfx/choptree.wav", position, 0.5f);
    Camera::shakeActive(0.35f);
    setCut(true);
    return true;
}

bool PropTree::hidesPlayerSide() const {
    if (cut || !scene) return false;
    // The crown stands some three units up, so it covers the ground about that far north.
    float s = scale.x;
    // At scale 1 the search centres 2.6 units along -z with a reach of 2.2, so it spans about 0.4
    // to 4.8 units from the trunk.
    return scene->nearest(position + vec3(0.0f, 0.0f, -2.6f * s), Actor::kPlayerSide, 2.2f * s) != nullptr;
}

void PropTree::render() {
    MapEntity::render();
    if (!model.loaded) return;
    if (bool thin = hidesPlayerSide(); thin != thinned) {
        thinned = thin;
        material.set(thin ? thinTexture.str() : texture.str(), kShader);
    }
    material.applyTo(model);
    // Positive tint warms and negative cools: 0.2 gives red 1.2 and blue 0.8.
    model.renderer.tint = vec3(1.0f + tint, 1.0f, 1.0f - tint);
    model.draw(entityMatrix(*this));
}
