/*
 * Decides in start() from the stored progress whether this map's fire already burns, and lets
 * setLit() light it, move the save point here and write the save. setLit() is reached through
 * use(), or in game mode 1 by the player's touch. The lit state is copied to the map flag of the
 * object's id. While lit, update() varies three flame transforms, which render() places relative
 * to the entity.
 */
#include "PropSaveSwitch.h"
#include "actors/Actor.h"
#include "audio/MusicPlayer.h"
#include "audio/SoundSystem.h"
#include "flow/GameUI.h"
#include "flow/OrvathGame.h"
#include "flow/Progress.h"
#include "flow/SaveSlots.h"
#include "objects/EffectPool.h"
#include "render/Camera.h"
#include "render/Random.h"
#include "scene/Collider.h"
#include "world/EntityAxes.h"
#include "world/MapObject.h"
#include "world/TileMap.h"
#include <cmath>

namespace {
const char* const kFireTexts[PropSaveSwitch::kTexts] = {
    "You feel in your bones that this is the fire of your redemption.",
    "Your spirit settles amidst the firelight so that it may reawaken here.",
    "Using the Power of Fire, the fire burns brightly.",
    "The flame flickers like a metaphor, yet it drives like a similie.",
    "As you light the fire, you can begin to feel your game saving to disk.",
    "The Power of the Fire has saved you.",
    "Watch out! You just copped a saving.",
};
constexpr const char* kNoSaving = "This place will not save you.";
constexpr float kScale = 0.5f;

float r(float lo, float hi) { return globalRandom().range(lo, hi); }

void turn(Transform& t, float angle) { t.rotation = glm::angleAxis(angle, vec3(0, 1, 0)) * t.rotation; }

bool mainMusicPersistent() {
    const MusicPlayer& music = MusicPlayer::get();
    return music.slots[ModMusicPlayer::kMainSlot].module && music.slots[ModMusicPlayer::kMainSlot].cue.persistent;
}
}  // namespace

uint8_t PropSaveSwitch::textCounter = 0;

const char* PropSaveSwitch::nextText() {
    if (progress().respawnRule == Progress::kRespawnHome) return kNoSaving;
    // The remainder keeps the index within 0 to 6: a counter of 9 gives text 2. After 255 (text 3)
    // the byte wraps to 0 and the cycle begins again at text 0. The refusal above leaves the
    // counter alone.
    return kFireTexts[textCounter++ % kTexts];
}

void PropSaveSwitch::start() {
    radius = 0.5f;
    // As a sensor the fire can be walked into and lit through onCollide(); as a solid it waits for
    // use().
    if (OrvathGame::isGameMode(1)) setCollider(Collider::kSensor, vec3(0.2f, 0.5f, 0.2f), vec3(0.0f, 0.5f, 0.0f));
    else setCollider(Collider::kSolid, vec3(0.3f, 0.5f, 0.3f), vec3(0.0f, 0.5f, 0.0f));
    MapEntity::start();
    fireplace.load("models/fireplace.iqm", kScale);
    fireplaceMaterial.set("mats/woodboard.png", "shaders/standard.dsh");
    flame.load("models/fireflame.iqm", kScale);
    flameMaterial.set("mats/fire.png", "shaders/fire.dsh");
    // Outside a running game saveId stays 0, and the test below then keeps the fire unlit even if
    // savePointMap is 0 too.
    if (OrvathGame::instance().isGameRunning()) saveId = int16_t(progress().currentMap);
    lit = saveId != 0 && progress().savePointMap == uint16_t(saveId);
    // Written when unlit as well: once the save point has moved to another map, this clears a flag
    // that an earlier lighting left set.
    if (map && mapObject->id) map->setFlag(mapObject->id, lit);
}

void PropSaveSwitch::setLit(bool on) {
    if (on == lit) return;
    lit = on;
    if (map && mapObject->id) map->setFlag(mapObject->id, lit);
    // Relighting a fire whose map is already the save point changes only lit and the flag, with no
    // second save, message or sound.
    if (lit && progress().savePointMap != uint16_t(saveId)) {
        progress().setSavePointMap(uint16_t(saveId));
        // The save holds the map as it is now, not as it was when the player arrived.
        if (map) map->keepState();
        // The fire's words promise a save: they are said only once it is on disk.
        const bool saved = saveGame();
        // nextText() runs only after a successful save, so a failed one uses up no text.
        if (GameUI* hud = GameUI::instance()) hud->showMessage(saved ? nextText() : saveFailureText(), 3.0f, 0);
        SoundSystem::get().playSoundAt("sfx/fire.wav", position, 0.3f);
        if (!mainMusicPersistent()) MusicPlayer::get().pauseFor(2.5f);
        if (Camera* camera = Camera::active()) {
            camera->shake(0.5f);
            camera->holdShake(1.5f, 1.0f);
        }
    }
}

void PropSaveSwitch::onCollide(Entity* other) {
    MapEntity::onCollide(other);
    // The seasoned players' mode lights a fire at a touch.
    if (OrvathGame::isGameMode(1) && isMapEntity(other) && static_cast<MapEntity*>(other)->classId == MapClasses::kPlayer)
        setLit(true);
}

void PropSaveSwitch::update(float dt) {
    if (soundCooldown > 0.0f) soundCooldown -= dt;
    flickerTime += dt;
    if (lit) flicker(dt);
}

void PropSaveSwitch::flicker(float dt) {
    // The rate swings between 0 and 2 radians a second, so this flame never turns back; the other
    // two turn the opposite way at 0 to 4.
    turn(flames[0], std::sin(flickerTime) * dt + dt);
    flames[0].setUniformScale(r(0.9f, 1.0f));
    // setUniformScale() writes the height too, so the stretch, here 0.7 to 1.3, has to come after
    // it.
    flames[0].scale.y = 1.0f + std::sin(flickerTime * 4.0f) * 0.3f;
    turn(flames[1], r(0.0f, 4.0f * dt) - 4.0f * dt);
    flames[1].setUniformScale(r(0.9f, 1.0f));
    flames[1].scale.y = 1.0f + std::cos(flickerTime * 7.0f) * 0.3f;
    turn(flames[2], r(0.0f, 4.0f * dt) - 4.0f * dt);
    flames[2].setUniformScale(r(0.8f, 1.0f));
    flames[2].scale.y = r(0.7f, 1.1f);
    if (sparkTimer <= 0.0f) {
        sparkTimer = r(0.15f, 0.6f);
        float z = r(-0.5f, 0.5f);
        float x = r(-0.5f, 0.5f);
        spawnEffect(this, EffectType::kSmoke, vec3(x, 1.5f, z));
    }
    sparkTimer -= dt;
}

void PropSaveSwitch::render() {
    MapEntity::render();
    mat4 placed = entityMatrix(*this);
    fireplaceMaterial.applyTo(fireplace);
    if (fireplace.loaded) fireplace.draw(placed);
    if (!lit || !flame.loaded) return;
    flameMaterial.applyTo(flame);
    for (const Transform& t : flames) flame.draw(placed * t.matrix());
}
