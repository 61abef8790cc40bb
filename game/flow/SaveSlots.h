#pragma once
#include <cstdint>
#include <string>
#include <vector>

class Progress;

constexpr uint8_t kSaveSlotCount = 3;
// As a slot argument: the current slot.
constexpr uint8_t kCurrentSlot = 255;

// What a slot's file holds: nothing, a save that reads whole, or something that does not
// (cut short, garbage, not a file at all).
enum class SlotState : uint8_t { kEmpty, kSaved, kDamaged };

void setSaveSlot(uint8_t slot);
uint8_t saveSlot();
// "Save_%d.sav" with the slot counted from 1, in the save folder.
std::string saveSlotPath(uint8_t slot);

// Writes the process-wide record to the current slot, first keeping a damaged file there
// aside (renamed to "Save_%d.sav.damaged"). A failure leaves the slot's file as it was, is
// logged, and is handed to the teller in the player's words.
bool saveGame();
// Why the last saveGame failed, in the player's words.
const char* saveFailureText();
// Who tells the player that a save failed; the game sets it, so the slots need no screen.
using SaveFailureTeller = void (*)(const char* text);
void setSaveFailureTeller(SaveFailureTeller teller);

// Reset the process-wide record and read the file into it. On false the record is left
// reset: a save that does not read whole is never played from what could be read.
bool loadGameFile(const std::string& path);
bool reloadCurrentSlot();
bool selectSlot(uint8_t slot);
// The record holds the save only for kSaved; it is reset otherwise.
SlotState readSlot(Progress& record, uint8_t slot);

// Saves that are not slots (other ".sav" files), which the title menu can load: full
// paths, the game's own folder first.
std::vector<std::string> extraSaveFiles();
