/*
 * Adds object records and their commands to the test map, so that a prop finds them as it would in
 * a loaded map. object() hands out a reference into the map's own list, and spawn() stores that
 * address in the entity.
 */
#include "PropWorld.h"

namespace {
// Records are linked by address: the lists must never grow past this in a test.
constexpr size_t kObjects = 64;
}

void PropWorld::SetUp() {
    ActorWorld::SetUp();
    map.data.objects.reserve(kObjects);
    map.data.areas.reserve(kObjects);
}

vec3 PropWorld::cell(int x, int z) const { return map.cellPoint(x, z, 0.5f, 0.5f); }

MapObject& PropWorld::object(int32_t classNumber, int x, int z, uint8_t id, uint16_t flag,
                             std::initializer_list<MapCommand> commands) {
    // Checked before the append: growing past the reserve would move the records and leave
    // entities with dangling pointers.
    EXPECT_LT(map.data.objects.size(), kObjects);
    MapObject o;
    o.kind = MapObject::kModel;
    // Records store the class number less 2, so class 53 is kept as 51.
    o.classIndex = uint8_t(classNumber - 2);
    o.x = int16_t(x);
    o.y = int16_t(z);
    o.id = id;
    o.flag = flag;
    // Taken before the insert: with 5 commands already there and 2 given, the record says first 5,
    // count 2.
    o.firstCommand = uint16_t(map.data.commands.size());
    o.commandCount = uint8_t(commands.size());
    map.data.commands.insert(map.data.commands.end(), commands);
    map.data.objects.push_back(o);
    return map.data.objects.back();
}
