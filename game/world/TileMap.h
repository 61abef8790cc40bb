#pragma once
#include "MapData.h"
#include "TerrainLayer.h"
#include "TerrainMeshes.h"
#include "scene/Entity.h"
#include <cstdint>
#include <string>

class EntityFactory;
class MapEntity;
class TileMapLoadListener;

// The grid of the current map: ground queries for everything that walks on it, the
// map's objects and flags, the terrain it draws and the phased loading of a new map.
class TileMap : public Entity {
public:
    static constexpr int kFlagSlots = 64;
    static constexpr uint8_t kClearedFlag = 1;
    enum Phase : int32_t { kIdle = 0, kUnload = 1, kBuild = 3, kCreate = 6, kNotify = 7, kLoaded = 8, kAborted = 9 };

    struct Cell {
        int x = 0, z = 0;
        bool inside = false;
    };

    TileMap();
    ~TileMap() override;
    void onAdded() override;
    void render() override;

    // Ground queries.
    Cell cellAt(vec3 position) const;
    const MapTile& tileAt(int x, int z) const;
    float levelHeight(uint8_t level) const;
    float heightAt(vec3 position) const;
    float cellHeight(int x, int z, float fx, float fz) const;
    vec3 cellPoint(int x, int z, float u, float v) const;
    vec3 clampToMap(vec3 position, float margin) const;
    vec3 slideAgainstWalls(vec3 from, vec3 to, float radius, float stepHeight) const;
    const TerrainLayer* levelLayer(uint8_t level) const;
    const TerrainLayer* layerAt(int x, int z) const;
    vec3 centre() const;

    // Areas and objects.
    MapObject* areaAt(vec3 position);
    bool isInsideArea(const MapObject& area, vec3 position) const;
    MapObject* areaByName(uint16_t nameKey);
    MapObject* areaById(uint8_t id);
    MapObject* objectByName(uint16_t nameKey);
    MapObject* objectById(uint8_t id);
    // The first placed object of that class: where a party member of the class belongs.
    MapObject* objectOfClass(int32_t classNumber);
    MapObject* objectInDirection(vec3 direction);

    // Map flags: numbers 1-255 in 64 slots.
    void setFlag(uint8_t n, bool on);
    bool hasFlag(uint8_t n) const;
    void clearFlags();
    void updateLoadFlags();
    void checkCleared();
    // Has the listener put the map's state into the progress record before a save.
    void keepState();

    // Loading.
    // True while the map is still loading. A map that cannot be read aborts the request and
    // tells the listener; a map already loaded then stays loaded.
    bool requestLoad(const char* fileName, int flags, TileMapLoadListener* listener);
    bool advanceLoad();
    void setFactory(EntityFactory* f) { factory = f; }
    void setBatchSize(uint16_t n) { batchSize = n; }
    int32_t phase() const { return loadPhase; }
    void clear();

    MapData data;
    TerrainMeshes terrain;
    uint8_t flags[kFlagSlots] = {};
    bool clearedLatch = false;

private:
    bool parseRequest();
    void setPhase(int32_t next);
    void stepUnload();
    void stepBuild();
    void stepCreate();
    void stepNotify();
    void placeObject(MapObject& object);
    // The map is cleared: the first trigger whose flag is on runs.
    void runClearedTrigger();

    EntityFactory* factory = nullptr;
    int32_t loadPhase = kIdle;
    int loadFlags = 0;
    TileMapLoadListener* listener = nullptr;
    std::string fileName;
    MapData pending;
    size_t progressIndex = 0;
    size_t progressEnd = 0;
    uint16_t batchSize = 0;
};

// Direction codes 1 north, 2 east, 3 south, 4 west as unit vectors; zero otherwise.
vec3 directionVector(int code);
// The code of the grid axis nearest to a heading; north or south when it is as near.
int nearestDirection(vec3 heading);
// North for south, east for west; 0 for 0.
int oppositeDirection(int code);
