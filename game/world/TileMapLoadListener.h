#pragma once

// Told when the tile map drops its map and when a new one is ready.
class TileMapLoadListener {
public:
    virtual ~TileMapLoadListener() = default;
    virtual void mapUnloading() {}
    virtual void mapLoaded(const char* fileName) = 0;
};
