/*
 * Reads a BMFont XML description into a table of 128 glyphs and looks glyphs up by character code.
 * read checks that the elements it needs exist before it changes a field, so a refused document
 * leaves the font as it was. Numbers are clamped to their field's range and rectangles are cut to
 * the page as they enter the table.
 */
#include "Font.h"
#include "core/Log.h"
#include <algorithm>
#include <cstdlib>
#include <tinyxml2.h>

namespace {

const Glyph kEmptyGlyph{};

uint16_t unsignedField(const tinyxml2::XMLElement* e, const char* name) {
    // Without the clamp 70000 would wrap to 4464 in the cast; here it becomes 65535.
    return uint16_t(std::min(e->UnsignedAttribute(name, 0), 65535u));
}

int16_t signedField(const tinyxml2::XMLElement* e, const char* name) {
    return int16_t(std::clamp(e->IntAttribute(name, 0), -32768, 32767));
}

// BMFont writes a negative size for fonts matched by character height; the
// magnitude is the size either way.
uint8_t byteField(const tinyxml2::XMLElement* e, const char* name) {
    int64_t v = std::llabs(e->Int64Attribute(name, 0));
    return uint8_t(std::min<int64_t>(v, 255));
}

// A rectangle that leaves the page would sample whatever the texture wraps to:
// cut it to the page, and drop a glyph that starts outside it.
Glyph clippedToPage(Glyph g, uint16_t pageWidth, uint16_t pageHeight) {
    // With no page size there is nothing to clip against.
    if (pageWidth == 0 || pageHeight == 0) return g;
    if (g.x >= pageWidth || g.y >= pageHeight) return kEmptyGlyph;
    // On a page 256 wide, a glyph at x 250 with width 10 keeps 6 columns.
    g.width = uint16_t(std::min<int>(g.width, pageWidth - g.x));
    g.height = uint16_t(std::min<int>(g.height, pageHeight - g.y));
    return g;
}

} // namespace

bool Font::read(const tinyxml2::XMLDocument& document, const char* path, uint16_t pageWidth, uint16_t pageHeight) {
    if (document.Error()) {
        logMessage("Couldn't load font %s", path);
        return false;
    }
    const tinyxml2::XMLElement* root = document.FirstChildElement("font");
    if (!root) {
        logMessage("Couldn't find valid font %s", path);
        return false;
    }
    const tinyxml2::XMLElement* info = root->FirstChildElement("info");
    const tinyxml2::XMLElement* common = root->FirstChildElement("common");
    if (!info || !common) {
        logMessage("Couldn't find common for font %s", path);
        return false;
    }
    const tinyxml2::XMLElement* chars = root->FirstChildElement("chars");
    if (!chars) {
        logMessage("Couldn't find characters for font %s", path);
        return false;
    }
    size = byteField(info, "size");
    lineHeight = byteField(common, "lineHeight");
    textureWidth = pageWidth;
    textureHeight = pageHeight;
    for (const tinyxml2::XMLElement* c = chars->FirstChildElement(); c; c = c->NextSiblingElement()) {
        // An element without an id counts as character 0, and a repeated id overwrites the earlier
        // glyph.
        int64_t id = c->Int64Attribute("id", 0);
        if (id < 0 || id >= kGlyphCount) continue;
        Glyph g;
        g.x = unsignedField(c, "x");
        g.y = unsignedField(c, "y");
        g.width = unsignedField(c, "width");
        g.height = unsignedField(c, "height");
        g.xoffset = signedField(c, "xoffset");
        g.yoffset = signedField(c, "yoffset");
        g.xadvance = signedField(c, "xadvance");
        glyphs[id] = clippedToPage(g, pageWidth, pageHeight);
    }
    return true;
}

const Glyph& Font::glyph(unsigned char code) const {
    // Codes 128 to 255 share one empty glyph, so the reference is good for any code.
    return code < kGlyphCount ? glyphs[code] : kEmptyGlyph;
}
