#pragma once

struct MapData;

// Reads one map file format into MapData.
class MapLoader {
public:
    virtual ~MapLoader() = default;
    virtual bool canLoad(const char* path) = 0;
    virtual bool load(const char* path, MapData& data, int flags) = 0;
};
