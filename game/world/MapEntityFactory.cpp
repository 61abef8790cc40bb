#include "MapEntityFactory.h"
#include "MapClasses.h"
#include "MapEntity.h"
#include "monsters/ActorBird.h"
#include "monsters/ActorBlob.h"
#include "monsters/ActorChook2.h"
#include "monsters/ActorChookBomb.h"
#include "monsters/ActorChookBoss.h"
#include "monsters/ActorFireWizard.h"
#include "monsters/ActorMinion.h"
#include "monsters/ActorOgre.h"
#include "monsters/ActorRovazazidavov.h"
#include "npcs/NPCLocksmith.h"
#include "npcs/NPCOracle.h"
#include "npcs/NPCTemptress.h"
#include "npcs/NPCTimsmith.h"
#include "npcs/NPCTownee.h"
#include "npcs/NPCWoodsmith.h"

namespace {
using Creator = MapEntity* (*)();

template <class T>
MapEntity* make() {
    return new T();
}

struct ClassEntry {
    const char* name;
    // Null until the class is part of the game; such objects create nothing.
    Creator create;
};

// Indexed by class number. 0, 1 (the player), 23, 24, 32-36, 38 and 41 create nothing.
const ClassEntry kClasses[MapClasses::kCount] = {
    {"", nullptr},                      {"", nullptr},                  // 0, 1
    {"PropCrate", nullptr},             {"PropTree", nullptr},          // 2, 3
    {"PropSwitch", nullptr},            {"PropBlockLower", nullptr},    // 4, 5
    {"PropBlockRaise", nullptr},        {"PropLockDoor", nullptr},      // 6, 7
    {"PropBoulder", nullptr},           {"PropHut", nullptr},           // 8, 9
    {"PropTable", nullptr},             {"PropShelf", nullptr},         // 10, 11
    {"PropCupboard", nullptr},          {"PropBench", nullptr},         // 12, 13
    {"PropBed", nullptr},               {"PropScroll", nullptr},        // 14, 15
    {"PropDoor", nullptr},              {"PropGate", nullptr},          // 16, 17
    {"PropSign", nullptr},              {"PropBridge", nullptr},        // 18, 19
    {"PropObelisk", nullptr},           {"PropGrass", nullptr},         // 20, 21
    {"PropSaveSwitch", nullptr},        {"", nullptr},                  // 22, 23
    {"", nullptr},                      {"PropBlackGate", nullptr},     // 24, 25
    {"NPCTownee", make<NPCTownee>},             {"NPCOracle", make<NPCOracle>},         // 26, 27
    {"NPCTimsmith", make<NPCTimsmith>},           {"NPCWoodsmith", make<NPCWoodsmith>},      // 28, 29
    {"NPCLocksmith", make<NPCLocksmith>},          {"NPCTemptress", make<NPCTemptress>},      // 30, 31
    {"", nullptr},                      {"", nullptr},                  // 32, 33
    {"", nullptr},                      {"", nullptr},                  // 34, 35
    {"", nullptr},                      {"PickupDragonCoin", nullptr},  // 36, 37
    {"", nullptr},                      {"PickupCooler", nullptr},      // 38, 39
    {"PickupCollectable", nullptr},     {"", nullptr},                  // 40, 41
    {"PickupKey", nullptr},             {"PickupSword", nullptr},       // 42, 43
    {"PickupAxe", nullptr},             {"PickupSwordFire", nullptr},   // 44, 45
    {"PickupSwordElectric", nullptr},   {"PickupSwordIce", nullptr},    // 46, 47
    {"PickupDress", nullptr},           {"PickupSwordVelmire", nullptr},  // 48, 49
    {"ActorChook", make<ActorChook>},            {"ActorChook2", make<ActorChook2>},       // 50, 51
    {"ActorChookBoss", make<ActorChookBoss>},        {"ActorOgre", make<ActorOgre>},         // 52, 53
    {"ActorMinion", make<ActorMinion>},           {"ActorFireWizard", make<ActorFireWizard>},   // 54, 55
    {"ActorRovazazidavov", make<ActorRovazazidavov>},    {"ActorChookBomb", make<ActorChookBomb>},    // 56, 57
    {"PropLavaBall", nullptr},          {"PropRoof", nullptr},          // 58, 59
    {"PropEnemyTree", nullptr},         {"ActorBird", make<ActorBird>},         // 60, 61
    {"ActorBlob", make<ActorBlob>},             {"ModelProp", nullptr},         // 62, 63
};
}  // namespace

const char* mapClassName(int32_t classNumber) {
    return classNumber >= 0 && classNumber < MapClasses::kCount ? kClasses[classNumber].name : "";
}

bool MapEntityFactory::accepts(uint8_t classIndex) const { return classIndex + 2 < MapClasses::kCount; }

MapEntity* MapEntityFactory::create(uint8_t classIndex) {
    int32_t classNumber = classIndex + 2;
    if (classNumber >= MapClasses::kCount || !kClasses[classNumber].create) return nullptr;
    return kClasses[classNumber].create();
}
