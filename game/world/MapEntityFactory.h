#pragma once
#include "EntityFactory.h"

// Creates the entity of every map class number below 64 whose class exists in the game.
class MapEntityFactory : public EntityFactory {
public:
    bool accepts(uint8_t classIndex) const override;
    MapEntity* create(uint8_t classIndex) override;
};

// The class a map class number stands for ("" for numbers that name none).
const char* mapClassName(int32_t classNumber);
