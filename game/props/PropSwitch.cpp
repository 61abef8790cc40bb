/*
 * Keeps a switch on through a timer that each collision sets anew, and lets update() release it
 * once the timer has run out and the collider has no contacts. setOn() is where a change of state
 * reaches the material, the map flag, the sound and the squashed shape together. Materials wait
 * for the first render(), so until then only the file names are held.
 */
#include "PropSwitch.h"
#include "audio/SoundSystem.h"
#include "scene/Collider.h"
#include "world/EntityAxes.h"
#include "world/MapObject.h"
#include "world/TileMap.h"

namespace {
constexpr const char* kShader = "shaders/standard.dsh";
// How long a touch keeps the switch down after the last contact.
constexpr float kTouchHold = 0.1f;
}

void PropSwitch::start() {
    radius = 0.2f;
    setCollider(Collider::kSensor, vec3(0.2f, 0.5f, 0.2f), vec3(0.0f, 0.5f, 0.0f));
    MapEntity::start();
    usesMap = false;
    // Read straight into the field, since setOn() would play the click on every start.
    on = map && mapObject->id && map->hasFlag(mapObject->id);
    // Down from its flag (a crate left on it), it waits a touch's time for what rests there,
    // rather than springing up before the first collisions and dropping its blocks.
    if (on) holdTimer = kTouchHold;
    // Comes after the flag is read, because setModel() shapes the switch by its state.
    loadModel();
}

void PropSwitch::loadModel() {
    if (mapObject->id & 1) setModel("models/switch.iqm", "mats/switch_on_blue.png", "mats/switch_off_blue.png", kShader, nullptr);
    else setModel("models/switch.iqm", "mats/switch_on_red.png", "mats/switch_off_red.png", kShader, nullptr);
}

void PropSwitch::setModel(const char* file, const char* onTexture, const char* offTexture, const char* shader,
                          const char* offShader) {
    model.load(file, 1.0f);
    // Only the pointers are kept until render() reads them, so the strings must live that long.
    textures[0] = offTexture;
    textures[1] = onTexture;
    shaders[0] = offShader ? offShader : shader;
    shaders[1] = shader;
    materialsLoaded = false;
    updateLook();
}

void PropSwitch::setOn(bool turnOn, float holdTime) {
    if (turnOn != on) {
        on = turnOn;
        applyMaterial();
        if (map && mapObject->id) map->setFlag(mapObject->id, on);
        SoundSystem::get().playSoundAt(on ? "sfx/switchon.wav" : "sfx/switchoff.wav", position, 0.7f);
        updateLook();
    }
    // Each call replaces the timer, even with no change of state. A touch after kForever would cut
    // it to 0.1 seconds, which PropObelisk's empty onCollide() prevents.
    if (on) holdTimer = holdTime;
}

void PropSwitch::updateLook() {
    if (squashes) scale = on ? vec3(1.0f, 0.2f, 1.0f) : vec3(1.0f, 0.5f, 1.0f);
}

void PropSwitch::onCollide(Entity*) { setOn(true, kTouchHold); }

void PropSwitch::update(float dt) {
    MapEntity::update(dt);
    if (latched || !on) return;
    // Infinity less dt stays infinity, so a kForever hold never runs out.
    holdTimer -= dt;
    if (holdTimer <= 0.0f && collider->contacts.empty()) setOn(false, 0.0f);
}

void PropSwitch::applyMaterial() {
    if (!materialsLoaded) return;
    model.setMaterialHandle(on ? onMaterial : offMaterial);
}

void PropSwitch::render() {
    if (!model.loaded) return;
    if (!materialsLoaded && textures[0]) {
        offMaterial = getMaterial(textures[0], shaders[0]);
        onMaterial = getMaterial(textures[1], shaders[1]);
        materialsLoaded = true;
        applyMaterial();
    }
    MapEntity::render();
    model.draw(entityMatrix(*this));
}
