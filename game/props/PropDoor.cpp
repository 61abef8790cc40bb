/*
 * Drives a door from map flags. Each update compares canOpen with the stored state and calls
 * openDoor or closeDoor on a difference; these set the collider and a target rotation, which
 * update then eases towards. unlock sets the id flag first, so that later updates agree with the
 * open state instead of closing the door again.
 */
#include "PropDoor.h"
#include "audio/SoundSystem.h"
#include "core/Scene.h"
#include "world/EntityAxes.h"
#include "world/MapObject.h"
#include "world/TileMap.h"

namespace {
constexpr float kQuarterTurn = 1.5707964f;
constexpr float kSilent = 0.0001f;
}  // namespace

void PropDoor::loadModel() { Prop::loadModel("models/door.iqm", "mats/woodboard.png", 1.0f); }

void PropDoor::start() {
    radius = 0.9f;
    Prop::start();
    loadModel();
    setCollider(Collider::kSolid, vec3(2.0f, 2.0f, 0.6f), vec3(0.0f, 1.0f, 0.0f));
    collider->weight = 10000.0f;
    const MapCommand* key = findCommand(MapCommand::kUnlock);
    // Zero stands for a door that needs no key.
    keyFlag = key ? key->value : 0;
    closedRotation = targetRotation = rotation;
    float tile = map ? map->data.tileSize : 2.0f;
    // The offset is in world space, so it is turned with the door here. A tile size of 2 gives one
    // unit along the door's own x axis.
    modelOffset = rotation * vec3(1.0f, 0.0f, 0.0f) * (tile * 0.5f);
    if (scale.x > 0.0f) modelOffset = -modelOffset;
    open = canOpen();
    locked = !open && keyFlag != 0;
    // A cooldown just above zero keeps the openDoor call below silent.
    soundCooldown = kSilent;
    if (open) openDoor();
    else closeDoor();
}

bool PropDoor::flagSet(uint16_t flag) const { return map && flag != 0 && flag < 256 && map->hasFlag(uint8_t(flag)); }

bool PropDoor::canOpen() const {
    if ((keyFlag != 0 && flagSet(keyFlag)) || flagSet(mapObject->id)) return true;
    // A set key flag has already returned true above, so the object's flag alone opens only a door
    // without a key.
    return flagSet(mapObject->flag) && (keyFlag == 0 || flagSet(keyFlag));
}

void PropDoor::unlock() {
    if (map && mapObject->id) map->setFlag(mapObject->id, true);
    openDoor();
}

void PropDoor::openDoor() {
    open = true;
    locked = false;
    collider->kind = Collider::kOff;
    // Away from the player: the side the nearest of its party stands on.
    vec3 front = closedRotation * vec3(0.0f, 0.0f, -1.0f);
    float side = 1.0f;
    if (Entity* player = scene ? scene->nearest(position, 1, 100.0f) : nullptr) {
        float behind = glm::length(player->position - (position - front));
        float ahead = glm::length(player->position - (position + front));
        // A player nearer the point behind the door reverses the swing. With no player within 100
        // units side stays 1, and a negative scale.x reverses the turn once more.
        if (behind < ahead) side = -1.0f;
    }
    float flip = scale.x < 0.0f ? -1.0f : 1.0f;
    targetRotation = glm::angleAxis(-kQuarterTurn * side * flip, vec3(0, 1, 0)) * closedRotation;
    if (soundCooldown <= 0.0f) SoundSystem::get().playSoundAt("sfx/door.wav", position, 1.0f);
}

void PropDoor::closeDoor() {
    // A locked door whose key flag is set opens here instead of closing.
    if (locked && keyFlag != 0 && flagSet(keyFlag)) {
        openDoor();
        return;
    }
    open = false;
    targetRotation = closedRotation;
    collider->kind = Collider::kSolid;
}

void PropDoor::update(float dt) {
    MapEntity::update(dt);
    bool wanted = canOpen();
    if (wanted != open) {
        if (wanted) openDoor();
        else closeDoor();
    }
    rotation = glm::slerp(rotation, targetRotation, damp(0.1f, dt));
}
