/*
 * Picks the folder for settings and saves anew on each call: a chosen folder wins, then the game's
 * own folder if it is writable and not marked as installed, then the player's data folder. Loading
 * may search both of the last two, so saves beside the program are still found.
 */
#include "SaveFolder.h"
#include "core/Files.h"
#include "core/Log.h"
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr const char* kOrganisation = "Tarnwick";
constexpr const char* kApplication = "Orvath";
// Put beside the program by the install: an installed copy is shared and never written,
// even by root, whom a read-only folder does not stop.
constexpr const char* kInstalledMarker = "installed";

bool installedCopy(const std::string& base) {
    return access(joinPath(base, kInstalledMarker).c_str(), F_OK) == 0;
}

bool folderWritable(const std::string& folder) {
    // Asks with the effective user's rights, and for search permission too, as files can't be
    // created in a folder without it.
    return faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

std::string playerFolder() {
    // SDL allocates the path and may return null, which gives an empty result here.
    char* path = SDL_GetPrefPath(kOrganisation, kApplication);
    std::string folder = path ? path : "";
    SDL_free(path);
    return folder;
}

std::string& chosenFolder() {
    static std::string folder;
    return folder;
}

void reportMove(const std::string& base, const std::string& folder) {
    static std::string reported;
    // saveFolder runs for each path built, so the warning is held back until the folder changes.
    if (reported == folder) return;
    reported = folder;
    logMessage("Warning: %s is read-only; settings and saves go to %s\n", base.c_str(), folder.c_str());
}
}  // namespace

void setSaveFolder(const std::string& folder) { chosenFolder() = folder; }

std::string saveFolder() {
    if (!chosenFolder().empty()) return chosenFolder();
    std::string base = basePath();
    bool installed = installedCopy(base);
    if (!installed && folderWritable(base)) return base;
    std::string folder = playerFolder();
    if (folder.empty()) return base;
    if (!installed) reportMove(base, folder);
    return folder;
}

std::vector<std::string> saveFolders() {
    if (!chosenFolder().empty()) return {chosenFolder()};
    std::string base = basePath();
    std::string folder = saveFolder();
    if (folder == base) return {base};
    return {base, folder};
}
