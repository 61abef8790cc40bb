#pragma once
#include "Missions.h"
#include <cstdint>

class Progress;

constexpr uint8_t kDragonCount = 8;

// What the progress panel, the victory screen and the save-slot lines show of a record.
struct ProgressSummary {
    uint16_t playSeconds = 0;  // low half of the record's
    uint8_t percent = 0;       // completion, not capped at 100
    uint16_t deaths = 0;
    uint8_t missions[kCountedMissions] = {};
    uint8_t dragons[kDragonCount] = {};
    char label[16] = {};  // the stub of the latest mission done, or "NEW!"
};

ProgressSummary progressSummary(const Progress& record);
