#pragma once
// Brushes shared by the texture painters: pixel-art fills built from hash noise.
#include "Image.h"
#include <cstdint>

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The base colour in three stepped shades, picked by noise: the flat, dithered look.
void ditherFill(Image& img, PixelRect r, Rgba base, float contrast, uint32_t seed);
// Cloth: dither plus a faint weave and darker edges.
void clothFill(Image& img, PixelRect r, Rgba base, uint32_t seed);
// Wooden boards running across (horizontal) or down, with seams, grain and nails.
void planksFill(Image& img, PixelRect r, Rgba base, int boardSize, bool horizontal, uint32_t seed);
// Stones with dark joints: a rough tiled wall or a rock face.
void stonesFill(Image& img, PixelRect r, Rgba base, int stoneSize, uint32_t seed);
// A soft blob whose alpha falls off from the centre in hard steps (particles, shadows).
void puffFill(Image& img, Rgba centre, Rgba edge, float radiusFraction, uint32_t seed, float lumpiness);
// Horizontal scribbles that read as handwriting at a distance.
void scribbleLines(Image& img, PixelRect r, Rgba ink, int spacing, uint32_t seed);
// Darkens the outer ring of pixels of a rect: a bevel that keeps facets readable.
void bevel(Image& img, PixelRect r, float dark, float light);
