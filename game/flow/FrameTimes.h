#pragma once
#include <chrono>
#include <cstdint>
#include <string>

// Where a driven run's frames go, on the wall clock: the game's own work (the simulation,
// the drawing and the post pass handed to GL) against the whole frame, which adds the
// buffer swap and whatever the GL still had to finish. Frames that present nothing (a map
// loading) count in neither, nor do frames the caller leaves out.
class FrameTimes {
public:
    void frameStarted(bool counted);
    void presenting();
    uint64_t frames() const { return wholeFrames; }
    // "work W ms, whole F ms a frame (R fps) over N frames", or empty before two frames.
    std::string summary() const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start{};
    bool counting = false, presented = false;
    double workSeconds = 0.0, wholeSeconds = 0.0;
    uint64_t workFrames = 0, wholeFrames = 0;
};
