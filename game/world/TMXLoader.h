#pragma once
#include "MapLoader.h"
#include "TilesetGids.h"
#include <cstdint>
#include <string>
#include <tinyxml2.h>

struct MapObject;
struct ParsedCommandName;

// Reads the parts of a Tiled map (TMX) the game uses: size, map properties, the first
// tile layer and the objects with their property commands.
class TMXLoader : public MapLoader {
public:
    bool canLoad(const char* path) override;
    bool load(const char* path, MapData& data, int flags) override;

    // Objects marked `mode` "hard" or "brutal" stay only from this difficulty on.
    uint8_t difficulty = 0;

private:
    // The map element when the document passes every check; null after a message.
    const tinyxml2::XMLElement* checkedMap(const char* path, tinyxml2::XMLDocument& doc);
    void readProperties(const tinyxml2::XMLElement* map, MapData& data);
    bool readTiles(const char* path, const tinyxml2::XMLElement* layer, MapData& data);
    bool readObjects(const char* path, const tinyxml2::XMLElement* map, MapData& data, int flags);
    // False when a `mode` property removes the object.
    bool readObjectProperties(const tinyxml2::XMLElement* e, MapObject& object, MapData& data, int flags);
    void addCommand(const tinyxml2::XMLElement* property, const char* name, const ParsedCommandName& parsed,
                    MapObject& object, MapData& data);

    // Logs and refuses a name that would reach outside the game's data; the object is null
    // for the map's own properties.
    bool refusesPath(const char* what, const char* value, const MapObject* object) const;

    TilesetGids tilesets;
    // The map being read, for messages.
    std::string file;
};
