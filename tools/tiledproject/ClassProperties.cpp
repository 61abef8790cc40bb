#include "ClassProperties.h"
#include "world/MapClasses.h"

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

bool isPushable(int32_t c) { return c == 2 || c == 8; }
bool isBlock(int32_t c) { return c == 5 || c == 6; }
bool isDoor(int32_t c) { return c == 7 || c == 16 || c == 17 || c == 25; }
constexpr int32_t kTimsmith = 28;
}  // namespace

std::vector<ClassProperty> classProperties(int32_t c) {
    std::vector<ClassProperty> properties{kMode, kHide};
    if (isPushable(c)) properties.insert(properties.end(), {kDir, kFlag});
    if (isBlock(c) || MapClasses::isPickup(c)) properties.push_back(kFlag);
    if (isDoor(c)) properties.insert(properties.end(), {kFlag, kUnlock});
    if (MapClasses::isTownsfolk(c) || MapClasses::isMonster(c)) properties.push_back(kFacing);
    if (c == kTimsmith) properties.push_back(kFlee);
    if (c == MapClasses::kModelProp) properties.insert(properties.end(), {kModel, kTexture});
    return properties;
}
