#include "CurrentSequence.h"
#include "Sequence.h"
#include <memory>
#include <vector>

namespace {
std::unique_ptr<Sequence> current;
// A command may start another sequence while its own is still on the call stack (a
// `dead` command whose death clears the map starts the map's trigger): the replaced
// one is kept here until the outermost call into a sequence has returned.
std::vector<std::unique_ptr<Sequence>> replaced;
int callDepth = 0;

// Runs one call into a sequence; what it replaced is deleted once no call is left.
template <typename Call>
void enter(Call call) {
    ++callDepth;
    call();
    if (--callDepth == 0) replaced.clear();
}

void retireCurrent() {
    if (!current) return;
    current->stop();
    if (callDepth > 0) replaced.push_back(std::move(current));
    current.reset();
}
}  // namespace

void startSequence(Sequence* sequence) {
    retireCurrent();
    current.reset(sequence);
    if (current) enter([] { current->start(); });
}

void stopSequence() { enter(retireCurrent); }

bool isSequenceRunning() {
    return current && (current->state == Sequence::kRunning || current->state == Sequence::kWaitingForInterface);
}

bool isSequenceWaitingForInterface() { return current && current->state == Sequence::kWaitingForInterface; }

bool isSequenceDone() {
    return current && (current->state == Sequence::kFinished || current->state == Sequence::kStopped);
}

void tickSequence() {
    if (current && current->readyToResume()) enter([] { current->resume(); });
}

void continueSequence() {
    if (current && current->state == Sequence::kWaitingForInterface) enter([] { current->resume(); });
}

Entity* sequenceSubject() { return current ? current->subject() : nullptr; }

Sequence* currentSequence() { return current.get(); }
