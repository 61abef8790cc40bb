#pragma once
#include <cstdint>
#include <string>
#include <vector>

class Progress;

constexpr uint8_t kSaveSlotCount = 3;
// As a slot argument: the current slot.
constexpr uint8_t kCurrentSlot = 255;

void setSaveSlot(uint8_t slot);
uint8_t saveSlot();
// "Save_%d.sav" with the slot counted from 1, in the save folder.
std::string saveSlotPath(uint8_t slot);

// Writes the process-wide record to the current slot.
void saveGame();
// Resets the process-wide record and reads the file into it.
bool loadGameFile(const std::string& path);
bool reloadCurrentSlot();
bool selectSlot(uint8_t slot);
bool readSlot(Progress& record, uint8_t slot);

// Saves that are not slots (other ".sav" files), which the title menu can load: full
// paths, the game's own folder first.
std::vector<std::string> extraSaveFiles();
