/*
 * Maps slot numbers to save files and moves the process-wide record to and from them. One current
 * slot is kept here for saving and reloading, while readSlot fills a caller's record and leaves
 * the current slot alone.
 */
#include "SaveSlots.h"
#include "Progress.h"
#include "SaveFile.h"
#include "SaveFolder.h"
#include "core/Files.h"
#include "core/Log.h"
#include <cstdio>
#include <cstring>

namespace {
uint8_t currentSlot = 0;
constexpr const char* kSlotPrefix = "Save_";
}  // namespace

void setSaveSlot(uint8_t slot) {
    trace("Set save slot %d", slot);
    currentSlot = slot;
}

uint8_t saveSlot() { return currentSlot; }

std::string saveSlotPath(uint8_t slot) {
    if (slot == kCurrentSlot) slot = currentSlot;
    char name[32];
    snprintf(name, sizeof name, "%s%d.sav", kSlotPrefix, slot + 1);
    return joinPath(saveFolder(), name);
}

void saveGame() { saveProgress(saveSlotPath(kCurrentSlot)); }

bool loadGameFile(const std::string& path) {
    trace("Loading save from %s...\n", path.c_str());
    progress().reset();
    return loadProgress(progress(), path);
}

bool reloadCurrentSlot() { return loadGameFile(saveSlotPath(kCurrentSlot)); }

// The slot stays selected even when the load fails, so a later saveGame writes there.
bool selectSlot(uint8_t slot) {
    setSaveSlot(slot);
    return reloadCurrentSlot();
}

bool readSlot(Progress& record, uint8_t slot) { return loadProgress(record, saveSlotPath(slot)); }

std::vector<std::string> extraSaveFiles() {
    std::vector<std::string> files;
    for (const std::string& folder : saveFolders()) {
        DirectoryHandle* dir = openDirectory(folder);
        // The prefix alone marks a slot file, so Save_9.sav is left out too although
        // kSaveSlotCount is 3.
        while (const char* name = nextDirectoryName(dir))
            if (hasExtension(name, "sav") && strncmp(name, kSlotPrefix, strlen(kSlotPrefix)) != 0)
                files.push_back(joinPath(folder, name));
        closeDirectory(dir);
    }
    return files;
}
