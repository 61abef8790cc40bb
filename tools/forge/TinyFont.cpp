/*
 * Draws text from 3 by 5 glyphs packed into 15 bits each, with upper and lower case sharing one
 * shape. glyph() looks a character up, and drawLabel() paints a scaled square for each set bit.
 */
#include "TinyFont.h"
#include <cctype>

namespace {

// Rows top to bottom, three bits each (left = 4).
uint16_t glyph(char c) {
    static const uint16_t letters[26] = {
        0x2BED, 0x6BAE, 0x7927, 0x6B6E, 0x79A7, 0x79A4, 0x796F, 0x5BED, 0x7497, 0x126A, 0x5BAD, 0x4927, 0x5FED,
        0x6B6D, 0x7B6F, 0x6BA4, 0x7B79, 0x6BAD, 0x388E, 0x7492, 0x5B6F, 0x5B6A, 0x5BFD, 0x5AAD, 0x5A92, 0x72A7};
    static const uint16_t digits[10] = {0x7B6F, 0x2C97, 0x72E7, 0x72CF, 0x5BC9, 0x79CF, 0x79EF, 0x7249, 0x7BEF, 0x7BCF};
    if (std::isalpha(static_cast<unsigned char>(c)))
        return letters[std::tolower(static_cast<unsigned char>(c)) - 'a'];
    if (std::isdigit(static_cast<unsigned char>(c)))
        return digits[c - '0'];
    switch (c) {
    case '-': return 0x01C0;
    case '.': return 0x0002;
    case '/': return 0x12A4;
    case '_': return 0x0007;
    default: return 0;
    }
}

}  // namespace

void drawLabel(Image& img, int x, int y, const std::string& text, Rgba colour, int scale) {
    for (char c : text) {
        // Characters without a glyph, such as a space, give 0: nothing is painted, but x still
        // moves on.
        uint16_t g = glyph(c);
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (g & (1u << (14 - row * 3 - col)))
                    img.fillRect(x + col * scale, y + row * scale, scale, scale, colour);
        // Three columns of glyph plus one of space.
        x += 4 * scale;
    }
}
