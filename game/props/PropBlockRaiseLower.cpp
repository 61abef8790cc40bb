/*
 * Moves a block between its spawn height and a point 1.5 below. Each update compares wantsLowered
 * with the stored state, has moveTo switch target, collider and visibility on a change, then steps
 * the position towards the target.
 */
#include "PropBlockRaiseLower.h"
#include "audio/SoundSystem.h"
#include "objects/EffectPool.h"
#include "world/MapObject.h"
#include "world/TileMap.h"
#include <algorithm>

namespace {
// Blocks below this height are out of sight under the ground.
constexpr float kHiddenBelow = 0.3f;
}

void PropBlockRaiseLower::start() {
    radius = 1.1f;
    Prop::start();
    // The odd flags' blocks are blue, the even ones red, like the switches that move them.
    loadModel("models/rockblock.iqm", (mapObject->flag & 1) ? "mats/rock-blue.png" : "mats/rock-red.png", 1.0f);
    setCollider(Collider::kSolid, vec3(2.0f, 0.9f, 2.0f), vec3(0.0f, 1.0f, 0.0f));
    collider->weight = 1000.0f;
    autoCull = false;
    // The quiet move skips sound and dust, and the next line jumps to the target, so a block is in
    // place from the start.
    moveTo(wantsLowered(), true);
    position = target;
}

bool PropBlockRaiseLower::flagSet() const {
    uint16_t flag = mapObject->flag;
    // Flag 0 and flags from 256 up count as unset; without the range test the cast would turn 256
    // into 0.
    return map && flag != 0 && flag < 256 && map->hasFlag(uint8_t(flag));
}

void PropBlockRaiseLower::moveTo(bool down, bool quietly) {
    lowered = down;
    target = spawnPosition;
    if (lowered) {
        target.y -= kSink;
        collider->kind = Collider::kOff;
        // A block spawned at 1.0 has its target at -0.5: it starts hidden when placed quietly, but
        // stays visible while it sinks in play.
        visible = (quietly ? target.y : spawnPosition.y) > kHiddenBelow;
    } else {
        collider->kind = Collider::kSolid;
        visible = true;
    }
    if (quietly) return;
    SoundSystem::get().playSoundAt(lowered ? "sfx/blockdown.wav" : "sfx/blockup.wav", position, 0.65f);
    spawnEffect(this, EffectType::kDust, vec3(0.0f));
}

void PropBlockRaiseLower::update(float dt) {
    if (wantsLowered() != lowered) moveTo(!lowered, false);
    float step = kSpeed * dt;
    vec3 d = target - position;
    float length = glm::length(d);
    // Snapping within one step prevents overshoot and a division by zero at the target.
    position = length <= step ? target : position + d * (step / length);
}
