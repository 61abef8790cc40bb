#pragma once

struct MapObject;

// Told when the tile map drops its map and when a new one is ready.
class TileMapLoadListener {
public:
    virtual ~TileMapLoadListener() = default;
    virtual void mapUnloading() {}
    virtual void mapLoaded(const char* fileName) = 0;
    // Starts the commands of a load area as a sequence; false when nothing runs them.
    virtual bool runSequence(const MapObject&) { return false; }
};
