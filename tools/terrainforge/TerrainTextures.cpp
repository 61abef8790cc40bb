/*
 * Paints a surface and an edge picture for each row of a table of terrain layers. surface() either
 * hands the whole square to stonesFill or picks a colour pixel by pixel from a stepped shade of
 * the base colour and a pattern chosen by the layer's Look. wall() reuses surface() for its top
 * lip, so a change to a surface also shows on its edge. Seeds in the table drive the noise, and
 * terrainTextures() only returns the pictures with their file names.
 */
#include "TerrainTextures.h"
#include "Noise.h"
#include "Paint.h"
#include "Palette.h"
#include <cmath>
#include <string>

namespace {
// Also the period passed to valueNoise, so picture and noise repeat together.
constexpr int kSize = 32;

enum class Look { Speckle, Blades, Stones, Flags, Weave, Ripple, Lava, Cracks };

struct LayerLook {
    const char* name;  // "<env>-<layer>", as in data/environment.xml
    Look look;
    uint32_t base, accent;
    uint32_t seed;
};

// The names become file names and the seeds fix each pattern; changing either changes what is
// written.
const LayerLook kLayers[] = {
    {"grassland-grass", Look::Blades, pal::kGreen, pal::kLightGreen, 1},
    {"grassland-dirt", Look::Speckle, pal::kBrown, pal::kLightBrown, 2},
    {"grassland-stone", Look::Stones, pal::kGrey, pal::kLightGrey, 3},
    {"forest-floor", Look::Blades, pal::kDarkGreen, pal::kGreen, 4},
    {"forest-moss", Look::Speckle, pal::kGreen, pal::kLime, 5},
    {"forest-earth", Look::Speckle, pal::kDarkBrown, pal::kBrown, 6},
    {"snow-snow", Look::Speckle, pal::kWhite, pal::kIce, 7},
    {"snow-ice", Look::Cracks, pal::kSky, pal::kIce, 8},
    {"snow-rock", Look::Stones, pal::kSlate, pal::kGrey, 9},
    {"cold-ice", Look::Cracks, pal::kIce, pal::kWhite, 10},
    {"cold-rock", Look::Stones, pal::kBlue, pal::kSky, 11},
    {"hot-ash", Look::Speckle, pal::kGrey, pal::kCharcoal, 12},
    {"hot-basalt", Look::Stones, pal::kCharcoal, pal::kSlate, 13},
    {"hot-rock", Look::Cracks, pal::kDarkRed, pal::kOrange, 14},
    {"black-rock", Look::Stones, pal::kCharcoal, pal::kPlum, 15},
    {"black-soot", Look::Speckle, pal::kSlate, pal::kCharcoal, 16},
    {"tower-flags", Look::Flags, pal::kGrey, pal::kLightGrey, 17},
    {"tower-carpet", Look::Weave, pal::kDarkRed, pal::kRed, 18},
    {"tower-wall", Look::Stones, pal::kSlate, pal::kGrey, 19},
    {"water", Look::Ripple, pal::kBlue, pal::kSky, 20},
    {"lava", Look::Lava, pal::kOrange, pal::kYellow, 21},
};

// Three stepped shades from noise that repeats across the texture's edges.
float tone(int x, int y, uint32_t seed, int cell) {
    // Mostly smooth patches with some single-pixel grain, cut to three shades: 0.2 gives 0.86, 0.5
    // gives 1.0 and 0.7 gives 1.1.
    float n = valueNoise(float(x), float(y), cell, kSize, seed) * 0.7f + hashNoise(x, y, seed) * 0.3f;
    return n < 0.33f ? 0.86f : (n > 0.68f ? 1.1f : 1.0f);
}

Image surface(const LayerLook& l) {
    Image img(kSize, kSize);
    Rgba base = rgb(l.base), accent = rgb(l.accent);
    switch (l.look) {
        // Stone patterns fill the picture in one go and skip the pixel loop.
        case Look::Stones: stonesFill(img, PixelRect{0, 0, kSize, kSize}, base, 16, l.seed); return img;
        case Look::Flags: stonesFill(img, PixelRect{0, 0, kSize, kSize}, base, 8, l.seed); return img;
        default: break;
    }
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            Rgba c = shade(base, tone(x, y, l.seed, 8));
            // Another seed than the shade's, so the accents don't follow its grain.
            float h = hashNoise(x, y, l.seed + 7);
            switch (l.look) {
                case Look::Blades:
                    if (h > 0.86f) c = accent;  // blade tips
                    if (h < 0.06f) c = shade(base, 0.7f);
                    break;
                case Look::Speckle:
                    if (h > 0.93f) c = accent;
                    break;
                case Look::Weave:
                    // The dark threads move three pixels left per row: x = 0, 7, 14 in row 0 and
                    // 4, 11, 18 in row 1.
                    if ((x + y * 3) % 7 == 0) c = shade(base, 0.85f);
                    // Tested last, so the gold lines at 1 and 17 run over the threads.
                    if (x % 16 == 1 || y % 16 == 1) c = rgb(pal::kGold);
                    break;
                case Look::Ripple: {
                    // Across 32 pixels the x term turns 12.5 radians, nearly two waves, and the y
                    // term 25, nearly four, so crests almost meet at the edges; the noise bends
                    // them.
                    float w = std::sin(float(x) * 0.39f + valueNoise(float(x), float(y), 8, kSize, l.seed) * 6.0f + float(y) * 0.78f);
                    if (w > 0.85f) c = accent;
                    break;
                }
                case Look::Lava: {
                    // Distance from the noise's middle level, which traces thin winding lines:
                    // 0.53 is yellow, 0.6 the accent and 0.7 the base. The stepped shade is not
                    // used here.
                    float crack = std::fabs(valueNoise(float(x), float(y), 8, kSize, l.seed) - 0.5f);
                    c = crack < 0.05f ? rgb(pal::kYellow) : crack < 0.12f ? accent : base;
                    break;
                }
                case Look::Cracks: {
                    // Cells twice as wide as the lava's; pixels off the line keep their stepped
                    // shade.
                    float crack = std::fabs(valueNoise(float(x), float(y), 16, kSize, l.seed) - 0.5f);
                    if (crack < 0.03f) c = accent;
                    break;
                }
                default: break;
            }
            img.set(x, y, c);
        }
    return img;
}

// A wall: the layer's earth or stone in shade, under a lip of its surface at the top.
Image wall(const LayerLook& l) {
    Image img(kSize, kSize);
    Rgba dark = shade(rgb(l.base), 0.72f);
    // Liquids have no earth below a lip, so their edge picture equals their surface.
    if (l.look == Look::Ripple || l.look == Look::Lava) return surface(l);
    // The seed is moved by 100 so that the wall doesn't repeat the stones of the surface above it.
    stonesFill(img, PixelRect{0, 0, kSize, kSize}, dark, l.look == Look::Stones ? 16 : 8, l.seed + 100);
    Image top = surface(l);
    // Rows 0 to 2 copy the surface; row 3 darkens it to 60% as a shadow line between lip and wall.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < kSize; ++x) img.set(x, y, y == 3 ? shade(top.get(x, y), 0.6f) : top.get(x, y));
    return img;
}
}  // namespace

std::vector<NamedImage> terrainTextures() {
    std::vector<NamedImage> out;
    for (const LayerLook& l : kLayers) {
        // "lava" becomes terrain-lava.png and terrain-lava-edge.png.
        std::string stem = std::string("terrain-") + l.name;
        out.push_back({stem + ".png", surface(l)});
        out.push_back({stem + "-edge.png", wall(l)});
    }
    return out;
}
