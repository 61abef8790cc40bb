#pragma once
#include <cstdint>

class MapEntity;

// Makes the entity a map object stands for, by the object's class index.
class EntityFactory {
public:
    virtual ~EntityFactory() = default;
    virtual bool accepts(uint8_t) const { return false; }
    virtual MapEntity* create(uint8_t) { return nullptr; }
};
