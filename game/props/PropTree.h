#pragma once
#include "render/Model3D.h"
#include "world/LazyMaterial.h"
#include "world/MapEntity.h"
#include "world/MapStr.h"

struct MapObject;

// A tree that sways, shakes when struck and falls to a stump under the axe, sometimes
// dropping a heart or chicken. Cut stays cut: its map flag is its own id.
class PropTree : public MapEntity {
public:
    static constexpr int32_t kClass = 3;

    explicit PropTree(int32_t classId = kClass) : MapEntity(classId) {}
    void start() override;
    void update(float dt) override;
    void render() override;
    bool takeHit(Entity* source, float amount, float force) override;
    void playHitSound(vec3 direction) override;

    virtual void setCut(bool on);
    bool isCut() const { return cut; }
    // Felled, a tree is out of the fight, as a beaten monster is.
    bool isDefeated() const override { return cut; }

    Model3D model;
    quat baseRotation{vec3(0.0f)};
    float hitTimer = 0.0f;
    vec3 hitDirection{0.0f};
    float swayTime = 0.0f;
    float swayFrequency = 0.0f;
    float sway = 0.0f;
    bool cut = false;
    float tint = 0.0f;

private:
    // The crown hides what stands just north of the trunk, as the camera looks north.
    bool hidesPlayerSide() const;

    LazyMaterial material;
    MapPath texture;
    MapPath thinTexture;  // the sheet's "-thin" twin, drawn while the crown hides the hero
    bool thinned = false;
};

// Trees and grass turn each their own way and sway each at their own pace.
quat plantBaseRotation(vec3 position);
void startPlantSway(const MapObject& object, float& swayTime, float& swayFrequency);
// Trees and grass drop a heart (to a hurt striker below "Brutal", on even numbers) or a
// chicken when their object's number (x × 99 + y) divides by `every`.
void dropPlantLoot(MapEntity& plant, Entity* striker, int every);
