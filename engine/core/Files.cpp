/*
 * Turns relative paths into full ones under a base folder, and opens, reads and lists files there.
 * File and directory opening both resolve through fullPath(), which leaves absolute paths as they
 * are. Failure comes back as null or an empty string, and openFile() leaves the reason in SDL's
 * error text. An open stream is the caller's to close, except that a block read or write that
 * moves nothing has closed it already.
 */
#include "Files.h"
#include "Log.h"
#include "NameHash.h"
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
std::string& basePathOverride() {
    static std::string path;
    return path;
}

bool isSeparator(char c) { return c == '/' || c == '\\'; }

// open(2) flags for a C mode text; -1 for a mode that is not one.
int openFlags(const char* mode) {
    if (!mode) return -1;
    const bool both = std::strchr(mode, '+') != nullptr;
    switch (mode[0]) {
        case 'r': return both ? O_RDWR : O_RDONLY;
        case 'w': return (both ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
        case 'a': return (both ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
        default: return -1;
    }
}
}  // namespace

std::string basePath() {
    // The override is looked at on every call, so it can change at run time; SDL's folder is asked
    // for once and kept.
    if (!basePathOverride().empty()) return basePathOverride();
    static std::string cached = [] {
        char* p = SDL_GetBasePath();
        std::string s = p ? p : "./";
        SDL_free(p);
        return s;
    }();
    return cached;
}

// An empty path removes the override, and basePath() falls back to SDL's folder.
void setBasePath(const std::string& path) {
    basePathOverride() = path.empty() || isSeparator(path.back()) ? path : path + kPathSeparator;
}

bool isAbsolutePath(const std::string& path) {
    if (path.empty()) return false;
    return isSeparator(path[0]) || (path.size() > 1 && path[1] == ':');
}

// Judges the text alone, without touching the disk: "a/../b" is refused although it ends up
// inside, while "..a" passes because only a part of exactly two dots counts.
bool staysInData(const char* path) {
    if (!path || !*path) return true;
    if (isAbsolutePath(path)) return false;
    for (const char* part = path; *part;) {
        const char* end = part;
        while (*end && !isSeparator(*end)) ++end;
        if (end - part == 2 && part[0] == '.' && part[1] == '.') return false;
        part = *end ? end + 1 : end;
    }
    return true;
}

std::string normalisePath(const std::string& path) {
    std::string out = path;
    for (char& c : out)
        if (isSeparator(c)) c = kPathSeparator;
    return out;
}

std::string joinPath(const std::string& folder, const std::string& name) {
    std::string out = normalisePath(folder);
    if (out.empty() || out.back() != kPathSeparator) out += kPathSeparator;
    return out + normalisePath(name);
}

std::string fullPath(const std::string& path) {
    if (isAbsolutePath(path)) return path;
    return joinPath(basePath(), path);
}

std::string fileExtension(const char* path) {
    if (!path || !*path) return {};
    for (const char* p = path + strlen(path); p > path;) {
        --p;
        if (*p == '.') return p + 1;
        // A dot in a folder name is no extension: "a.b/c" gives an empty result.
        if (isSeparator(*p)) break;
    }
    return {};
}

bool hasExtension(const char* path, const char* ext) {
    std::string e = fileExtension(path);
    return nameHash(e.c_str()) == nameHash(ext);
}

std::string fileStem(const char* path, bool keepExtension) {
    constexpr size_t kScanLimit = 255, kStemLimit = 31;
    std::string stem;
    if (!path) return stem;
    for (size_t i = 0; i < kScanLimit && path[i]; ++i) {
        char c = path[i];
        if (isSeparator(c)) {
            // Each separator starts the stem afresh, so only the last part is left:
            // "maps/town.xml" gives "town", or "town.xml" with keepExtension.
            stem.clear();
            continue;
        }
        if (c == '.' && !keepExtension) break;
        if (stem.size() < kStemLimit) stem += c;
    }
    return stem;
}

SDL_RWops* openFile(const std::string& path, const char* mode) {
    const std::string full = fullPath(path);
    const int flags = openFlags(mode);
    if (flags < 0) {
        SDL_SetError("Couldn't open %s: bad mode %s", full.c_str(), mode ? mode : "");
        return nullptr;
    }
    // Opened without waiting, so that a FIFO in a file's place cannot hold the program,
    // and kept only when it is a regular file: nothing else ends like one.
    const int fd = ::open(full.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        SDL_SetError("Couldn't open %s: %s", full.c_str(), strerror(errno));
        return nullptr;
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the answer holds for the very file that
    // will be read.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        SDL_SetError("Couldn't open %s: not a regular file", full.c_str());
        return nullptr;
    }
    // Waiting is switched back on for the reads and writes that follow.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE* file = fdopen(fd, mode);
    if (!file) {
        // The message is made before the close, which may overwrite errno.
        SDL_SetError("Couldn't open %s: %s", full.c_str(), strerror(errno));
        ::close(fd);
        return nullptr;
    }
    // SDL_TRUE hands the FILE to the stream, which closes it with itself; when no stream is made,
    // the FILE is still ours to close.
    SDL_RWops* stream = SDL_RWFromFP(file, SDL_TRUE);
    if (!stream) fclose(file);
    return stream;
}

size_t readBlock(SDL_RWops* stream, void* buffer, size_t size, size_t count) {
    size_t n = SDL_RWread(stream, buffer, size, count);
    // After a 0 the caller must neither use nor close the stream again. Asking for zero items ends
    // the same way.
    if (n == 0) SDL_RWclose(stream);
    return n;
}

size_t writeBlock(SDL_RWops* stream, const void* buffer, size_t size, size_t count) {
    size_t n = SDL_RWwrite(stream, buffer, size, count);
    if (n == 0) SDL_RWclose(stream);
    return n;
}

int closeFile(SDL_RWops* stream) { return SDL_RWclose(stream); }

std::string readWholeFile(const std::string& path) {
    // Read-only: an installed copy's data belongs to root and must still load for a player.
    SDL_RWops* f = openFile(path, "rb");
    if (!f) {
        logMessage("File cannot be read: %s\n", path.c_str());
        return {};
    }
    Sint64 size = SDL_RWsize(f);
    if (size < 0) size = 0;
    // The extra byte stays zero and ends the text for the return below, which copies up to the
    // first zero byte.
    std::vector<char> data(size_t(size) + 1, 0);
    size_t got = 0;
    // Set when readBlock() has closed the stream, to keep it from being closed twice.
    bool closed = false;
    while (got < size_t(size)) {
        size_t n = readBlock(f, data.data() + got, 1, size_t(size) - got);
        if (n == 0) {
            closed = true;
            break;
        }
        got += n;
    }
    if (!closed) closeFile(f);
    // A short read gives nothing instead of a partial text. An empty file also returns an empty
    // string, but without a message.
    if (got != size_t(size)) {
        logMessage("File size error: %s\n", path.c_str());
        return {};
    }
    return std::string(data.data());
}

void loadXml(const std::string& path, tinyxml2::XMLDocument& document) {
    std::string text = readWholeFile(path);
    // With an unreadable or empty file the document is left as it was passed in.
    if (!text.empty()) document.Parse(text.c_str(), text.size());
}

struct DirectoryHandle {
    DIR* dir;
};

DirectoryHandle* openDirectory(const std::string& path) {
    DIR* d = opendir(fullPath(path).c_str());
    // The caller owns the handle and gives it back through closeDirectory().
    return d ? new DirectoryHandle{d} : nullptr;
}

const char* nextDirectoryName(DirectoryHandle* directory) {
    if (!directory) return nullptr;
    // Skips "." and ".." along with hidden names. The name returned lies in readdir's own storage,
    // so copy it before the next call on this directory.
    while (dirent* e = readdir(directory->dir))
        if (e->d_name[0] != '.') return e->d_name;
    return nullptr;
}

void closeDirectory(DirectoryHandle* directory) {
    // Null is accepted, so a failed openDirectory() needs no check before closing.
    if (!directory) return;
    closedir(directory->dir);
    delete directory;
}
