#pragma once
#include <cstdint>

// One character of a bitmap font: its rectangle on the font page in pixels, where it
// is drawn relative to the pen, and the pen step (kept; the text layout spaces glyphs
// by their rectangle's width).
struct Glyph {
    uint16_t x = 0;
    uint16_t y = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    int16_t xoffset = 0;
    int16_t yoffset = 0;
    int16_t xadvance = 0;
};
