/*
 * Turns a string into textured quads in two passes over its characters. The first pass finds where
 * each line ends and how wide it is; the second places the corners, which it can do only then,
 * because the pivot offset needs the finished line widths and block height. The passes share the
 * line tables and the character count and repeat the same pen advances, so a change to an advance
 * in one must be made in the other too.
 */
#include "TextLayout.h"
#include "Font.h"
#include <algorithm>
#include <cmath>

namespace {

constexpr float kBlankAdvance = 0.6f;
constexpr float kTabAdvance = 2.4f;
constexpr float kLineStep = 1.5f;

// Factor from the font's own size to drawing units: text size 16 with a font of size 32 gives 0.5.
// A font size of 0 counts as 1, so nothing divides by zero.
float fontScale(const Font& font, const TextStyle& style) {
    return float(style.textSize) / float(font.size ? font.size : 1);
}

// Glyph rectangles overlap by a tenth of the text size, which the baked fonts leave
// as trailing room in every rectangle.
float glyphGap(const TextStyle& style) { return std::floor(style.textSize * -0.1f); }

} // namespace

void TextLayout::clear() {
    positions.clear();
    texCoords.clear();
    extra.clear();
    indices.clear();
    width = 0.0f;
    height = 0.0f;
    charCount = 0;
    lineCount = 0;
}

void TextLayout::run(const Font* font, const char* text, const TextStyle& style) {
    clear();
    if (!font || !text || !*text) return;
    measure(*font, text, style);
    build(*font, text, style);
}

// Each new line uses up its own blank or line feed, so 255 characters open at most 256 lines,
// which is what the line tables hold.
void TextLayout::measure(const Font& font, const char* text, const TextStyle& style) {
    const float size = style.textSize, scale = fontScale(font, style), gap = glyphGap(style);
    float x = 0.0f, lastBlankX = 0.0f;
    int line = 0, lastBlankIndex = 0;
    // Only a blank on the current line is a place to break it: a word longer than
    // the wrap width stays whole rather than pushing the text down empty lines.
    bool blankOnLine = false;
    // One line is as high as the text size and each further one adds 1.5 times that: three lines
    // at size 16 are 16 + 24 + 24 = 64 high.
    height = size;
    int index = 0;
    for (; index < kMaxChars && text[index]; ++index) {
        const char c = text[index];
        if (c == ' ' || c == '\t') {
            lastBlankX = x;
            lastBlankIndex = index;
            blankOnLine = true;
            x += size * (c == ' ' ? kBlankAdvance : kTabAdvance);
        } else if (c == '\n') {
            lineWidth[line] = x;
            lineEnd[line] = index;
            x = 0.0f;
            lastBlankX = 0.0f;
            blankOnLine = false;
            height += size * kLineStep;
            ++line;
        } else {
            x += font.glyph(static_cast<unsigned char>(c)).width * scale + gap;
            // With a wrap width of 100, a blank at x 70 and a word that reaches 104, the line
            // closes 70 wide and the pen goes on at 34. Those 34 include the blank's own advance,
            // since the blank counts as the first character of the new line here and in build.
            if (style.wrapWidth > 0.0f && x > style.wrapWidth && line < kWrapLines - 1 && blankOnLine) {
                x -= lastBlankX;
                lineWidth[line] = lastBlankX;
                lineEnd[line] = lastBlankIndex;
                height += size * kLineStep;
                ++line;
                lastBlankX = 0.0f;
                blankOnLine = false;
            }
        }
    }
    charCount = uint16_t(index);
    lineWidth[line] = x;
    // An index the text cannot reach, so the last line never ends early.
    lineEnd[line] = kMaxChars + 1;
    lineCount = line + 1;
    width = lineCount > 1 ? *std::max_element(lineWidth, lineWidth + lineCount) : x;
}

void TextLayout::build(const Font& font, const char* text, const TextStyle& style) {
    const float size = style.textSize, scale = fontScale(font, style), gap = glyphGap(style);
    const float invW = 1.0f / float(font.textureWidth ? font.textureWidth : 1);
    const float invH = 1.0f / float(font.textureHeight ? font.textureHeight : 1);
    // Blanks and line feeds get slots too, so the quad of character k starts at vertex 4k and
    // index 6k. Textbox::layout relies on this when it cuts the indices by character count.
    positions.assign(size_t(charCount) * 4, vec3(0.0f));
    texCoords.assign(size_t(charCount) * 4, vec2(0.0f));
    extra.assign(size_t(charCount) * 4, vec3(0.0f));
    indices.assign(size_t(charCount) * 6, 0u);

    int line = 0;
    float x = 0.0f;
    float x0 = style.pivot.x * -lineWidth[0];
    float y = style.pivot.y * -height;
    for (int k = 0; k < charCount; ++k) {
        // Tested before the character is placed, so the blank or line feed that caused the break
        // already belongs to the new line.
        if (k == lineEnd[line] && line + 1 < lineCount) {
            x = 0.0f;
            y += size * kLineStep;
            ++line;
            x0 = style.pivot.x * -lineWidth[line];
        }
        const char c = text[k];
        if (c == ' ') {
            x += size * kBlankAdvance;
        } else if (c == '\t') {
            x += size * kTabAdvance;
        } else if (c == '\n') {
            // Measured as nothing, so it shows nothing and moves nothing: the next
            // line starts at its own left edge.
        } else {
            const Glyph& g = font.glyph(static_cast<unsigned char>(c));
            const float left = x + x0 + g.xoffset * scale, top = y + g.yoffset * scale;
            const float right = left + g.width * scale, bottom = top + g.height * scale;
            const float uLeft = g.x * invW, vTop = g.y * invH;
            const float uRight = uLeft + g.width * invW, vBottom = vTop + g.height * invH;
            const size_t v = size_t(k) * 4;
            positions[v] = {left, top, 0.0f};
            positions[v + 1] = {right, top, 0.0f};
            positions[v + 2] = {right, bottom, 0.0f};
            positions[v + 3] = {left, bottom, 0.0f};
            texCoords[v] = {uLeft, vTop};
            texCoords[v + 1] = {uRight, vTop};
            texCoords[v + 2] = {uRight, vBottom};
            texCoords[v + 3] = {uLeft, vBottom};
            std::fill_n(extra.begin() + ptrdiff_t(v), 4, style.colour);
            const uint32_t base = uint32_t(v);
            // Two triangles that share the edge from the top right to the bottom left corner.
            const uint32_t quad[6] = {base, base + 1, base + 3, base + 3, base + 1, base + 2};
            std::copy(quad, quad + 6, indices.begin() + ptrdiff_t(k) * 6);
            x += g.width * scale + gap;
        }
        // A typewriter shows the characters up to one past the visible count.
        if (style.visibleCount != 0 && style.visibleCount < k) break;
    }
}
