/*
 * Follows a map's exits to the maps they name and reports those that lead nowhere. Map-exit areas
 * and huts go through checkExit, which also looks for the arrival point on the other map; map
 * commands are only tested for a target that can be had. Other maps come through the MapSource
 * callback, and a null from it counts as a missing map.
 */
#include "MapExits.h"
#include "MapScan.h"
#include "core/NameHash.h"
#include "world/MapData.h"

namespace {
constexpr int32_t kHut = 9;

const char* text(const std::vector<MapPath>& strings, uint8_t index) {
    return index < strings.size() ? strings[index].str("") : "";
}

// The name the other map looks for to place the player: the exit's `enter` text, or this map.
std::string arrivalName(const MapData& data, const MapObject& exit) {
    uint8_t count = 0;
    const MapCommand* commands = data.commandsOf(exit, count);
    // The first enter command wins. Its value is an index into the map's strings, and one past the
    // end gives an empty name.
    for (uint8_t i = 0; i < count; ++i)
        if (commands[i].code == MapCommand::kEnter) return text(data.strings, commands[i].value);
    return data.name.str("");
}

bool hasNamed(const std::vector<MapObject>& list, uint16_t key) {
    for (const MapObject& o : list)
        if (o.nameKey == key) return true;
    return false;
}

void checkExit(const std::string& file, const MapData& data, const MapObject& exit, const MapSource& maps,
               Findings& out) {
    const char* target = exit.name.str("");
    // A nameless exit, or one that names its own map, is left alone.
    if (!*target || exit.nameKey == nameHash(data.name.str(""))) return;
    const MapData* other = maps(target);
    if (!other) {
        addFinding(out, file, exit, "leads to map \"%s\", which does not exist or does not load", target);
        return;
    }
    const std::string link = arrivalName(data, exit);
    const uint16_t key = nameHash(link.c_str());
    // Names are matched by their 16-bit hash, so the arrival point may be an area or an object.
    if (!hasNamed(other->areas, key) && !hasNamed(other->objects, key))
        addFinding(out, file, exit, "arriving on \"%s\" finds no area or object named \"%s\" to come out of", target,
                   link.c_str());
}
}  // namespace

void checkExits(const std::string& file, const MapData& data, const MapSource& maps, Findings& out) {
    for (const MapObject& a : data.areas)
        if (a.kind == MapObject::kMapExit) checkExit(file, data, a, maps, out);
    for (const MapObject& o : data.objects)
        if (o.classNumber() == kHut) checkExit(file, data, o, maps, out);
    forEachCommand(data, [&](const MapObject& o, const MapCommand& c) {
        if (c.code != MapCommand::kMap) return;
        const char* target = text(data.strings, c.value);
        if (*target && !maps(target))
            addFinding(out, file, o, "\"map\" leads to map \"%s\", which does not exist or does not load", target);
    });
}
