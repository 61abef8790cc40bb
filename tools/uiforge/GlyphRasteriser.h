#pragma once
#include "Canvas.h"
#include <cstdint>
#include <string>
#include <vector>

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

// One face of a font file at one pixel size, turned into coverage bitmaps by FreeType.
class GlyphRasteriser {
public:
    struct Bitmap {
        int width = 0, height = 0;
        int left = 0;    // ink's left edge from the pen
        int top = 0;     // ink's top edge above the baseline
        int advance = 0; // pen step
        std::vector<uint8_t> coverage; // width x height, 0 ... 255
    };

    GlyphRasteriser() = default;
    GlyphRasteriser(const GlyphRasteriser&) = delete;
    GlyphRasteriser& operator=(const GlyphRasteriser&) = delete;
    ~GlyphRasteriser();

    // `mono` renders hard 1-bit edges (and takes a bitmap strike as it is).
    bool open(const std::string& file, int pixelSize, bool mono);
    bool render(uint32_t code, Bitmap& out) const;

    int ascender() const { return ascent; }
    int lineHeight() const { return height; }

    int textWidth(const std::string& text) const;
    // Text with its line top at y, tinted `c`.
    void drawText(Canvas& canvas, int x, int y, const std::string& text, Colour c) const;

private:
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    bool monochrome = false;
    int ascent = 0;
    int height = 0;
};
