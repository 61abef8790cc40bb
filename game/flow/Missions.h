#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// A named achievement of the story from "data/missions.xml". Text fields are not
// zero-terminated when the value fills them (read them with fixedText).
struct Mission {
    uint16_t key = 0;  // of the progress flag that marks the mission done
    char save[16] = {};  // that flag's name
    char name[16] = {};
    char text[256] = {};
    char sound[64] = {};
    char stub[16] = {};
};

// The first missions in file order count for the completion percentage.
constexpr size_t kCountedMissions = 12;

enum MissionStatus : uint8_t { kNotAMission = 0, kMissionOpen = 1, kMissionDone = 2 };
MissionStatus missionStatus(const char* name);
// Sets the flag of that name; announces the mission and returns true only the first time.
bool completeMission(const char* name);
// The title of the mission's banner.
std::string missionTitle(const Mission& m);
// Null outside the table.
const Mission* mission(uint8_t index);
size_t missionCount();
// Forgets the table so that the next use reads the file again.
void unloadMissions();

// The maps whose news can be read, and how many of them the player has read.
uint8_t newsCount();
uint8_t newsTotal();
void readNews(const char* mapName);
