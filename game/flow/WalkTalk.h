#pragma once
#include <cstdint>

// How a walker sees through what is being said, one frame at a time, as a player at the
// keys would: Space held to hurry a line being typed, a fresh press to go on once it is out
// or to close the last one, hands off while a banner runs. Done once all has been quiet for
// a while after something was said, so the lines of one talk and the banner they lead to
// are seen through as one.
class WalkTalk {
public:
    struct Hud {
        bool typing = false;    // a message is being typed out
        bool banner = false;    // ... and it is a banner, which takes its time
        bool hurried = false;   // ... and held Space types it faster
        bool shown = false;     // a message is on the screen
        bool running = false;   // a sequence is under way
        bool waiting = false;   // ... and waits for the player to go on
        bool busy = false;      // a notice or the letters hold the player
    };

    // A second of quiet ends the talk.
    static constexpr uint32_t kQuietFrames = 60;

    // Whether Space is down this frame.
    bool spaceFor(const Hud& hud);
    bool done() const { return heard && quietFrames >= kQuietFrames; }
    // Something was said or run since the talk began.
    bool hasHeard() const { return heard; }

private:
    bool heard = false;
    bool spaceDown = false;
    uint32_t quietFrames = 0;
};
