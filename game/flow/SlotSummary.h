#pragma once
#include <cstdint>

class Progress;

// One save slot as the menus describe it. The empty summary stands for an unused slot.
struct SlotSummary {
    char line[16] = {};  // such as "OG Axe* 37%!"
    char difficultyText[32] = {};
    uint8_t finished = 0;  // the save has reached the ending
    uint8_t used = 0;
    uint8_t lowered = 0;  // the difficulty was lower at some point
    uint8_t ogSave = 0;
    uint8_t difficulty = 1;
    uint8_t percent = 0;
};

SlotSummary buildSlotSummary(const Progress& record);
