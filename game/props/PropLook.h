#pragma once
#include "render/MathTypes.h"
#include "scene/Collider.h"
#include "world/Shadow.h"
#include <cstdint>

// How a prop stands on its map: its body radius, model, collider and shadow. A zero
// collider size asks for the default box of the radius.
struct PropLook {
    float radius = 0.5f;
    const char* model = nullptr;
    const char* texture = nullptr;
    float scale = 1.0f;
    int32_t colliderKind = Collider::kSolid;
    vec3 colliderSize{0.0f};
    vec3 colliderOffset{0.0f};
    float shadowSize = 0.0f;
    int32_t shadowShape = Shadow::kCircle;
};
