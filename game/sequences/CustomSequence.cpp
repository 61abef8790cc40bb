/*
 * Runs its steps in order, leaving each one in the waiting state, so that either the frame tick,
 * once the step is done, or a dismissal by the player moves on.
 */
#include "CustomSequence.h"

void CustomSequence::addStep(CustomSequenceStep* step) {
    if (step) steps.emplace_back(step);
}

void CustomSequence::start() {
    state = kRunning;
    beginStep();
}

void CustomSequence::resume() {
    // A late call after the end must not move the index or revive the sequence.
    if (state >= kFinished) return;
    state = kRunning;
    ++index;
    beginStep();
}

bool CustomSequence::readyToResume() const {
    return state < kFinished && (index >= steps.size() || steps[index]->isDone());
}

void CustomSequence::beginStep() {
    if (index >= steps.size()) {
        state = kFinished;
        return;
    }
    steps[index]->begin();
    state = kWaitingForInterface;
}
