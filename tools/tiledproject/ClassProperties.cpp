/*
 * Works out which properties an object class offers in the editor, by adding up three sources:
 * those common to all classes, those of its group, and those listed for its name in a table. The
 * order of adding is the order in the returned list.
 */
#include "ClassProperties.h"
#include "world/MapClasses.h"
#include "world/MapEntityFactory.h"
#include <cstring>
#include <initializer_list>

namespace {
constexpr ClassProperty kMode{"mode", "string", "Difficulty", ""};
constexpr ClassProperty kHide{"hide", "int", "", "0"};
constexpr ClassProperty kFlag{"flag", "int", "", "0"};
constexpr ClassProperty kDir{"dir", "string", "Direction", ""};
constexpr ClassProperty kUnlock{"unlock", "int", "", "0"};
constexpr ClassProperty kFacing{"facing", "string", "", ""};
constexpr ClassProperty kFlee{"flee", "string", "Direction", ""};
constexpr ClassProperty kModel{"model", "string", "", ""};
constexpr ClassProperty kTexture{"texture", "string", "", ""};

// What single classes read beyond their group's properties (see docs/maps.md).
struct ClassExtras {
    const char* name;
    std::initializer_list<ClassProperty> properties;
};
// Matched by exact class name, so a renamed class silently loses its extras.
const ClassExtras kExtras[] = {
    {"PropCrate", {kDir, kFlag}},      {"PropBoulder", {kDir, kFlag}},      {"PropBlockLower", {kFlag}},
    {"PropBlockRaise", {kFlag}},       {"PropLockDoor", {kFlag, kUnlock}},  {"PropDoor", {kFlag, kUnlock}},
    {"PropGate", {kFlag, kUnlock}},    {"PropBlackGate", {kFlag, kUnlock}}, {"NPCTimsmith", {kFlee}},
    {"ModelProp", {kModel, kTexture}},
};
}  // namespace

std::vector<ClassProperty> classProperties(int32_t c) {
    std::vector<ClassProperty> properties{kMode, kHide};
    if (MapClasses::isPickup(c)) properties.push_back(kFlag);
    if (MapClasses::isTownsfolk(c) || MapClasses::isMonster(c)) properties.push_back(kFacing);
    // Nothing removes duplicates, so a row mustn't repeat what the class's group already gave.
    // PropDoor, if in none of those groups, ends with mode, hide, flag and unlock.
    for (const ClassExtras& extras : kExtras)
        if (std::strcmp(extras.name, mapClassName(c)) == 0)
            properties.insert(properties.end(), extras.properties.begin(), extras.properties.end());
    return properties;
}
