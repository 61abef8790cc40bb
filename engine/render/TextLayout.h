#pragma once
#include "MathTypes.h"
#include <cstdint>
#include <vector>

class Font;

// How a text box wants its text laid out.
struct TextStyle {
    uint8_t textSize = 0;      // character height in drawing units
    float wrapWidth = 0.0f;    // 0: no wrapping
    vec2 pivot{0.0f};          // fraction of the block placed at the origin
    vec3 colour{1.0f};         // every vertex's extra vector
    uint16_t visibleCount = 0; // 0: every character
};

// Lays a text out with a bitmap font into one quad per character: blanks and tabs
// advance the pen, line feeds start a new line, and with a wrap width a line that
// grows too wide breaks at its last blank. Quads of blanks, tabs, line feeds and of characters
// past the visible count stay all zero, so they show nothing.
class TextLayout {
public:
    static constexpr int kMaxChars = 255;
    // Lines that wrapping may open; line feeds open lines beyond it.
    static constexpr int kWrapLines = 8;

    // An absent font or an empty text gives no quads.
    void run(const Font* font, const char* text, const TextStyle& style);

    std::vector<vec3> positions;
    std::vector<vec2> texCoords;
    std::vector<vec3> extra;
    std::vector<uint32_t> indices;
    float width = 0.0f;
    float height = 0.0f;
    uint16_t charCount = 0;

private:
    void clear();
    void measure(const Font& font, const char* text, const TextStyle& style);
    void build(const Font& font, const char* text, const TextStyle& style);

    // Per line: its width and the index of the character that starts the next one.
    // A text of kMaxChars line feeds has one line more than it has characters.
    float lineWidth[kMaxChars + 1] = {};
    int lineEnd[kMaxChars + 1] = {};
    int lineCount = 0;
};
