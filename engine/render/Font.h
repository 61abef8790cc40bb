#pragma once
#include "CacheMap.h"
#include "Glyph.h"
#include <cstdint>

namespace tinyxml2 {
class XMLDocument;
}
class Material;

// A bitmap font in BMFont's XML form: one page picture and a glyph per character
// code 0-127. Shared through the font cache (getFont).
class Font {
public:
    static constexpr int kGlyphCount = 128;

    virtual ~Font() = default;

    // Fills the font from a parsed .fnt document whose page is pageWidth x pageHeight
    // pixels (0 when the picture could not be read). False, with the message naming
    // `path`, when the document is broken or lacks one of its elements.
    bool read(const tinyxml2::XMLDocument& document, const char* path, uint16_t pageWidth, uint16_t pageHeight);
    // The glyph of a character; codes outside 0-127 have an empty glyph.
    const Glyph& glyph(unsigned char code) const;

    Glyph glyphs[kGlyphCount];
    CacheHandle<Material> material;
    uint8_t size = 1;
    uint8_t lineHeight = 1;
    uint16_t textureWidth = 1;
    uint16_t textureHeight = 1;
};
