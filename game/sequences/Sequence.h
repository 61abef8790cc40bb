#pragma once
#include <cstdint>

class Entity;

// A running script: a map object's commands or a list of steps built in code. One runs
// at a time (CurrentSequence.h); it either runs on, waits for a behaviour to finish or
// waits for the player to dismiss a message.
class Sequence {
public:
    enum State : int32_t { kNotStarted = 0, kRunning = 1, kWaitingForInterface = 2, kFinished = 3, kStopped = 4 };

    Sequence() = default;
    virtual ~Sequence() = default;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    virtual void start() = 0;
    virtual void stop() {}
    virtual void resume() {}
    virtual bool readyToResume() const { return false; }
    // The character the sequence is about; the camera frames a conversation with it.
    virtual Entity* subject() const { return nullptr; }

    int32_t state = kNotStarted;
};
