#pragma once
#include "MapState.h"
#include <cstddef>
#include <bitset>
#include <cstdint>
#include <unordered_map>
#include <vector>

// The running game's memory: where the player is, which named things have happened,
// the state of visited maps, the inventory, play time, deaths and difficulty. A save
// file is this record written out.
class Progress {
public:
    static constexpr size_t kInventorySize = 8;
    static constexpr uint8_t kCoolerLevelByte = 3;
    static constexpr uint8_t kMaxCoolerLevel = 10;
    enum Difficulty : uint8_t { kRelaxed = 0, kIntended = 1, kBrutal = 2 };
    enum RespawnRule : uint8_t { kRespawnWhereLeft = 0, kRespawnSavePoint = 1, kRespawnHome = 2 };

    Progress() { reset(); }
    void reset();

    // A key of 0 is never set.
    void setFlag(uint16_t key, bool on);
    void setFlag(const char* name, bool on);
    bool hasFlag(uint16_t key) const;
    bool hasFlag(const char* name) const;

    // Makes the map current and keeps its 64 state bytes.
    void storeMapState(const char* name, const uint8_t* state);
    // Leaves out unchanged when the map has no stored state.
    bool loadMapState(const char* name, uint8_t* out) const;
    // Replaces the stored state of that map or appends a new one.
    void putMapState(const MapState& entry);
    void setCurrentMap(const char* name);
    void setPreviousMap(const char* name);
    // Also writes the save.
    void setPreviousMapKey(uint16_t key);
    bool visited(uint16_t key) const;

    void storeInventory(const uint8_t* bytes);
    // A record with no hearts left gives the player two hearts back.
    void loadInventory(uint8_t* out);

    void setEntryBytes(uint8_t a, uint8_t b);
    void setSavePointMap(uint16_t key) { savePointMap = key; }
    void setPlaySeconds(uint32_t seconds) { playSeconds = seconds; }
    void addDeath();
    void setDifficulty(uint8_t value);
    void setRespawnRule(uint8_t value);
    void setWayKey(uint16_t key) { wayKey = key; }
    bool isFresh() const { return currentMap == 0; }

    uint16_t currentMap;
    uint16_t previousMap;
    uint8_t inventory[kInventorySize];
    // In the order they were first stored (the save keeps it); change them only through
    // putMapState and setFlag, which keep the look-up tables beside them.
    std::vector<MapState> mapStates;
    std::vector<uint16_t> flags;
    uint8_t entryBytes[2];
    uint16_t savePointMap;
    uint32_t playSeconds;
    uint16_t deaths;
    // Written through setDifficulty / setRespawnRule so the two stay coupled; the
    // save loader alone stores them as the file holds them.
    uint8_t difficulty;
    uint8_t respawnRule;
    uint8_t lowestDifficulty;
    uint8_t lowestRespawnRule;
    uint16_t wayKey;

private:
    void coupleDifficulty();

    // A save may hold tens of thousands of entries: loading must not scan the lists per entry.
    std::bitset<65536> flagSet;
    std::unordered_map<uint16_t, uint32_t> stateIndex;
};

// The process-wide record of the running game.
Progress& progress();

const char* difficultyName(uint8_t value);
