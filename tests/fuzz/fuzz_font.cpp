// fuzz-sources: engine/render/Font.cpp engine/render/TextLayout.cpp engine/core/Log.cpp engine/core/NameHash.cpp
#include "render/Font.h"
#include "render/TextLayout.h"
#include <cstdio>
#include <cstring>
#include <tinyxml2.h>

// Font files come from the data folder and may be damaged. The first four bytes pick
// the page size the glyph rectangles are held to; the rest is the .fnt text. The
// font then lays out a text, so every glyph it keeps is used.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every rejected file logs a line; keep the fuzzer's own report readable.
    FILE* quiet = std::freopen("/dev/null", "w", stdout);
    (void)quiet;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    const uint16_t pageWidth = uint16_t(data[0] | data[1] << 8);
    const uint16_t pageHeight = uint16_t(data[2] | data[3] << 8);
    tinyxml2::XMLDocument document;
    document.Parse(reinterpret_cast<const char*>(data + 4), size - 4);
    Font font;
    if (!font.read(document, "fuzz.fnt", pageWidth, pageHeight)) return 0;
    for (const Glyph& g : font.glyphs)
        if (pageWidth && pageHeight && (g.x + g.width > pageWidth || g.y + g.height > pageHeight)) __builtin_trap();
    char text[256];
    for (int i = 0; i < 255; ++i) text[i] = char(1 + (i * 37) % 160);
    text[255] = 0;
    TextLayout layout;
    layout.run(&font, text, {18, 120.0f, {0.5f, 0.5f}, {1, 1, 1}, 0});
    return 0;
}
