#pragma once
#include "MapCommand.h"
#include "MapObject.h"
#include "MapStr.h"
#include "MapTile.h"
#include <cstdint>
#include <vector>

// The whole content of one map as read from its file.
struct MapData {
    static constexpr uint8_t kBorderFromEnvironment = 255;
    static constexpr int kLayerSlots = 7;
    static constexpr int kMaxSize = 255;
    enum Edge { kNorth = 0, kEast = 1, kSouth = 2, kWest = 3 };

    uint8_t width = 0, height = 0;
    uint8_t tilePixels = 16;
    uint8_t border = kBorderFromEnvironment;
    float tileSize = 2.0f;
    float levelStep = 0.75f;
    float zoom = 1.0f;
    uint16_t environment = 0;
    uint16_t layerOverrides[kLayerSlots] = {};
    MapName name;
    std::vector<MapTile> tiles;
    std::vector<MapObject> areas;
    std::vector<MapObject> objects;
    std::vector<MapPath> strings;
    std::vector<MapMessage> messages;
    std::vector<MapCommand> commands;
    MapObject edgeExits[4];
    MapPath music;
    MapMessage title;

    void reset() { *this = MapData(); }
    // Keeps an exit area as an edge exit when it lies further out than the one kept.
    void noteEdgeExit(const MapObject& exit);
    // The commands of an object (empty when its range lies outside the list).
    const MapCommand* commandsOf(const MapObject& object, uint8_t& count) const;
};
