#include "support/TempFiles.h"
#include "core/NameHash.h"
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Shaders, materials and textures are kept under a 16-bit key of their whole path. A
// folder whose own characters leave the key where it starts gives every file in it the
// key of its bare name, so which of a run's names share a key no longer depends on the
// folder's random part: a clash then shows on every run, not one run in ten.
bool keepsKeysOfNames(const std::string& folder) { return nameHash((folder + "/a").c_str()) == nameHash("/a"); }

std::string makeFolder() {
    const char* root = getenv("TMPDIR");
    std::string base = std::string(root && *root ? root : "/tmp") + "/orvath-test-" + std::to_string(getpid()) + "-";
    for (unsigned n = 0; n < (1u << 24); ++n) {
        std::string folder = base + std::to_string(n);
        if (!keepsKeysOfNames(folder)) continue;
        if (mkdir(folder.c_str(), 0700) == 0) return folder;
        if (errno != EEXIST) break;
    }
    return "/tmp";
}
}  // namespace

std::string tempFolder() {
    static const std::string folder = makeFolder();
    return folder;
}

std::string tempPath(const std::string& name) { return tempFolder() + "/" + name; }

bool writeTextFile(const std::string& path, const std::string& text) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = fwrite(text.data(), 1, text.size(), f) == text.size();
    // fclose comes first so the file is closed even after a short write, and a failed flush counts
    // as failure too.
    return fclose(f) == 0 && ok;
}
