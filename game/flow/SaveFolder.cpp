#include "SaveFolder.h"
#include "core/Files.h"
#include "core/Log.h"
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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

// A variable that names a folder; relative ones are to be ignored, as for XDG's.
std::string absoluteFolderFrom(const char* variable) {
    const char* value = getenv(variable);
    return value && value[0] == '/' ? value : "";
}

// Makes the folder and the ones above it; false with errno set when one cannot be made.
bool makeFolders(const std::string& folder) {
    for (size_t at = folder.find('/', 1); at != std::string::npos; at = folder.find('/', at + 1)) {
        std::string part = folder.substr(0, at);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0) return false;
    if (!S_ISDIR(info.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

// The player's data folder, made if missing; empty, with the reason, when it cannot be.
std::string madePlayerFolder(std::string& problem) {
    std::string folder = playerDataFolder();
    if (folder.empty()) {
        problem = "neither XDG_DATA_HOME nor HOME is set, so there is no data folder of yours";
        return "";
    }
    if (!makeFolders(folder)) {
        problem = "cannot make " + folder + ": " + strerror(errno);
        return "";
    }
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

std::string playerDataFolder() {
    std::string data = absoluteFolderFrom("XDG_DATA_HOME");
    if (data.empty()) {
        std::string home = absoluteFolderFrom("HOME");
        if (home.empty()) return "";
        data = joinPath(home, ".local/share");
    }
    return joinPath(joinPath(data, kOrganisation), kApplication) + "/";
}

std::string saveFolder(std::string* problem) {
    if (!chosenFolder().empty()) return chosenFolder();
    std::string base = basePath();
    bool installed = installedCopy(base);
    if (!installed && folderWritable(base)) return base;
    std::string why;
    std::string folder = madePlayerFolder(why);
    if (folder.empty()) {
        if (problem) *problem = why;
        return "";
    }
    if (!installed) reportMove(base, folder);
    return folder;
}

std::vector<std::string> saveFolders() {
    if (!chosenFolder().empty()) return {chosenFolder()};
    std::string base = basePath();
    std::string folder = saveFolder();
    if (folder.empty() || folder == base) return {base};
    return {base, folder};
}
