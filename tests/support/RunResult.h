#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One run of the real game on a script (a replay or a walkthrough) and what it left: its
// save folder, its report, its log and its exit status.
struct RunResult {
    std::string dir, report, log;
    int status = -1;
};

// The start-up logos end and the title shows by this frame of a replay (60 a second).
constexpr int kTitleFrame = 560;

// Runs the game on a replay or a walkthrough, from a cold start or with extra options, in
// the save folder `dir` (one of its own named after the run when empty).
RunResult play(const std::string& name, const std::string& replay, std::vector<std::string> extra = {},
               const std::string& dir = {});
RunResult walk(const std::string& name, const std::string& steps, std::vector<std::string> extra = {},
               const std::string& dir = {});
// A replay that waits for the title, then goes on with `then`.
std::string untilTitle(const std::string& then);

// settings.dat: layout 2, sound, post mode, windowed, clock, last slot, two reserved, ending.
std::string settingsBytes(uint8_t sound, uint8_t mode, uint8_t clock);
void writeSettings(const std::string& dir, const std::string& bytes);

// How far the player stands from the save fire named "fire", over the ground; -1
// without either in the report.
float distanceFromTheFire(const std::string& report);
