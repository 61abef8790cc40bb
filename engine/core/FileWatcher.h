#pragma once
#include <chrono>
#include <string>
#include <sys/types.h>

// Tells when a file on disk has changed, once the change has settled: a file an editor
// writes in place is not taken up halfway through. Polled; looks at the file at most
// every tenth of a second of real time, whatever the game's clock does.
class FileWatcher {
public:
    explicit FileWatcher(std::string path);
    // True once for each settled change since the watch began or the last true.
    bool changed();
    const std::string& path() const { return watched; }

private:
    struct Stamp {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        long long modifiedNs = 0;
        bool operator==(const Stamp&) const = default;
    };
    Stamp look() const;

    std::string watched;
    Stamp known;
    Stamp lastLook;
    std::chrono::steady_clock::time_point nextLook;
};
