#pragma once
#include "MapStr.h"
#include <cstdint>

class MapEntity;

// One object of a map file: an area (exit, trigger, message, loader, spawn point) or
// something placed on the map that becomes an entity.
struct MapObject {
    enum Kind : int32_t {
        kNone = 0,
        kMapExit = 1,
        kTrigger = 2,
        kMessage = 4,
        kLoad = 5,
        kModel = 6,
        kSpawn = 7,
    };
    // classIndex of a `model` object: class number 63, a plain model prop.
    static constexpr uint8_t kModelClassIndex = 61;

    int32_t kind = kNone;
    uint8_t id = 0;
    uint8_t classIndex = 0;
    int16_t x = 0, y = 0;
    int16_t width = 1, height = 1;
    uint8_t size = 1;
    uint8_t quarterTurns = 0;
    uint8_t flipX = 0, flipZ = 0, flipDiagonal = 0;
    uint16_t flag = 0;
    MapName name;
    uint16_t nameKey = 0;
    MapEntity* entity = nullptr;
    // 16 bits: a busy map holds more than 255 commands in all.
    uint16_t firstCommand = 0;
    uint8_t commandCount = 0;
    uint8_t facing = 0;

    // The map class number of what the object creates.
    int32_t classNumber() const { return int32_t(classIndex) + 2; }
    // The cell a tile object stands on (for a size above 1, the south-west one of the
    // square it covers). It turns about its bottom-left corner, so a half or three-quarter
    // turn swings it a size west and a quarter or half turn a size south.
    int16_t placedX() const { return int16_t(quarterTurns == 2 || quarterTurns == 3 ? x - size : x); }
    int16_t placedZ() const { return int16_t(quarterTurns == 1 || quarterTurns == 2 ? y + size : y); }
};

// Kind of an object from its `type` (or `class`) text; 0 when unknown.
int32_t mapObjectKind(const char* text);
