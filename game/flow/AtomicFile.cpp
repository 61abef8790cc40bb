/*
 * Carries a file's new contents from a caller's SDL stream to disk in one step. The stream from
 * open() only appends to a string. commit() closes that stream, writes the string to the temporary
 * file, syncs and closes it, and renames it over the target. The destructor tidies up whatever
 * stage was reached, using fd, created and committed to decide what is left to undo.
 */
#include "AtomicFile.h"
#include "core/Files.h"
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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
    // The slash is kept, so "/a.sav" gives "/" and not an empty path.
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}
}  // namespace

AtomicFile::AtomicFile(const std::string& path) : target(fullPath(path)), temporary(target + ".tmp") {}

AtomicFile::~AtomicFile() {
    if (stream) SDL_RWclose(stream);
    if (fd >= 0) ::close(fd);
    // Only a file this writer made is removed, never whatever else has that name.
    if (created && !committed) remove(temporary.c_str());
}

bool AtomicFile::fail(const char* step, const std::string& path, int code) {
    failure = code ? code : EIO;
    SDL_SetError("Couldn't %s %s: %s", step, path.c_str(), strerror(failure));
    return false;
}

SDL_RWops* AtomicFile::open() {
    // Not through a link, and without waiting on a FIFO that has the temporary's name.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        fail("create", temporary, errno);
        return nullptr;
    }
    struct stat info {};
    // Anything but a regular file is refused while created is still false, so the destructor
    // closes the descriptor but leaves that entry in place.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        fail("create", temporary, EEXIST);
        return nullptr;
    }
    created = true;
    stream = SDL_AllocRW();
    if (!stream) {
        fail("create", temporary, ENOMEM);
        return nullptr;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = this;
    stream->size = [](SDL_RWops*) -> Sint64 { return -1; };
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = gather;
    stream->close = release;
    return stream;
}

size_t AtomicFile::gather(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<AtomicFile*>(stream->hidden.unknown.data1)->bytes.append(static_cast<const char*>(data), size * count);
    // SDL expects the number of items written, not bytes.
    return count;
}

int AtomicFile::release(SDL_RWops* stream) {
    static_cast<AtomicFile*>(stream->hidden.unknown.data1)->stream = nullptr;
    SDL_FreeRW(stream);
    return 0;
}

bool AtomicFile::commit() {
    if (stream) SDL_RWclose(stream);
    if (fd < 0) return fail("write", temporary, EBADF);
    for (size_t done = 0; done < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // An interrupted call wrote nothing, so it is repeated from the same offset. A short write
        // moves on: if 4096 of 10000 bytes are taken, the next call offers the remaining 5904.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail("write", temporary, n < 0 ? errno : ENOSPC);
        done += size_t(n);
    }
    // The data must reach the disk before the rename, or a power cut could leave the real name on
    // an incomplete file.
    if (fsync(fd) != 0) return fail("sync", temporary, errno);
    const int closed = ::close(fd);
    // Cleared before the result is checked, so the destructor cannot close the same number twice.
    fd = -1;
    if (closed != 0) return fail("close", temporary, errno);
    if (rename(temporary.c_str(), target.c_str()) != 0) return fail("replace", target, errno);
    committed = true;
    // Makes the new name itself survive a power cut; the data is safe either way.
    syncPath(folderOf(target), O_RDONLY | O_DIRECTORY);
    return true;
}
