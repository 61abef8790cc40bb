/*
 * Paints procedural patterns pixel by pixel. The rectangle fills turn noise into a brightness
 * factor and pass it with the base colour to shade, while puffFill covers the whole image and also
 * sets alpha. Noise is sampled in coordinates local to the rectangle, so a pattern looks the same
 * wherever the rectangle sits. bevel reads pixels back, so it has to follow the fill.
 */
#include "Paint.h"
#include "Noise.h"
#include <cmath>

void ditherFill(Image& img, PixelRect r, Rgba base, float contrast, uint32_t seed) {
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
            // n stays in [0, 1) because the weights sum to 1. A contrast of 0.08 then gives three
            // factors: 0.92, 1 and 1.064.
            float n = fractalNoise(float(x), float(y), 4, 64, seed) * 0.7f + hashNoise(x, y, seed) * 0.3f;
            float f = n < 0.33f ? 1.0f - contrast : (n > 0.68f ? 1.0f + contrast * 0.8f : 1.0f);
            img.set(r.x + x, r.y + y, shade(base, f));
        }
}

void clothFill(Image& img, PixelRect r, Rgba base, uint32_t seed) {
    ditherFill(img, r, base, 0.08f, seed);
    // Every seventh pixel of a row is darkened, four further right on each row down, which draws
    // slanting threads.
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x)
            if ((x + y * 3) % 7 == 0)
                img.set(r.x + x, r.y + y, shade(base, 0.9f));
    bevel(img, r, 0.85f, 1.0f);
}

void planksFill(Image& img, PixelRect r, Rgba base, int boardSize, bool horizontal, uint32_t seed) {
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
            int along = horizontal ? x : y;
            int across = horizontal ? y : x;
            int board = across / boardSize;
            int inBoard = across % boardSize;
            float tone = 0.88f + hashNoise(board, 0, seed) * 0.24f;
            // Multiplying by 4 squeezes the noise across the boards: its lattice spacing is 2
            // pixels that way but 8 along them, so the grain forms long streaks.
            float grain = valueNoise(float(along), float(across) * 4.0f, 8, 64, seed + board);
            float f = tone * (grain < 0.3f ? 0.9f : (grain > 0.72f ? 1.07f : 1.0f));
            // Board ends are staggered so the boards read as separate pieces.
            int endAt = int(hashNoise(board, 1, seed) * 23.0f) + 5;
            // endAt lies between 5 and 27. With 5, the ends fall at 27, 59 and so on, and the
            // nails two pixels later.
            bool end = (along + endAt) % 32 == 0;
            if (inBoard == boardSize - 1 || end)
                f = 0.55f;
            else if (inBoard == 0)
                f *= 1.12f;
            if ((along + endAt) % 32 == 2 && (inBoard == 2 || inBoard == boardSize - 3))
                f = 0.45f;  // nails beside the board ends
            img.set(r.x + x, r.y + y, shade(base, f));
        }
}

void stonesFill(Image& img, PixelRect r, Rgba base, int stoneSize, uint32_t seed) {
    for (int y = 0; y < r.h; ++y) {
        int row = y / stoneSize;
        // Odd rows shift by half a stone: with size 8, by 4 pixels.
        int offset = (row % 2) * stoneSize / 2;
        for (int x = 0; x < r.w; ++x) {
            int col = (x + offset) / stoneSize;
            int sx = (x + offset) % stoneSize, sy = y % stoneSize;
            float tone = 0.85f + hashNoise(col, row, seed) * 0.3f;
            float n = fractalNoise(float(x), float(y), 4, 64, seed + 3);
            float f = tone * (n < 0.3f ? 0.88f : (n > 0.7f ? 1.08f : 1.0f));
            // The order decides the corners: the joint beats the highlight, and the highlight
            // beats the shadow.
            if (sx == 0 || sy == 0)
                f = 0.5f;
            else if (sx == 1 || sy == 1)
                f *= 1.15f;
            else if (sx == stoneSize - 1 || sy == stoneSize - 1)
                f *= 0.78f;
            img.set(r.x + x, r.y + y, shade(base, f));
        }
    }
}

void puffFill(Image& img, Rgba centre, Rgba edge, float radiusFraction, uint32_t seed, float lumpiness) {
    float cx = img.width() * 0.5f, cy = img.height() * 0.5f;
    float radius = img.width() * 0.5f * radiusFraction;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float angle = std::atan2(dy, dx);
            // The noise moves the outline in and out by up to half of lumpiness: 0.4 gives a
            // factor from 0.8 to just under 1.2.
            float lump = 1.0f + lumpiness * (valueNoise(angle * 6.0f + 20.0f, 0.0f, 1, 12, seed) - 0.5f);
            float d = std::sqrt(dx * dx + dy * dy) / (radius * lump);
            if (d >= 1.0f) {
                img.set(x, y, Rgba{edge.r, edge.g, edge.b, 0});
                continue;
            }
            // Three alpha steps keep the pixel-art edge.
            float step = d < 0.55f ? 1.0f : (d < 0.8f ? 0.7f : 0.35f);
            Rgba c = mix(centre, edge, d * d);
            c.a = uint8_t(step * 255.0f);
            img.set(x, y, c);
        }
}

void scribbleLines(Image& img, PixelRect r, Rgba ink, int spacing, uint32_t seed) {
    // spacing must be above zero for the loop to end. Starting at row 2 leaves room for strokes
    // raised by one.
    for (int line = 0; line * spacing + 2 < r.h; ++line) {
        int y = r.y + line * spacing + 2;
        // A rectangle 40 pixels wide gives limits from 25 to 38, so the right margin is ragged.
        int length = r.w - 2 - int(hashNoise(line, 0, seed) * r.w * 0.35f);
        for (int x = 1; x < length; ++x) {
            float n = hashNoise(x, line, seed + 1);
            if (n < 0.18f)
                continue;  // gaps between words
            int wiggle = n > 0.85f ? -1 : 0;
            img.set(r.x + x, y + wiggle, ink);
        }
    }
}

void bevel(Image& img, PixelRect r, float dark, float light) {
    for (int x = 0; x < r.w; ++x) {
        img.set(r.x + x, r.y, shade(img.get(r.x + x, r.y), light));
        img.set(r.x + x, r.y + r.h - 1, shade(img.get(r.x + x, r.y + r.h - 1), dark));
    }
    // The first and last rows are left out because their corners were shaded above and would
    // otherwise be shaded twice.
    for (int y = 1; y < r.h - 1; ++y) {
        img.set(r.x, r.y + y, shade(img.get(r.x, r.y + y), light));
        img.set(r.x + r.w - 1, r.y + y, shade(img.get(r.x + r.w - 1, r.y + y), dark));
    }
}
