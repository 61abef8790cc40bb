#pragma once
#include "CustomSequenceStep.h"
#include <cstdint>

// Shows the collected letters on the HUD for a moment.
class ShowLettersStep : public CustomSequenceStep {
public:
    static constexpr uint32_t kShowMs = 800;
    void begin() override;
    bool isDone() override;

private:
    uint32_t startTime = 0;
};
