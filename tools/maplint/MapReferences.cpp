/*
 * Checks the ids and flags that a loaded map's commands and trigger areas rely on. One group of
 * helpers looks up objects by id; another works out which flags the game sets by itself, and the
 * flag checks build on that set. Each check reads the map without changing it and appends to the
 * caller's findings, so they can run in any order.
 */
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
// Both ends are included: classes 42 to 49 are held items, while 41 and 50 are not.
constexpr int32_t kFirstHeldItem = 42, kLastHeldItem = 49;

// Returns the first match, so when ids repeat the later objects are never looked at. The pointer
// goes into the list and lasts only as long as the map data.
const MapObject* byId(const std::vector<MapObject>& list, uint8_t id) {
    for (const MapObject& o : list)
        if (o.id == id) return &o;
    return nullptr;
}

// Keys, swords, the axe and the dress go to the hand and come back when swapped: no flag.
bool isHeldItem(int32_t classNumber) { return classNumber >= kFirstHeldItem && classNumber <= kLastHeldItem; }

// The listed classes qualify by number; any other class qualifies only as a pickup that isn't a
// held item. A pickup of class 45, for instance, gives false.
bool setsOwnFlag(int32_t classNumber) {
    switch (classNumber) {
        case 3: case 4: case 7: case 16: case 17: case 20: case 22: case 25: case kTemptress: return true;
        default: return MapClasses::isPickup(classNumber) && !isHeldItem(classNumber);
    }
}

// Whether the game keeps the object's id as a map flag: switched, opened, cut, lit, taken,
// staying dead, a named load area's progress flag, or a message shown (read).
bool keepsIdAsFlag(const MapData& data, const MapObject& o) {
    // The conditional splits by kind: a model is judged by its class, anything else only as a load
    // area with a name key. Objects that fail here can still qualify through their commands below.
    if (o.kind == MapObject::kModel ? setsOwnFlag(o.classNumber()) : o.kind == MapObject::kLoad && o.nameKey)
        return true;
    uint8_t count = 0;
    const MapCommand* commands = data.commandsOf(o, count);
    for (uint8_t i = 0; i < count; ++i)
        if (commands[i].code == MapCommand::kSay || commands[i].code == MapCommand::kPrompt) return true;
    return false;
}

// Every flag the game sets on this map by itself: the objects' own flags, trigger areas'
// flags and the cleared flag.
std::set<uint8_t> flagsTheGameSets(const MapData& data) {
    // A set, because objects sharing an id share one flag: two objects with id 5 and a trigger on
    // flag 5 take up one entry.
    std::set<uint8_t> flags{TileMap::kClearedFlag};
    forEachObject(data, [&](const MapObject& o) {
        if (keepsIdAsFlag(data, o)) flags.insert(o.id);
        if (o.kind == MapObject::kTrigger && o.flag) flags.insert(uint8_t(o.flag));
    });
    // Zero means no flag, yet an object with id 0 may have put it in, which would inflate the
    // count for the flag table.
    flags.erase(0);
    return flags;
}
}  // namespace

// Jump targets may be objects or areas, but the character commands search objects only, so an
// area's id there is reported as missing.
void checkReferences(const std::string& file, const MapData& data, Findings& out) {
    auto exists = [&](uint8_t id) { return byId(data.objects, id) || byId(data.areas, id); };
    forEachCommand(data, [&](const MapObject& o, const MapCommand& c) {
        const char* keyword = commandKeyword(c.code);
        switch (c.code) {
            // For these codes the destination is in `value`; a prompt keeps its destination in
            // `argument`.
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
                // Kill with value 0 names no particular object, so it is skipped before the lookup
                // that the other character commands share.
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
        // The flag sits in a different field for each command. An `if` with argument 12 and value
        // 7 tests flag 12 and leads to id 7, whereas `unlock` keeps its flag in `value`.
        if (c.code == MapCommand::kIf || c.code == MapCommand::kIfNot) tested = c.argument;
        else if (c.code == MapCommand::kUnlock) tested = c.value;
        // A zero here means the command tests no flag, so it is passed over.
        if (tested && !flags.count(tested))
            addFinding(out, file, o, "\"%s\" tests flag %u, which nothing in the game sets on this map",
                       commandKeyword(c.code), tested);
    });
}

void checkReservedFlags(const std::string& file, const MapData& data, Findings& out) {
    forEachObject(data, [&](const MapObject& o) {
        if (o.id == TileMap::kClearedFlag && keepsIdAsFlag(data, o))
            addFinding(out, file, o,
                       "its own flag is flag %u, the map's cleared flag: each sets the other; give it another id",
                       unsigned(TileMap::kClearedFlag));
    });
}

// Walks the areas in stored order, remembering the first flagged trigger with commands that isn't
// on the cleared flag. With triggers on flags 5, 9 and then the cleared flag, the finding lands on
// the third and names the one on flag 5.
void checkClearedTrigger(const std::string& file, const MapData& data, Findings& out) {
    const MapObject* ahead = nullptr;
    for (const MapObject& a : data.areas) {
        if (a.kind != MapObject::kTrigger || !a.flag || !a.commandCount) continue;
        if (a.flag != TileMap::kClearedFlag) {
            if (!ahead) ahead = &a;
            continue;
        }
        if (ahead)
            addFinding(out, file, a,
                       "a cleared map runs the first trigger whose flag is on, and \"%s\" (id %u, flag %u) "
                       "comes before it",
                       ahead->name.str(""), unsigned(ahead->id), unsigned(ahead->flag));
        // Stops at the first cleared-flag trigger, whether or not it was reported; later ones
        // aren't examined.
        return;
    }
}
