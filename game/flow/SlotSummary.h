#pragma once
#include "SaveSlots.h"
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
    uint8_t damaged = 0;  // the slot holds a file that does not read as a save
};

SlotSummary buildSlotSummary(const Progress& record);
// The summary of a slot as readSlot found it: built from the record when it was saved,
// empty otherwise (marked damaged for a damaged file).
SlotSummary slotSummaryOf(SlotState state, const Progress& record);
