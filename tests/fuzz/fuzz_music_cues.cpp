// fuzz-sources: engine/audio/MusicCueFile.cpp engine/audio/MusicCue.cpp engine/audio/MusicModule.cpp engine/core/NameHash.cpp engine/core/Log.cpp
// Cue files and module headers come from the data folder: any bytes must parse safely.
#include "audio/MusicCueFile.h"
#include "audio/MusicModule.h"
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The log would flood the run; the parser's messages are tested elsewhere.
    static bool quiet = freopen("/dev/null", "w", stdout) != nullptr;
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    MusicCueFile file;
    file.parse(text.c_str(), text.size(), "fuzz.xml");
    MusicCue cue;
    cue.readOrders(text.c_str());
    MusicModule::readOrderCount(data, size);
    return 0;
}
