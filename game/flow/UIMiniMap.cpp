/*
 * Draws a round cut of the world map over a compass, both swelling together when the way marker
 * changes. Each update compares the progress record's key with the last one seen, and a change
 * rebuilds the tiles and restarts the countdown. The tile list stays empty until that or a reset.
 */
#include "UIMiniMap.h"
#include "Progress.h"

namespace {
constexpr float kCompassSize = 66.0f;
constexpr float kPulseSeconds = 10.0f;
constexpr float kPulseSize = 1.3f;
constexpr float kPulseRate = 0.3f;
// From the top right corner of the interface.
constexpr vec2 kCorner{600.0f - 60.0f, 47.0f};
constexpr float kBelowClock = 32.0f;
}  // namespace

UIMiniMap::UIMiniMap(const Look& lookIn) : look(lookIn) {
    layer = 100;
    // Shown once the player has come from somewhere.
    visible = false;
    map.zoom = look.zoom;
    compass.setSize(kCompassSize, kCompassSize);
    compass.setPivot({0.5f, 0.5f});
}

void UIMiniMap::onAdded() {
    compass.setImage("mats/compass.png");
    map.onAdded();
    // Taking the present key as seen keeps a way set earlier from starting a pulse.
    wayKey = progress().wayKey;
}

void UIMiniMap::reset() { map.rebuild(); }

void UIMiniMap::update(float dt) {
    visible = progress().previousMap != 0;
    if (progress().wayKey != wayKey) {
        wayKey = progress().wayKey;
        pulseTime = kPulseSeconds;
        map.rebuild();
    }
    const float target = pulseTime > 0.0f ? kPulseSize : 1.0f;
    size += (target - size) * damp(kPulseRate, dt);
    if (pulseTime > 0.0f) pulseTime -= dt;
}

void UIMiniMap::render() {
    const vec2 at = kCorner + vec2(0.0f, clockShown ? kBelowClock : 0.0f);
    compass.position = vec3(at, 0.0f);
    compass.scale = vec3(size, size, 1.0f);
    compass.render();
    vec2 centre;
    if (!map.cellCentre(progress().currentMap, centre)) return;
    // The extent stays in map units, so a pulse enlarges the same tiles: 54 units at scale 0.5
    // reach 27 interface units, about 35 at full swell.
    map.setView(at, centre, look.scale * size, look.extent);
    map.render();
}
