#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The options by which tests and map authors drive the real program. Without any, the
// program runs as a player starts it.
struct DriverOptions {
    struct Shot {
        uint32_t frame = 0;
        std::string file;
    };

    static const char* const kUsage;

    // False with a message in error for an unknown option or a bad value.
    bool parse(int argc, const char* const* argv, std::string& error);
    bool any() const { return given; }

    std::string map;
    uint8_t difficulty = 1;
    uint8_t slot = 1;
    std::string saveDir;
    std::string replay;
    std::string walk;
    std::string record;
    bool fast = false;
    // Start from the game saved in the slot, as the title's continue does.
    bool resume = false;
    uint32_t frames = 0;
    std::vector<Shot> shots;
    std::string report;
    // Load the map being played again whenever its file changes (for map authors).
    bool watch = false;

private:
    bool given = false;
};
