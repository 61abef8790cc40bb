#pragma once
#include "PropLook.h"
#include "render/Model3D.h"
#include "world/LazyMaterial.h"
#include "world/MapEntity.h"

// A map object with one textured model that stands where the loader put it.
class Prop : public MapEntity {
public:
    static constexpr const char* kShader = "shaders/standard.dsh";

    explicit Prop(int32_t classId) : MapEntity(classId) {}
    void start() override;
    void render() override;

    // Sets the radius, runs the common start, then takes the look's model, collider and shadow.
    void startWith(const PropLook& look);
    // The texture reaches the model on its first draw, when a GL context surely exists;
    // both names must outlive the prop.
    bool loadModel(const char* file, const char* texture, float scale, const char* shader = kShader);
    // The model with the entity's transform, then moved by modelOffset in world space.
    void drawModel();

    vec3 modelOffset{0.0f};
    Model3D model;
    LazyMaterial material;
};

// Props that the fire sword burns away: crates, tables, shelves, cupboards, benches,
// beds, scrolls and gates.
bool isBurnable(int32_t classNumber);
// Doors and gates, which the key opens.
bool isLockable(int32_t classNumber);
// The HUD holds the game still while a message, a notice or the letters show.
bool isHudBusy();
