// fuzz-sources: engine/core/Files.cpp engine/core/NameHash.cpp engine/core/Log.cpp
#include "core/Files.h"
#include "core/NameHash.h"
#include <string>

// Path helpers see names from maps and save files; none may read past the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    const char* p = text.c_str();
    nameHash(p);
    fileExtension(p);
    fileStem(p, false);
    fileStem(p, true);
    hasExtension(p, "tmx");
    joinPath(text, text);
    isAbsolutePath(text);
    staysInData(p);
    return 0;
}
