/*
 * Polls a file's stat() data and reports a change once two looks in a row agree. The previous look
 * is kept for that settling test, apart from the last state reported, which moves on only when
 * changed() returns true.
 */
#include "FileWatcher.h"
#include <sys/stat.h>

namespace {
constexpr std::chrono::milliseconds kLookEvery(100);
}

// look() reads watched, so watched must stay declared before known.
FileWatcher::FileWatcher(std::string path)
    : watched(std::move(path)), known(look()), lastLook(known), nextLook(std::chrono::steady_clock::now()) {}

FileWatcher::Stamp FileWatcher::look() const {
    struct stat info {};
    Stamp stamp;
    if (stat(watched.c_str(), &info) != 0) return stamp;
    stamp.exists = true;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    stamp.modifiedNs = (long long)info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec;
    return stamp;
}

bool FileWatcher::changed() {
    auto now = std::chrono::steady_clock::now();
    if (now < nextLook) return false;
    nextLook = now + kLookEvery;
    Stamp stamp = look();
    // Settled: the same as at the look before.
    bool settled = stamp == lastLook;
    lastLook = stamp;
    if (!stamp.exists || !settled || stamp == known) return false;
    known = stamp;
    return true;
}
