#pragma once
#include "Finding.h"
#include <map>
#include <memory>
#include <string>

struct MapData;

// Checks maps as the game reads them and gathers what it finds.
class MapLint {
public:
    MapLint();
    ~MapLint();
    void check(const std::string& path);
    const Findings& findings() const { return found; }

private:
    // The map as the game's loader reads it, with the objects of every difficulty; null
    // when it cannot be read. What the loader printed goes to `log`.
    const MapData* load(const std::string& path, std::string* log = nullptr);

    std::map<std::string, std::unique_ptr<MapData>> maps;
    Findings found;
};
