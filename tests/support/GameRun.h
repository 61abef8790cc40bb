#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Whole runs of the real game binary and what they leave behind.

std::string readFile(const std::string& path);
// A folder of its own for the saves and settings of one run.
std::string saveDir(const std::string& name);
// Runs the game (or the program given, e.g. a GameCopy's) to its end; the exit status, or
// -1 when it did not end in time.
int runGame(const std::vector<std::string>& args, std::string* log = nullptr, const std::string& program = "");

// The value of one line ("key value") of a report, or "" when the key is missing.
std::string reportValue(const std::string& report, const std::string& key);

// A screenshot read back as RGBA rows.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    bool load(const std::string& path);
    const uint8_t* at(int x, int y) const { return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
};

// Pixels in the box [x0, x1) x [y0, y1) whose every channel passes `floor`: white and pale letters.
size_t brightPixels(const Picture& p, int x0, int y0, int x1, int y1, int floor = 200);
