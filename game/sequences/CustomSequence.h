#pragma once
#include "CustomSequenceStep.h"
#include "Sequence.h"
#include <cstddef>
#include <memory>
#include <vector>

// A sequence of steps built in code (the collectables' fanfares): each step is begun in
// turn once the one before it is done or the player has dismissed it.
class CustomSequence : public Sequence {
public:
    // Owned from now on.
    void addStep(CustomSequenceStep* step);

    void start() override;
    void resume() override;
    bool readyToResume() const override;

    size_t stepIndex() const { return index; }

private:
    void beginStep();

    std::vector<std::unique_ptr<CustomSequenceStep>> steps;
    size_t index = 0;
};
