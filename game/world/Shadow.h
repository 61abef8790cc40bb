#pragma once
#include "render/Model3D.h"
#include <cstdint>

class MapEntity;

// The blob under a map entity: a flat model drawn on the ground below it.
class Shadow {
public:
    enum Shape : int32_t { kCircle = 0, kRectangle = 1 };

    explicit Shadow(MapEntity* owner);
    virtual ~Shadow() = default;

    // The model and mask load on the first draw, when a GL context surely exists.
    void setShape(int32_t shape);
    void draw(float size);

    MapEntity* owner;
    MaterialHandle material;
    MeshRenderer renderer;
    Model3D model;
    float heightOffset = 0.01f;
    float widthScale = 1.0f;

private:
    void load();
    int32_t shape = kCircle;
    bool loaded = false;
};
