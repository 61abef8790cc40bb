#pragma once
#include "DriverOptions.h"
#include "FrameTimes.h"
#include "ReplayScript.h"
#include "WalkRunner.h"
#include "core/FileWatcher.h"
#include <SDL.h>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

class OrvathGame;
class DriverClock;

// Drives the real program from its options: a new game straight onto a map, input from a
// replay file or a walkthrough at a fixed step, screenshots, a recording and a report at
// exit. Without options it only starts the game as usual.
class TestDriver {
public:
    explicit TestDriver(DriverOptions options);
    ~TestDriver();
    TestDriver(const TestDriver&) = delete;
    TestDriver& operator=(const TestDriver&) = delete;

    // Before the game starts: the save folder and the replay. False after printing why.
    bool prepare();
    // The usual start-up screens, or a new game on the map asked for.
    void start(OrvathGame& game);
    // False once the run is over: the frame limit reached, the replay run out or the
    // walkthrough done or failed.
    bool beforeFrame();
    void afterFrame();
    // Writes the recording and the report; the program's exit status.
    int finish();

    uint64_t frames() const { return frameCount; }

private:
    static int filterEvent(void* self, SDL_Event* event);
    static int watchEvent(void* self, SDL_Event* event);
    bool readScript(const std::string& option, const std::string& path, std::string& text) const;
    void holdKeys(const std::vector<uint16_t>& keys);
    void pushKey(uint16_t scancode, bool down);
    void takeShots();
    bool writeFile(const std::string& path, const std::string& text) const;
    // --watch: the file of the map being played is watched; a change loads it again.
    void reloadChangedMap();
    std::string reportText() const;

    DriverOptions options;
    OrvathGame* game = nullptr;
    DriverClock* clock = nullptr;
    ReplayScript replay;
    ReplayScript recording;
    std::unique_ptr<WalkRunner> walker;
    std::unique_ptr<FileWatcher> mapWatch;
    bool replaying = false;
    bool injecting = false;
    std::vector<uint16_t> replayHeld;
    std::set<uint16_t> liveHeld;
    std::set<uint16_t> liveTapped;
    uint64_t frameCount = 0;
    FrameTimes times;
};
