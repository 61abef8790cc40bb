#pragma once
#include "actors/Actor.h"
#include "render/Random.h"
#include "world/MapObject.h"

// Random draws of the behaviours. Each behaviour owns its generator and seeds it from
// where its actor was placed, so a map plays the same on every run while two monsters
// of one class at different spots still wander differently.
inline int32_t mapSeed(const Actor& actor) { return int32_t(actor.mapObject->x) * 99 + actor.mapObject->y; }
inline float scaled(Random& random, float x) { return random.unit() * x; }
inline float around(Random& random, float a, float spread) { return a - spread + random.unit() * (spread + spread); }
