/*
 * Holds the running game's record and keeps its ordered lists in step with faster look-up tables.
 * Flags live both in a vector, which keeps their order, and in a bitset, which answers queries;
 * map states live in a vector with an index from map key to position. Names are hashed to 16-bit
 * keys on the way in, and 0 stands for no key. Difficulty and respawn rule are adjusted together
 * after either setter.
 */
#include "Progress.h"
#include "SaveSlots.h"
#include "core/NameHash.h"
#include <algorithm>
#include <cstring>

namespace {
constexpr uint8_t kResetInventory[Progress::kInventorySize] = {1, 4, 0, 0, 0, 0, 0, 0};
}  // namespace

Progress& progress() {
    static Progress record;
    return record;
}

const char* difficultyName(uint8_t value) {
    switch (value) {
    case Progress::kRelaxed: return "Relaxed";
    case Progress::kIntended: return "Intended";
    case Progress::kBrutal: return "Brutal";
    default: return "Unknown";
    }
}

void Progress::reset() {
    currentMap = 0;
    previousMap = 0;
    memcpy(inventory, kResetInventory, kInventorySize);
    mapStates.clear();
    flags.clear();
    flagSet.reset();
    // Holds positions in mapStates, so the two must be emptied together.
    stateIndex.clear();
    entryBytes[0] = entryBytes[1] = 0;
    savePointMap = 0;
    playSeconds = 0;
    deaths = 0;
    difficulty = kIntended;
    respawnRule = kRespawnSavePoint;
    lowestDifficulty = 3;
    lowestRespawnRule = 3;
    wayKey = 0;
}

void Progress::setFlag(uint16_t key, bool on) {
    // Returning when nothing changes keeps duplicates out of the list and guarantees that the
    // erase below finds its key.
    if (key == 0 || flagSet.test(key) == on) return;
    flagSet.set(key, on);
    if (on) flags.push_back(key);
    else flags.erase(std::find(flags.begin(), flags.end(), key));
}

void Progress::setFlag(const char* name, bool on) { setFlag(nameHash(name), on); }

bool Progress::hasFlag(uint16_t key) const {
    return key != 0 && flagSet.test(key);
}

bool Progress::hasFlag(const char* name) const { return hasFlag(nameHash(name)); }

void Progress::storeMapState(const char* name, const uint8_t* state) {
    uint16_t key = nameHash(name);
    // Storing the same map again leaves previousMap alone, so it still names the map the player
    // came from.
    if (key != currentMap) previousMap = currentMap;
    currentMap = key;
    MapState entry;
    entry.map = currentMap;
    memcpy(entry.state, state, MapState::kSize);
    putMapState(entry);
}

void Progress::putMapState(const MapState& entry) {
    // The size before the push is the position of the new entry: with 3 stored, it gets 3.
    // Positions stay valid because entries are replaced in place.
    auto [it, added] = stateIndex.try_emplace(entry.map, uint32_t(mapStates.size()));
    if (added) mapStates.push_back(entry);
    else mapStates[it->second] = entry;
}

bool Progress::loadMapState(const char* name, uint8_t* out) const {
    auto it = stateIndex.find(nameHash(name));
    if (it == stateIndex.end()) return false;
    memcpy(out, mapStates[it->second].state, MapState::kSize);
    return true;
}

void Progress::setCurrentMap(const char* name) { currentMap = nameHash(name); }

void Progress::setPreviousMap(const char* name) { previousMap = nameHash(name); }

void Progress::setPreviousMapKey(uint16_t key) {
    previousMap = key;
    saveGame();
}

bool Progress::visited(uint16_t key) const {
    if (key == 0) return false;
    // These two count as visited even without a stored state.
    if (key == currentMap || key == previousMap) return true;
    return stateIndex.count(key) != 0;
}

void Progress::storeInventory(const uint8_t* bytes) { memcpy(inventory, bytes, kInventorySize); }

void Progress::loadInventory(uint8_t* out) {
    // Also changes the record itself, not just the copy handed out.
    if (inventory[0] == 0) inventory[0] = 4;
    memcpy(out, inventory, kInventorySize);
}

void Progress::setEntryBytes(uint8_t a, uint8_t b) {
    entryBytes[0] = a;
    entryBytes[1] = b;
}

void Progress::addDeath() {
    if (deaths < UINT16_MAX) ++deaths;
}

void Progress::setDifficulty(uint8_t value) {
    difficulty = value;
    coupleDifficulty();
}

void Progress::setRespawnRule(uint8_t value) {
    respawnRule = value;
    coupleDifficulty();
}

// "Brutal" with respawning where left moves to the save point; "Relaxed" with respawning at home
// moves to where left. "Relaxed" with the save point is kept.
void Progress::coupleDifficulty() {
    if (difficulty > kIntended && respawnRule == kRespawnWhereLeft) respawnRule = kRespawnSavePoint;
    if (difficulty == kRelaxed && respawnRule > kRespawnSavePoint) respawnRule = kRespawnWhereLeft;
}
