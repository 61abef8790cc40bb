// Save files from anywhere: the loader must never crash, whatever the bytes.
// fuzz-sources: engine/core/Files.cpp engine/core/NameHash.cpp engine/core/Log.cpp game/flow/Progress.cpp game/flow/SaveFile.cpp game/flow/SaveSlots.cpp game/flow/SaveFolder.cpp game/flow/AtomicFile.cpp
#include "flow/Progress.h"
#include "flow/SaveFile.h"
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {
// A memory-backed folder when there is one: rewriting a file on disk costs milliseconds.
struct ScratchFile {
    ScratchFile()
        : path(std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/orvath-fuzz-progress-" +
               std::to_string(getpid()) + ".sav") {}
    ~ScratchFile() { remove(path.c_str()); }
    std::string path;
};

const std::string& savePath() {
    static const ScratchFile file;
    return file.path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* f = fopen(savePath().c_str(), "wb");
    if (!f) return 0;
    fwrite(data, 1, size, f);
    fclose(f);
    Progress record;
    if (loadProgress(record, savePath()) && record.inventory[Progress::kCoolerLevelByte] > Progress::kMaxCoolerLevel)
        abort();
    return 0;
}
