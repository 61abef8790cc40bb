#include "AtomicFile.h"
#include "core/Files.h"
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
bool syncPath(const std::string& path, int flags) {
    int fd = ::open(path.c_str(), flags);
    if (fd < 0) return false;
    bool ok = fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of(kPathSeparator);
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}
}  // namespace

AtomicFile::AtomicFile(const std::string& path) : target(fullPath(path)), temporary(target + ".tmp") {}

AtomicFile::~AtomicFile() {
    // Only a file this writer made is removed, never whatever else has that name.
    if (created && !committed) remove(temporary.c_str());
}

SDL_RWops* AtomicFile::open() {
    stream = openFile(temporary, "w+b");
    created = stream != nullptr;
    return stream;
}

bool AtomicFile::commit() {
    SDL_RWops* s = stream;
    stream = nullptr;
    // Closing flushes the buffered bytes: a full disk shows up here.
    if (!s || SDL_RWclose(s) != 0) return false;
    if (!syncPath(temporary, O_WRONLY)) {
        SDL_SetError("Couldn't sync %s: %s", temporary.c_str(), strerror(errno));
        return false;
    }
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        SDL_SetError("Couldn't replace %s: %s", target.c_str(), strerror(errno));
        return false;
    }
    committed = true;
    // Makes the new name itself survive a power cut; the data is safe either way.
    syncPath(folderOf(target), O_RDONLY | O_DIRECTORY);
    return true;
}
