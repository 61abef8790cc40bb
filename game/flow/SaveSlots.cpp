/*
 * Turns slot numbers into files in the save folder and carries the process-wide record to and from
 * them. A save first moves an unreadable file out of the way, then hands the record to
 * saveProgress; if either step fails, its errno goes to lastFailure, from which the player's
 * sentence is chosen. Loads and slot checks both rest on loadProgress, and a record that did not
 * read whole is reset before the caller sees it.
 */
#include "SaveSlots.h"
#include "Progress.h"
#include "SaveFile.h"
#include "SaveFolder.h"
#include "core/Files.h"
#include "core/Log.h"
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {
uint8_t currentSlot = 0;
// The errno of the latest failed saveGame. A later success does not clear it, so it counts only
// after a false return.
int lastFailure = 0;
SaveFailureTeller failureTeller = nullptr;
constexpr const char* kSlotPrefix = "Save_";
constexpr const char* kDamagedSuffix = ".damaged";
constexpr int kDamagedNames = 99;

bool exists(const std::string& path) {
    // Only a missing name or parent folder counts as nothing there. Any other lstat error, such as
    // denied access, counts as something, so the slot is not taken for empty.
    struct stat info {};
    // A link that leads nowhere is still something in the slot's place.
    return lstat(path.c_str(), &info) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

SlotState fileState(Progress& record, const std::string& path) {
    if (!exists(path)) {
        record.reset();
        return SlotState::kEmpty;
    }
    if (loadProgress(record, path)) return SlotState::kSaved;
    record.reset();
    return SlotState::kDamaged;
}

// The first of "Save_1.sav.damaged", "Save_1.sav.damaged2" ... that is free: an older
// damaged file is kept too.
std::string damagedName(const std::string& path) {
    // The first name has no number, the second ends in 2, and so on up to 99; with all of them
    // taken the result is empty.
    for (int n = 1; n <= kDamagedNames; ++n) {
        std::string name = path + kDamagedSuffix + (n > 1 ? std::to_string(n) : "");
        if (!exists(name)) return name;
    }
    return {};
}

// Before a slot is written: whatever it holds that cannot be read is moved beside it,
// so that a save the game could not read is never lost to a new one.
bool keepDamagedAside(const std::string& path, int& error) {
    // The check reads into a scratch record, because the process-wide one is about to be saved and
    // must not be overwritten.
    Progress scratch;
    if (fileState(scratch, path) != SlotState::kDamaged) return true;
    const std::string aside = damagedName(path);
    if (aside.empty() || rename(path.c_str(), aside.c_str()) != 0) {
        error = aside.empty() ? EEXIST : errno;
        logMessage("Error: Unable to save file! %s cannot be read and cannot be moved aside: %s\n", path.c_str(),
                   strerror(error));
        return false;
    }
    logMessage("Warning: %s cannot be read; it is kept as %s\n", path.c_str(), aside.c_str());
    return true;
}
}  // namespace

void setSaveSlot(uint8_t slot) {
    trace("Set save slot %d", slot);
    currentSlot = slot;
}

uint8_t saveSlot() { return currentSlot; }

std::string saveSlotPath(uint8_t slot) {
    if (slot == kCurrentSlot) slot = currentSlot;
    char name[32];
    // Slots count from 0 in memory and from 1 in file names: slot 0 is Save_1.sav.
    snprintf(name, sizeof name, "%s%d.sav", kSlotPrefix, slot + 1);
    return fullPath(joinPath(saveFolder(), name));
}

bool saveGame() {
    const std::string path = saveSlotPath(kCurrentSlot);
    int error = 0;
    if (keepDamagedAside(path, error) && saveProgress(progress(), path, &error)) return true;
    lastFailure = error;
    if (failureTeller) failureTeller(saveFailureText());
    return false;
}

void setSaveFailureTeller(SaveFailureTeller teller) { failureTeller = teller; }

const char* saveFailureText() {
    switch (lastFailure) {
        case ENOSPC:
        case EDQUOT: return "The game was not saved: the disk is full.";
        case EROFS:
        case EACCES:
        case EPERM: return "The game was not saved: the save folder is read-only.";
        case ENOENT:
        case ENOTDIR: return "The game was not saved: the save folder is missing.";
        default: return "The game was not saved: its file could not be written.";
    }
}

bool loadGameFile(const std::string& path) {
    trace("Loading save from %s...\n", path.c_str());
    progress().reset();
    if (loadProgress(progress(), path)) return true;
    // loadProgress leaves behind the fields it read before failing, so they are wiped here.
    progress().reset();
    return false;
}

bool reloadCurrentSlot() { return loadGameFile(saveSlotPath(kCurrentSlot)); }

// The slot stays selected even when its load fails, so the next saveGame writes there.
bool selectSlot(uint8_t slot) {
    setSaveSlot(slot);
    return reloadCurrentSlot();
}

SlotState readSlot(Progress& record, uint8_t slot) { return fileState(record, saveSlotPath(slot)); }

std::vector<std::string> extraSaveFiles() {
    std::vector<std::string> files;
    for (const std::string& folder : saveFolders()) {
        DirectoryHandle* dir = openDirectory(folder);
        while (const char* name = nextDirectoryName(dir))
            if (hasExtension(name, "sav") && strncmp(name, kSlotPrefix, strlen(kSlotPrefix)) != 0)
                files.push_back(joinPath(folder, name));
        closeDirectory(dir);
    }
    return files;
}
