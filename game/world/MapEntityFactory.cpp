/*
 * Turns the class index stored in a map object into a new entity through one constant table of
 * creator functions. Index plus 2 gives the class number, which is also the row: it holds a name
 * and a function that allocates the entity. create answers null for a row without a creator, so a
 * yes from accepts does not promise an entity. Nothing here keeps state, and the caller receives a
 * raw pointer to a fresh heap object.
 */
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
#include "pickups/PickupAxe.h"
#include "pickups/PickupCollectable.h"
#include "pickups/PickupCooler.h"
#include "pickups/PickupDragonCoin.h"
#include "pickups/PickupDress.h"
#include "pickups/PickupKey.h"
#include "pickups/PickupSword.h"
#include "pickups/PickupSwordElectric.h"
#include "pickups/PickupSwordFire.h"
#include "pickups/PickupSwordIce.h"
#include "pickups/PickupSwordVelmire.h"
#include "props/ModelProp.h"
#include "props/PropBed.h"
#include "props/PropBench.h"
#include "props/PropBlackGate.h"
#include "props/PropBlockLower.h"
#include "props/PropBlockRaise.h"
#include "props/PropBoulder.h"
#include "props/PropBridge.h"
#include "props/PropCrate.h"
#include "props/PropCupboard.h"
#include "props/PropDoor.h"
#include "props/PropEnemyTree.h"
#include "props/PropGate.h"
#include "props/PropGrass.h"
#include "props/PropHut.h"
#include "props/PropLavaBall.h"
#include "props/PropLockDoor.h"
#include "props/PropObelisk.h"
#include "props/PropRoof.h"
#include "props/PropSaveSwitch.h"
#include "props/PropScroll.h"
#include "props/PropShelf.h"
#include "props/PropSign.h"
#include "props/PropSwitch.h"
#include "props/PropTable.h"
#include "props/PropTree.h"

namespace {
using Creator = MapEntity* (*)();

// Each instance has the same plain function pointer type, so T must derive from MapEntity and be
// constructible without arguments. The class number is not passed in: T's own constructor has to
// hand a classId to MapEntity, which has no default constructor.
template <class T>
MapEntity* make() {
    return new T();
}

// A row's position is its class number, so inserting or dropping one renumbers every later class.
// An unused number keeps its place with an empty name and a null creator.
struct ClassEntry {
    // Empty rather than null for unused numbers, so callers of mapClassName get a valid string.
    const char* name;
    // Null until the class is part of the game; such objects create nothing.
    Creator create;
};

// Indexed by class number. 0, 1 (the player), 23, 24, 32-36, 38 and 41 create nothing.
const ClassEntry kClasses[MapClasses::kCount] = {
    {"", nullptr},                      {"", nullptr},                  // 0, 1
    {"PropCrate", make<PropCrate>}, {"PropTree", make<PropTree>},  // 2, 3
    {"PropSwitch", make<PropSwitch>}, {"PropBlockLower", make<PropBlockLower>},  // 4, 5
    {"PropBlockRaise", make<PropBlockRaise>}, {"PropLockDoor", make<PropLockDoor>},  // 6, 7
    {"PropBoulder", make<PropBoulder>}, {"PropHut", make<PropHut>},  // 8, 9
    {"PropTable", make<PropTable>}, {"PropShelf", make<PropShelf>},  // 10, 11
    {"PropCupboard", make<PropCupboard>}, {"PropBench", make<PropBench>},  // 12, 13
    {"PropBed", make<PropBed>}, {"PropScroll", make<PropScroll>},  // 14, 15
    {"PropDoor", make<PropDoor>}, {"PropGate", make<PropGate>},  // 16, 17
    {"PropSign", make<PropSign>}, {"PropBridge", make<PropBridge>},  // 18, 19
    {"PropObelisk", make<PropObelisk>}, {"PropGrass", make<PropGrass>},  // 20, 21
    {"PropSaveSwitch", make<PropSaveSwitch>}, {"", nullptr},  // 22, 23
    {"", nullptr}, {"PropBlackGate", make<PropBlackGate>},  // 24, 25
    {"NPCTownee", make<NPCTownee>}, {"NPCOracle", make<NPCOracle>},  // 26, 27
    {"NPCTimsmith", make<NPCTimsmith>}, {"NPCWoodsmith", make<NPCWoodsmith>},  // 28, 29
    {"NPCLocksmith", make<NPCLocksmith>}, {"NPCTemptress", make<NPCTemptress>},  // 30, 31
    {"", nullptr},                      {"", nullptr},                  // 32, 33
    {"", nullptr},                      {"", nullptr},                  // 34, 35
    {"", nullptr}, {"PickupDragonCoin", make<PickupDragonCoin>},  // 36, 37
    {"", nullptr}, {"PickupCooler", make<PickupCooler>},  // 38, 39
    {"PickupCollectable", make<PickupCollectable>}, {"", nullptr},  // 40, 41
    {"PickupKey", make<PickupKey>}, {"PickupSword", make<PickupSword>},  // 42, 43
    {"PickupAxe", make<PickupAxe>}, {"PickupSwordFire", make<PickupSwordFire>},  // 44, 45
    {"PickupSwordElectric", make<PickupSwordElectric>}, {"PickupSwordIce", make<PickupSwordIce>},  // 46, 47
    {"PickupDress", make<PickupDress>}, {"PickupSwordVelmire", make<PickupSwordVelmire>},  // 48, 49
    {"ActorChook", make<ActorChook>}, {"ActorChook2", make<ActorChook2>},  // 50, 51
    {"ActorChookBoss", make<ActorChookBoss>}, {"ActorOgre", make<ActorOgre>},  // 52, 53
    {"ActorMinion", make<ActorMinion>}, {"ActorFireWizard", make<ActorFireWizard>},  // 54, 55
    {"ActorRovazazidavov", make<ActorRovazazidavov>}, {"ActorChookBomb", make<ActorChookBomb>},  // 56, 57
    {"PropLavaBall", make<PropLavaBall>}, {"PropRoof", make<PropRoof>},  // 58, 59
    {"PropEnemyTree", make<PropEnemyTree>}, {"ActorBird", make<ActorBird>},  // 60, 61
    {"ActorBlob", make<ActorBlob>}, {"ModelProp", make<ModelProp>},  // 62, 63
};
}  // namespace

// Takes the class number itself, not the index, so no 2 is added. Both ends are checked because
// the parameter is signed: -1 gives the empty string instead of reading before the array.
const char* mapClassName(int32_t classNumber) {
    return classNumber >= 0 && classNumber < MapClasses::kCount ? kClasses[classNumber].name : "";
}

// The sum is an int, so index 255 becomes 257 and fails instead of wrapping round to 1. Only the
// range is tested: index 21 passes as class number 23, although that row has no creator.
bool MapEntityFactory::accepts(uint8_t classIndex) const { return classIndex + 2 < MapClasses::kCount; }

MapEntity* MapEntityFactory::create(uint8_t classIndex) {
    int32_t classNumber = classIndex + 2;
    // The range test must come first because the second operand reads the table. Index 0 reaches
    // row 2, PropCrate, and index 61 row 63, ModelProp; rows 0 and 1 cannot be reached from here.
    if (classNumber >= MapClasses::kCount || !kClasses[classNumber].create) return nullptr;
    return kClasses[classNumber].create();
}
