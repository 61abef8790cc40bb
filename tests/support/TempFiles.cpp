/*
 * Gives fixture files a temporary folder made once per process, and writes text into files.
 */
#include "support/TempFiles.h"
#include <cstdio>
#include <cstdlib>
#include <string>

std::string tempFolder() {
    // The static runs its initialiser once, so later calls return the same folder. If mkdtemp
    // fails, the shared /tmp itself is used.
    static const std::string folder = [] {
        const char* root = getenv("TMPDIR");
        std::string pattern = std::string(root && *root ? root : "/tmp") + "/orvath-test-XXXXXX";
        return mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
    }();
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
