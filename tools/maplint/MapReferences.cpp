#include "MapReferences.h"
#include "MapScan.h"
#include "world/MapClasses.h"
#include "world/MapData.h"
#include "world/ScriptParser.h"
#include "world/TileMap.h"
#include <set>

namespace {
// Townsfolk who stay dead once killed.
constexpr int32_t kTemptress = 31;

const MapObject* byId(const std::vector<MapObject>& list, uint8_t id) {
    for (const MapObject& o : list)
        if (o.id == id) return &o;
    return nullptr;
}

bool setsOwnFlag(int32_t classNumber) {
    switch (classNumber) {
        case 3: case 4: case 7: case 16: case 17: case 20: case 22: case 25: case kTemptress: return true;
        default: return MapClasses::isPickup(classNumber);
    }
}

// Every flag the game sets on this map by itself: read messages, switches, doors, trees,
// fires, pickups, trigger and load areas, monsters that stay dead, the cleared flag.
std::set<uint8_t> flagsTheGameSets(const MapData& data) {
    std::set<uint8_t> flags{TileMap::kClearedFlag};
    for (const MapObject& o : data.objects)
        if (setsOwnFlag(o.classNumber())) flags.insert(o.id);
    for (const MapObject& a : data.areas) {
        if (a.kind == MapObject::kTrigger && a.flag) flags.insert(uint8_t(a.flag));
        if (a.kind == MapObject::kLoad && a.nameKey) flags.insert(a.id);
    }
    // A shown message marks its object as read.
    forEachCommand(data, [&](const MapObject& o, const MapCommand& c) {
        if (c.code == MapCommand::kSay || c.code == MapCommand::kPrompt) flags.insert(o.id);
    });
    flags.erase(0);
    return flags;
}
}  // namespace

void checkReferences(const std::string& file, const MapData& data, Findings& out) {
    auto exists = [&](uint8_t id) { return byId(data.objects, id) || byId(data.areas, id); };
    forEachCommand(data, [&](const MapObject& o, const MapCommand& c) {
        const char* keyword = commandKeyword(c.code);
        switch (c.code) {
            case MapCommand::kIf: case MapCommand::kIfChicken: case MapCommand::kIfNot: case MapCommand::kThen:
            case MapCommand::kWalk:
                if (!exists(c.value))
                    addFinding(out, file, o, "\"%s\" leads to id %u, which no object has", keyword, c.value);
                break;
            case MapCommand::kPrompt:
                if (!exists(c.argument))
                    addFinding(out, file, o, "\"prompt\" answered yes leads to id %u, which no object has", c.argument);
                break;
            case MapCommand::kKill:
                if (c.value == 0) break;
                [[fallthrough]];
            case MapCommand::kActor: case MapCommand::kTake: case MapCommand::kUnparty: {
                const MapObject* target = byId(data.objects, c.value);
                if (!target)
                    addFinding(out, file, o, "\"%s\" names id %u, which no object has", keyword, c.value);
                else if (!MapClasses::isActor(target->classNumber()))
                    addFinding(out, file, o, "\"%s\" names id %u, which is no character", keyword, c.value);
                break;
            }
            default: break;
        }
    });
}

void checkFlagTable(const std::string& file, const MapData& data, Findings& out) {
    const std::set<uint8_t> flags = flagsTheGameSets(data);
    if (flags.size() > size_t(TileMap::kFlagSlots))
        addMapFinding(out, file,
                      "the game may set %zu different map flags here; the flag table holds %d and drops the rest",
                      flags.size(), TileMap::kFlagSlots);
}

void checkTestedFlags(const std::string& file, const MapData& data, Findings& out) {
    const std::set<uint8_t> flags = flagsTheGameSets(data);
    forEachCommand(data, [&](const MapObject& o, const MapCommand& c) {
        uint8_t tested = 0;
        if (c.code == MapCommand::kIf || c.code == MapCommand::kIfNot) tested = c.argument;
        else if (c.code == MapCommand::kUnlock) tested = c.value;
        if (tested && !flags.count(tested))
            addFinding(out, file, o, "\"%s\" tests flag %u, which nothing in the game sets on this map",
                       commandKeyword(c.code), tested);
    });
}
