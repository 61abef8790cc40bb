/*
 * Turns characters into coverage bitmaps through FreeType and blends them onto a canvas. open()
 * must succeed first: it loads the face, fixes the pixel size and stores the line metrics that
 * drawText() places glyphs by. textWidth() and drawText() both walk the string through render()
 * and add the same advances, so measured and drawn widths agree.
 */
#include "GlyphRasteriser.h"
#include <ft2build.h>
#include FT_FREETYPE_H
#include <cstdio>

GlyphRasteriser::~GlyphRasteriser() {
    // The face goes before its library, because FT_Done_FreeType also destroys the faces it owns.
    // The null checks cover an open() that stopped halfway.
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
}

bool GlyphRasteriser::open(const std::string& file, int pixelSize, bool mono) {
    monochrome = mono;
    if (FT_Init_FreeType(&library) != 0) {
        std::fprintf(stderr, "FreeType did not start\n");
        return false;
    }
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "Couldn't open font file %s\n", file.c_str());
        return false;
    }
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize)) != 0) {
        std::fprintf(stderr, "Font file %s has no %d pixel size\n", file.c_str(), pixelSize);
        return false;
    }
    const FT_Size_Metrics& m = face->size->metrics;
    // These metrics are in 1/64 pixel. Adding 63 rounds up: 705 units, just over 11 pixels, become
    // 12.
    ascent = int((m.ascender + 63) >> 6);
    height = int((m.height + 63) >> 6);
    return true;
}

bool GlyphRasteriser::render(uint32_t code, Bitmap& out) const {
    FT_Int32 flags = FT_LOAD_RENDER | (monochrome ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_LIGHT);
    if (!face || FT_Load_Char(face, code, flags) != 0) return false;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& b = slot->bitmap;
    out.width = int(b.width);
    out.height = int(b.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.advance = int((slot->advance.x + 32) >> 6);
    out.coverage.assign(size_t(out.width) * out.height, 0);
    for (int y = 0; y < out.height; ++y) {
        // Rows are stepped by pitch, since they may be padded. A mono row packs eight pixels to a
        // byte, highest bit first: x = 10 is bit 0x20 of byte 1.
        const unsigned char* row = b.buffer + ptrdiff_t(y) * b.pitch;
        for (int x = 0; x < out.width; ++x) {
            uint8_t v = 0;
            if (b.pixel_mode == FT_PIXEL_MODE_MONO)
                v = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            else if (b.pixel_mode == FT_PIXEL_MODE_GRAY)
                v = uint8_t(b.num_grays > 1 ? row[x] * 255 / (b.num_grays - 1) : row[x]);
            out.coverage[size_t(y) * out.width + x] = v;
        }
    }
    return true;
}

int GlyphRasteriser::textWidth(const std::string& text) const {
    int x = 0;
    Bitmap g;
    for (unsigned char ch : text)
        if (render(ch, g)) x += g.advance;
    return x;
}

void GlyphRasteriser::drawText(Canvas& canvas, int x, int y, const std::string& text, Colour c) const {
    Bitmap g;
    for (unsigned char ch : text) {
        if (!render(ch, g)) continue;
        // The baseline is y + ascent and top counts upwards from it: with ascent 12 and top 9 the
        // ink starts 3 rows below y.
        for (int j = 0; j < g.height; ++j)
            for (int i = 0; i < g.width; ++i)
                canvas.blend(x + g.left + i, y + ascent - g.top + j, c, g.coverage[size_t(j) * g.width + i] / 255.0f);
        x += g.advance;
    }
}
