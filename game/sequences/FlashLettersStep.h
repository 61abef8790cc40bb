#pragma once
#include "CustomSequenceStep.h"
#include <cstdint>

// The collected letters blink with a chime: shown on odd phases, hidden on even ones,
// until they stay shown at the seventh.
class FlashLettersStep : public CustomSequenceStep {
public:
    static constexpr uint32_t kPhaseMs = 300;
    static constexpr uint32_t kLastPhase = 6;
    void begin() override;
    bool isDone() override;

private:
    uint32_t startTime = 0;
    uint32_t lastPhase = 0;
};
