/*
 * Turns a Tiled map file into MapData: the tiles of the first layer, then the objects as models or
 * areas. checkedMap parses the file and refuses unusable sizes; the tilesets and the map's
 * properties follow, and tiles and objects come last because both look up tile numbers in the
 * tilesets. The commands of all objects share one list, in which an object keeps just its start
 * and count, while their texts sit in two other lists and are named by index. Music, exits and
 * file names in commands must pass refusesPath before they are stored.
 */
#include "TMXLoader.h"
#include "LoadFlags.h"
#include "MapData.h"
#include "ScriptParser.h"
#include "TileLayerData.h"
#include "TilesetGids.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/NameHash.h"
#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

namespace {
constexpr uint8_t kHardDifficulty = 2;
// A command holds its text's index in 8 bits, so 0 to 255 is all it can reach.
constexpr size_t kMaxTexts = 256;
// Keeps an object's firstCommand, a 16-bit number, able to name any place in the list.
constexpr size_t kMaxCommands = 65535;
constexpr uint8_t kMaxObjectCommands = 255;

// A property's value: its attribute, or the element text Tiled writes for multi-line text.
const char* propertyValue(const XMLElement* p) {
    // The attribute wins even when it is empty. The result is null when the property has neither,
    // which callers have to handle.
    const char* v = p->Attribute("value");
    if (v) return v;
    return p->GetText();
}

// Only the first letter counts, in either case: "north" and "N" both give 1. Null, empty or other
// text gives 0, no direction.
uint8_t directionCode(const char* text) {
    switch (text ? toupper(static_cast<unsigned char>(text[0])) : 0) {
        case 'N': return 1;
        case 'E': return 2;
        case 'S': return 3;
        case 'W': return 4;
        default: return 0;
    }
}

// Rounds down to whole quarter turns after bringing the angle into 0 to 359: -90 becomes 270 and
// gives 3, 450 becomes 90 and gives 1, and 89 gives 0. An infinite or NaN angle is caught first,
// as it has no integer value.
uint8_t quarterTurnsOf(float degrees) {
    if (!std::isfinite(degrees)) return 0;
    int r = int(std::fmod(std::trunc(degrees), 360.0f));
    return uint8_t(((r + 360) % 360) / 90);
}

// Cuts towards zero: with 16-pixel tiles, 40 gives cell 2 and -8 gives cell 0, not -1. The clamp
// comes before the cast because converting a float outside the range of int16_t is undefined.
int16_t toCells(float pixels, uint8_t tilePixels) {
    float cells = std::isfinite(pixels) ? std::trunc(pixels / float(tilePixels)) : 0.0f;
    return int16_t(std::clamp(cells, float(INT16_MIN), float(INT16_MAX)));
}

bool isStringCode(int32_t code) {
    switch (code) {
        case MapCommand::kMap: case MapCommand::kSave: case MapCommand::kUnsave: case MapCommand::kMusic:
        case MapCommand::kEnter: case MapCommand::kRender: case MapCommand::kWay: return true;
        default: return false;
    }
}

// Commands whose text names a file, a map or a music cue.
bool isPathCode(int32_t code) {
    switch (code) {
        case MapCommand::kModel: case MapCommand::kTexture: case MapCommand::kMusic: case MapCommand::kMap:
        case MapCommand::kEnter: return true;
        default: return false;
    }
}

// Model and texture names share the messages list with spoken text, so whoever reads such a
// command must look its index up there and not in the strings.
bool isMessageCode(int32_t code) {
    return code == MapCommand::kSay || code == MapCommand::kPrompt || code == MapCommand::kModel ||
           code == MapCommand::kTexture;
}

// Appends a text and returns its index, or -1 when the list is full.
template <typename Text>
int appendText(std::vector<Text>& list, const char* value) {
    if (list.size() >= kMaxTexts) return -1;
    list.emplace_back(value);
    return int(list.size() - 1);
}
}  // namespace

// Returns true when the value must not be used, and logs who named it; a null object stands for
// the map itself. The log line uses the member file, so load sets that before any property is
// read.
bool TMXLoader::refusesPath(const char* what, const char* value, const MapObject* object) const {
    if (staysInData(value)) return false;
    std::string owner = "the map";
    if (object) {
        owner = "object " + std::to_string(object->id);
        if (const char* name = object->name.str()) owner += std::string(" \"") + name + "\"";
    }
    logMessage("Refused %s \"%s\" of %s on %s: a map only names files inside the game's data\n", what, value,
               owner.c_str(), file.c_str());
    return true;
}

// The element returned belongs to doc and dies with it, so the caller keeps doc alive while
// reading. Null means the map is refused, with the reason already logged.
const XMLElement* TMXLoader::checkedMap(const char* path, XMLDocument& doc) {
    loadXml(path, doc);
    if (doc.Error() || !doc.RootElement()) {
        logMessage("Couldn't load map %s\n", path);
        return nullptr;
    }
    const XMLElement* map = doc.FirstChildElement("map");
    if (!map) {
        logMessage("Couldn't find valid map on %s\n", path);
        return nullptr;
    }
    const XMLElement* layer = map->FirstChildElement("layer");
    if (!layer) {
        logMessage("Couldn't find valid map layer on %s\n", path);
        return nullptr;
    }
    if (!layer->FirstChildElement("data")) {
        logMessage("Couldn't find valid map data on %s\n", path);
        return nullptr;
    }
    // The size comes from the first layer and not from the map element, since it is that layer's
    // cells that are read.
    int w = layer->IntAttribute("width", 0), h = layer->IntAttribute("height", 0);
    if (w <= 0 || h <= 0 || w > MapData::kMaxSize || h > MapData::kMaxSize) {
        logMessage("Invalid map dimensions on %s (%dx%d)\n", path, w, h);
        return nullptr;
    }
    // Object positions are divided by the tile width as it is kept (8 bits).
    int tileWidth = map->IntAttribute("tilewidth", 0);
    // Tested after the cut to 8 bits: a width of 256 would be kept as 0 and toCells would divide
    // by it.
    if (uint8_t(tileWidth) == 0) {
        logMessage("Invalid tile width on %s (%d)\n", path, tileWidth);
        return nullptr;
    }
    return map;
}

// Covers the structure and sizes only; load can still fail afterwards on the tile data or on an
// object's id.
bool TMXLoader::canLoad(const char* path) {
    XMLDocument doc;
    return checkedMap(path, doc) != nullptr;
}

// Writes into data as it goes, so after a false result data may be partly filled.
bool TMXLoader::load(const char* path, MapData& data, int flags) {
    XMLDocument doc;
    const XMLElement* map = checkedMap(path, doc);
    if (!map) return false;
    file = path;
    const XMLElement* layer = map->FirstChildElement("layer");
    data.width = uint8_t(layer->IntAttribute("width"));
    data.height = uint8_t(layer->IntAttribute("height"));
    data.zoom = 1.0f;
    data.name.set(fileStem(path, false).c_str());
    data.tilePixels = uint8_t(map->IntAttribute("tilewidth"));
    // Cleared because readProperties writes only the slots the map names, and an override from an
    // earlier map would otherwise stay.
    std::fill(std::begin(data.layerOverrides), std::end(data.layerOverrides), 0);
    tilesets.read(map);
    readProperties(map, data);
    return readTiles(path, layer, data) && readObjects(path, map, data, flags);
}

void TMXLoader::readProperties(const XMLElement* map, MapData& data) {
    const XMLElement* properties = map->FirstChildElement("properties");
    if (!properties) return;
    for (auto* p = properties->FirstChildElement("property"); p; p = p->NextSiblingElement("property")) {
        uint16_t key = nameHash(p->Attribute("name"));
        const char* value = p->Attribute("value");
        for (int slot = 0; slot < MapData::kLayerSlots; ++slot) {
            char layerName[8];
            snprintf(layerName, sizeof layerName, "layer%d", slot + 1);
            // Slots count from 0 and the names from 1, so "layer1" fills slot 0. "water" below is
            // another name for the last slot.
            if (nameIs(key, layerName)) data.layerOverrides[slot] = nameHash(value);
        }
        if (nameIs(key, "water")) {
            data.layerOverrides[MapData::kLayerSlots - 1] = nameHash(value);
        } else if (nameIs(key, "border")) {
            // Older maps carry the width as an attribute of its own; Tiled writes `value`.
            data.border = uint8_t(p->IntAttribute("border", p->IntAttribute("value", 0)));
        } else if (nameIs(key, "env")) {
            data.environment = nameHash(value);
        } else if (nameIs(key, "zoom")) {
            data.zoom = p->FloatAttribute("value", 1.0f);
        } else if (nameIs(key, "music")) {
            if (value && *value && !refusesPath("music", value, nullptr)) data.music.set(value);
        } else if (nameIs(key, "title")) {
            data.title.set(value && *value ? value : p->GetText());
        }
    }
}

bool TMXLoader::readTiles(const char* path, const XMLElement* layer, MapData& data) {
    size_t cells = size_t(data.width) * data.height;
    TileLayerData layerData;
    if (!layerData.read(layer->FirstChildElement("data"), cells)) {
        logMessage("Couldn't read the tiles of %s: %s\n", path, layerData.error.c_str());
        return false;
    }
    data.tiles.resize(cells);
    for (size_t i = 0; i < cells; ++i) {
        uint32_t gid = layerData.gids[i];
        // The number's top bits carry Tiled's flips, so the whole gid also goes to TileFlips.
        data.tiles[i] = decodeTile(tilesets.index(gid), TileFlips::of(gid));
    }
    if (layerData.extra)
        logMessage("Warning: %zu tile numbers beyond the %zu cells of %s ignored\n", layerData.extra, cells, path);
    return true;
}

bool TMXLoader::readObjects(const char* path, const XMLElement* map, MapData& data, int flags) {
    for (auto* group = map->FirstChildElement("objectgroup"); group;
         group = group->NextSiblingElement("objectgroup")) {
        for (auto* e = group->FirstChildElement("object"); e; e = e->NextSiblingElement("object")) {
            MapObject object;
            const char* kind = e->Attribute("type");
            object.kind = mapObjectKind(kind ? kind : e->Attribute("class"));
            unsigned id = e->UnsignedAttribute("id", 0);
            // Flags and load areas are keyed by 8-bit ids; a larger one would alias another object.
            if (id > UINT8_MAX) {
                logMessage("Couldn't load %s: object \"%s\" has id %u, above 255\n", path,
                           e->Attribute("name") ? e->Attribute("name") : "", id);
                return false;
            }
            object.id = uint8_t(id);
            object.x = toCells(e->FloatAttribute("x"), data.tilePixels);
            object.y = toCells(e->FloatAttribute("y"), data.tilePixels);
            if (e->Attribute("width")) object.width = toCells(e->FloatAttribute("width"), data.tilePixels);
            if (e->Attribute("height")) object.height = toCells(e->FloatAttribute("height"), data.tilePixels);
            int16_t smaller = std::min(object.width, object.height);
            object.size = smaller <= 0 ? 1 : uint8_t(std::min<int16_t>(smaller, UINT8_MAX));
            object.quarterTurns = quarterTurnsOf(e->FloatAttribute("rotation", 0.0f));
            // Read as 64 bits because a flip bit can push the number past the range of a signed
            // 32-bit integer; -1 then clearly means that there is none.
            int64_t gid = e->Int64Attribute("gid", -1);
            // A tile placed as an object without a known type is taken as a model, its class being
            // the tile's index in the tilesets.
            if (object.kind == MapObject::kNone && gid != -1) {
                object.kind = MapObject::kModel;
                object.classIndex = uint8_t(tilesets.index(uint32_t(gid)));
                TileFlips flips = TileFlips::of(uint32_t(gid));
                object.flipX = flips.horizontal;
                object.flipZ = flips.vertical;
                object.flipDiagonal = flips.diagonal;
            } else if (object.kind == MapObject::kModel) {
                object.classIndex = MapObject::kModelClassIndex;
            }
            const char* name = e->Attribute("name");
            // An exit's name is the map it leads to.
            if (object.kind == MapObject::kMapExit && refusesPath("exit", name, &object)) continue;
            // A name starting with "#" or a line break is treated as a note, and the object stays
            // nameless.
            if (name && *name && name[0] != '#' && name[0] != '\n' && name[0] != '\r') {
                object.name.set(name);
                object.nameKey = nameHash(object.name.str());
            }
            // False means the object is not for this difficulty: it is left out while the rest of
            // the map loads on.
            if (!readObjectProperties(e, object, data, flags)) continue;
            if (object.kind == MapObject::kModel) {
                // Tiled places a tile object by its bottom edge: with 16-pixel tiles, a y of 32
                // gives row 2, while the tile itself fills row 1.
                --object.y;
                data.objects.push_back(std::move(object));
            } else {
                // Has to come before the push, which moves the object away.
                if (object.kind == MapObject::kMapExit) data.noteEdgeExit(object);
                data.areas.push_back(std::move(object));
            }
        }
    }
    return true;
}

// Commands are appended straight to the shared list, so one object has to be finished before the
// next begins. Flag and facing go into the object itself and are therefore read even under
// kNoCommands.
bool TMXLoader::readObjectProperties(const XMLElement* e, MapObject& object, MapData& data, int flags) {
    object.firstCommand = uint16_t(std::min(data.commands.size(), kMaxCommands));
    const XMLElement* properties = e->FirstChildElement("properties");
    if (!properties) return true;
    for (auto* p = properties->FirstChildElement("property"); p; p = p->NextSiblingElement("property")) {
        const char* name = p->Attribute("name");
        if (nameIs(nameHash(name), "mode")) {
            uint16_t mode = nameHash(p->Attribute("value"));
            // Both words have the same threshold, so a "brutal" object also appears on hard.
            if ((nameIs(mode, "hard") || nameIs(mode, "brutal")) && difficulty < kHardDifficulty) return false;
            continue;
        }
        ParsedCommandName parsed;
        if (!parseCommandName(name, parsed)) continue;
        if (parsed.code == MapCommand::kFlag) {
            object.flag = uint16_t(p->IntAttribute("value", 0));
        } else if (parsed.code == MapCommand::kFacing) {
            object.facing = 1;
        } else if (!(flags & LoadFlags::kNoCommands)) {
            addCommand(p, name, parsed, object, data);
        }
    }
    return true;
}

// A command that cannot be stored is logged and dropped, and the object keeps its others. By kind,
// the value is a text index, a direction code or a plain number.
void TMXLoader::addCommand(const XMLElement* p, const char* name, const ParsedCommandName& parsed,
                           MapObject& object, MapData& data) {
    MapCommand command{parsed.code, parsed.argument, 0};
    const char* objectName = object.name.str("");
    if (isStringCode(parsed.code) || isMessageCode(parsed.code)) {
        const char* value = propertyValue(p);
        if (!value) {
            logMessage("No value on %s.%s\n", objectName, name);
            return;
        }
        if (isPathCode(parsed.code) && refusesPath(name, value, &object)) return;
        int index = isStringCode(parsed.code) ? appendText(data.strings, value) : appendText(data.messages, value);
        if (index < 0) {
            logMessage("Couldn't store %s.%s: too many texts on the map\n", objectName, name);
            return;
        }
        command.value = uint8_t(index);
    } else if (parsed.code == MapCommand::kDir || parsed.code == MapCommand::kFlee) {
        command.value = directionCode(propertyValue(p));
    } else {
        // Kept in 8 bits, so 300 would become 44.
        command.value = uint8_t(p->IntAttribute("value", 0));
    }
    // An object's commands must lie side by side, as only start and count are kept: with start 40
    // and 3 commands, the list must now hold exactly 43.
    bool listFull = data.commands.size() >= kMaxCommands ||
                    size_t(object.firstCommand) + object.commandCount != data.commands.size();
    if (listFull || object.commandCount >= kMaxObjectCommands) {
        logMessage("Couldn't store %s.%s: too many commands\n", objectName, name);
        return;
    }
    data.commands.push_back(command);
    ++object.commandCount;
}
