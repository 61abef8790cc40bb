// Bakes bitmap fonts: every printable ASCII glyph of a font file, rasterised at one
// pixel size, packed white-on-transparent into one PNG page, described by a BMFont
// XML file. Usage: fontbake NAME FILE PIXELSIZE aa|mono [NAME FILE PIXELSIZE aa|mono ...]
// writes fonts/NAME.fnt and fonts/NAME.png.
#include "Canvas.h"
#include "GlyphRasteriser.h"
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kFirstCode = 32;
constexpr int kLastCode = 126;
constexpr int kSpacing = 1; // transparent pixels around each glyph on the page

struct PlacedGlyph {
    int code = 0;
    GlyphRasteriser::Bitmap bitmap;
    int x = 0, y = 0;          // rectangle on the page
    int width = 0, height = 0;
    int xoffset = 0, yoffset = 0;
};

// The text layout steps each glyph by its rectangle's width less a tenth of the text
// size, so every rectangle carries that tenth as trailing room: the net step is then
// the font's own advance.
int trailingRoom(int pixelSize) { return int(std::ceil(pixelSize * 0.1)); }

int nextPowerOfTwo(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}

// Shelf packing in code order; returns the used height.
int pack(std::vector<PlacedGlyph>& glyphs, int pageWidth) {
    int x = kSpacing, y = kSpacing, shelf = 0;
    for (PlacedGlyph& g : glyphs) {
        if (x + g.width + kSpacing > pageWidth) {
            x = kSpacing;
            y += shelf + kSpacing;
            shelf = 0;
        }
        g.x = x;
        g.y = y;
        x += g.width + kSpacing;
        shelf = std::max(shelf, g.height);
    }
    return y + shelf + kSpacing;
}

std::string faceName(const std::string& file) {
    std::string stem = file.substr(file.find_last_of('/') + 1);
    stem = stem.substr(0, stem.find('.'));
    std::string clean;
    for (char c : stem)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') clean += c;
    return clean;
}

bool bake(const std::string& name, const std::string& file, int pixelSize, bool mono) {
    GlyphRasteriser raster;
    if (!raster.open(file, pixelSize, mono)) return false;

    std::vector<PlacedGlyph> glyphs;
    int room = trailingRoom(pixelSize);
    for (int code = kFirstCode; code <= kLastCode; ++code) {
        PlacedGlyph g;
        g.code = code;
        if (!raster.render(uint32_t(code), g.bitmap)) {
            std::fprintf(stderr, "Font %s has no glyph %d\n", file.c_str(), code);
            return false;
        }
        const GlyphRasteriser::Bitmap& b = g.bitmap;
        int left = std::min(0, b.left);
        int right = std::max(b.advance + room, b.left + b.width);
        g.width = right - left;
        g.height = b.height;
        g.xoffset = left;
        g.yoffset = b.height ? raster.ascender() - b.top : 0;
        glyphs.push_back(std::move(g));
    }

    int pageWidth = 128;
    while (pack(glyphs, pageWidth) > pageWidth && pageWidth < 2048) pageWidth <<= 1;
    int pageHeight = nextPowerOfTwo(pack(glyphs, pageWidth));

    Canvas page(pageWidth, pageHeight);
    for (const PlacedGlyph& g : glyphs) {
        const GlyphRasteriser::Bitmap& b = g.bitmap;
        int inkX = g.x + b.left - g.xoffset;
        for (int j = 0; j < b.height; ++j)
            for (int i = 0; i < b.width; ++i) {
                uint8_t a = b.coverage[size_t(j) * b.width + i];
                if (a) page.set(inkX + i, g.y + j, {255, 255, 255, a});
            }
    }
    std::string png = "fonts/" + name + ".png";
    if (!page.savePng(png)) return false;

    std::string fnt = "fonts/" + name + ".fnt";
    FILE* out = std::fopen(fnt.c_str(), "wb");
    if (!out) {
        std::fprintf(stderr, "Couldn't write %s\n", fnt.c_str());
        return false;
    }
    std::fprintf(out, "<?xml version=\"1.0\"?>\n<font>\n");
    std::fprintf(out,
                 "  <info face=\"%s\" size=\"%d\" bold=\"0\" italic=\"0\" charset=\"\" unicode=\"1\" "
                 "stretchH=\"100\" smooth=\"%d\" aa=\"1\" padding=\"0,0,0,0\" spacing=\"%d,%d\"/>\n",
                 faceName(file).c_str(), pixelSize, mono ? 0 : 1, kSpacing, kSpacing);
    std::fprintf(out,
                 "  <common lineHeight=\"%d\" base=\"%d\" scaleW=\"%d\" scaleH=\"%d\" pages=\"1\" packed=\"0\"/>\n",
                 raster.lineHeight(), raster.ascender(), pageWidth, pageHeight);
    std::fprintf(out, "  <pages>\n    <page id=\"0\" file=\"%s.png\"/>\n  </pages>\n", name.c_str());
    std::fprintf(out, "  <chars count=\"%zu\">\n", glyphs.size());
    for (const PlacedGlyph& g : glyphs)
        std::fprintf(out,
                     "    <char id=\"%d\" x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" xoffset=\"%d\" "
                     "yoffset=\"%d\" xadvance=\"%d\" page=\"0\" chnl=\"15\"/>\n",
                     g.code, g.x, g.y, g.width, g.height, g.xoffset, g.yoffset, g.bitmap.advance);
    std::fprintf(out, "  </chars>\n</font>\n");
    bool ok = std::fclose(out) == 0;
    if (!ok) std::fprintf(stderr, "Couldn't finish %s\n", fnt.c_str());
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5 || (argc - 1) % 4 != 0) {
        std::fprintf(stderr, "usage: %s NAME FILE PIXELSIZE aa|mono [...]\n", argv[0]);
        return 2;
    }
    for (int i = 1; i + 3 < argc; i += 4) {
        int size = std::atoi(argv[i + 2]);
        bool mono = std::strcmp(argv[i + 3], "mono") == 0;
        if (size <= 0 || size > 255 || !bake(argv[i], argv[i + 1], size, mono)) return 1;
    }
    return 0;
}
