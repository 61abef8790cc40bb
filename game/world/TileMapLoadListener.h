#pragma once

struct MapObject;

// Told when the tile map drops its map and when a new one is ready.
class TileMapLoadListener {
public:
    virtual ~TileMapLoadListener() = default;
    virtual void mapUnloading() {}
    // Puts what has happened on the map so far into the progress record, as unloading it
    // would, so that a save written now holds it.
    virtual void keepMapState() {}
    virtual void mapLoaded(const char* fileName) = 0;
    // The requested map could not be read; the map loaded before, if any, is still loaded.
    virtual void mapLoadFailed(const char*) {}
    // Starts the commands of a load area as a sequence; false when nothing runs them.
    virtual bool runSequence(const MapObject&) { return false; }
};
