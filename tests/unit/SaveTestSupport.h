/*
 * Keeps save tests apart from each other and from real saves, although progress, the base path and
 * the mission tables are global. A ScratchFolder resets all three when it is built, and clears the
 * path and the tables when it goes. Build it before setting up progress(), because its constructor
 * wipes that. If two are alive, the one built last holds the base path until a test sets it again.
 * Tests then write raw bytes or a whole record into the folder, load them through the game's code
 * and compare the results.
 */
#pragma once
// Helpers for the progress and save tests: a scratch base folder, little-endian byte
// builders for hand-made save files, and a field-by-field record comparison.
#include "core/Files.h"
#include "core/Log.h"
#include "core/NameHash.h"
#include "flow/Missions.h"
#include "flow/Progress.h"
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace savetest {

namespace fs = std::filesystem;

// A fresh, empty base folder for one test; the data tables are read again from it.
class ScratchFolder {
public:
    ScratchFolder() {
        setMessageBoxesEnabled(false);
        std::string pattern = (fs::temp_directory_path() / "orvath-save-XXXXXX").string();
        // mkdtemp() overwrites the six X's in place, so it needs the string's own writable buffer.
        path = mkdtemp(pattern.data());
        setBasePath(path);
        progress().reset();
        unloadMissions();
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // A test may have made the folder read-only, and then its files could not be removed.
        // Errors are swallowed because a destructor must not throw.
        fs::permissions(path, fs::perms::owner_all, ignored);
        fs::remove_all(path, ignored);
        setBasePath("");
        unloadMissions();
    }
    std::string file(const std::string& name) const { return (fs::path(path) / name).string(); }
    // The name may include subfolders, which are made as needed. The temporary stream closes at
    // the end of its statement, so the bytes can be read back as soon as this returns.
    void write(const std::string& name, const std::string& bytes) const {
        fs::create_directories(fs::path(file(name)).parent_path());
        std::ofstream(file(name), std::ios::binary) << bytes;
    }
    // A file that is missing reads as an empty string, just like an empty file.
    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string path;
};

// Little-endian bytes, field by field.
struct Bytes {
    std::string data;
    Bytes& u8(uint8_t v) {
        data += char(v);
        return *this;
    }
    // The low byte goes first: 0x1234 is appended as 34 12, and u32() builds on this, so
    // 0x01020304 becomes 04 03 02 01.
    Bytes& u16(uint16_t v) { return u8(uint8_t(v)).u8(uint8_t(v >> 8)); }
    Bytes& u32(uint32_t v) { return u16(uint16_t(v)).u16(uint16_t(v >> 16)); }
    Bytes& raw(const uint8_t* p, size_t n) {
        data.append(reinterpret_cast<const char*>(p), n);
        return *this;
    }
};

inline MapState makeState(const char* map, uint8_t seed) {
    MapState s;
    s.map = nameHash(map);
    // Values wrap at 8 bits: with seed 90, byte 24 is 90 + 168 = 258, kept as 2. Different seeds
    // give states that differ in every byte.
    for (size_t i = 0; i < MapState::kSize; ++i) s.state[i] = uint8_t(seed + i * 7);
    return s;
}

// A record with something in every field.
inline Progress fullRecord() {
    Progress r;
    r.storeMapState("north1", makeState("north1", 3).state);
    r.storeMapState("town", makeState("town", 90).state);
    r.previousMap = nameHash("north2");
    r.setWayKey(nameHash("far2"));
    for (const char* f : {"awake", "sword", "dragon3"}) r.setFlag(f, true);
    const uint8_t inventory[Progress::kInventorySize] = {7, 12, 35, 4, 44, 5, 6, 200};
    r.storeInventory(inventory);
    r.setEntryBytes(3, 250);
    r.setSavePointMap(nameHash("town"));
    // All four bytes differ, so a swapped or lost byte shows up. The same holds for deaths, as 513
    // is 0x0201.
    r.setPlaySeconds(0x01020304);
    r.deaths = 513;
    r.setDifficulty(Progress::kBrutal);
    r.setRespawnRule(Progress::kRespawnHome);
    // These two are set after the setters above, so nothing those do can replace them.
    r.lowestDifficulty = 1;
    r.lowestRespawnRule = 3;
    return r;
}

inline void expectSameRecord(const Progress& a, const Progress& b) {
    EXPECT_EQ(a.currentMap, b.currentMap);
    EXPECT_EQ(a.previousMap, b.previousMap);
    EXPECT_EQ(0, memcmp(a.inventory, b.inventory, Progress::kInventorySize));
    // Map states are compared in order. Unequal counts end this function here, before an index
    // could run past the shorter list, but the calling test goes on.
    ASSERT_EQ(a.mapStates.size(), b.mapStates.size());
    for (size_t i = 0; i < a.mapStates.size(); ++i) {
        EXPECT_EQ(a.mapStates[i].map, b.mapStates[i].map);
        EXPECT_EQ(0, memcmp(a.mapStates[i].state, b.mapStates[i].state, MapState::kSize));
    }
    EXPECT_EQ(a.flags, b.flags);
    EXPECT_EQ(a.entryBytes[0], b.entryBytes[0]);
    EXPECT_EQ(a.entryBytes[1], b.entryBytes[1]);
    EXPECT_EQ(a.savePointMap, b.savePointMap);
    EXPECT_EQ(a.playSeconds, b.playSeconds);
    EXPECT_EQ(a.deaths, b.deaths);
    EXPECT_EQ(a.difficulty, b.difficulty);
    EXPECT_EQ(a.respawnRule, b.respawnRule);
    EXPECT_EQ(a.lowestDifficulty, b.lowestDifficulty);
    EXPECT_EQ(a.lowestRespawnRule, b.lowestRespawnRule);
    EXPECT_EQ(a.wayKey, b.wayKey);
}

}  // namespace savetest
