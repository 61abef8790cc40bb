/*
 * Paints the terrain pictures in memory and pairs each with its file name; nothing is written to
 * disk here. Two tables drive it: one row per layer names a painter and two colours for the
 * surface and for the cliff, and one row per land gives the road colours. Square patterns go
 * through one shared function pointer type, so painters from here and from the rock set are
 * interchangeable in a row. The randomness comes from seeds fixed in the code, so changing a seed
 * changes that picture's pattern.
 */
#include "TerrainTextures.h"
#include "Noise.h"
#include "Paint.h"
#include "Palette.h"
#include "RockLooks.h"
#include <cmath>
#include <string>

namespace {
// Side of a layer texture in pixels, also passed as the repeat length of the noise; the grid in
// weave relies on it being a multiple of 16.
constexpr int kSize = 32;

using Painter = void (*)(Image&, Rgba, Rgba, uint32_t);

// Three stepped shades from noise that repeats across the texture's edges.
float tone(int x, int y, uint32_t seed) {
    // Smooth noise makes the patches and per-pixel noise frays their borders: 0.2 and 0.5 give
    // 0.14 + 0.15 = 0.29, below 0.33, so the pixel is darkened to 0.86.
    float n = valueNoise(float(x), float(y), 8, kSize, seed) * 0.7f + hashNoise(x, y, seed) * 0.3f;
    return n < 0.33f ? 0.86f : (n > 0.68f ? 1.1f : 1.0f);
}

// Runs pick on every pixel with the base already toned and a second noise value. That value uses
// seed + 7, so specks chosen by it don't simply follow the tone, which uses the plain seed.
template <class Pick>
void eachTone(Image& img, Rgba base, uint32_t seed, Pick pick) {
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) img.set(x, y, pick(x, y, shade(base, tone(x, y, seed)), hashNoise(x, y, seed + 7)));
}

void blades(Image& img, Rgba base, Rgba tip, uint32_t seed) {
    eachTone(img, base, seed, [&](int, int, Rgba c, float h) { return h > 0.86f ? tip : (h < 0.06f ? shade(base, 0.7f) : c); });
}

void speckle(Image& img, Rgba base, Rgba fleck, uint32_t seed) {
    eachTone(img, base, seed, [&](int, int, Rgba c, float h) { return h > 0.93f ? fleck : c; });
}

// The accent stays unnamed because the signature must fit Painter; the lines take their gold from
// the palette instead.
void weave(Image& img, Rgba base, Rgba, uint32_t seed) {
    eachTone(img, base, seed, [&](int x, int y, Rgba c, float) {
        // Lines fall on columns and rows 1 and 17, 16 apart, so the spacing carries on into the
        // next tile.
        if (x % 16 == 1 || y % 16 == 1) return rgb(pal::kGold);
        return (x + y * 3) % 7 == 0 ? shade(base, 0.85f) : c;
    });
}

void ripple(Image& img, Rgba base, Rgba crest, uint32_t seed) {
    eachTone(img, base, seed, [&](int x, int y, Rgba c, float) {
        // Over 32 pixels 0.39 adds about 12.5 and 0.78 about 25, close to two and four full turns
        // of the sine, so crests nearly meet at the edges. The noise term bends them.
        float w = std::sin(float(x) * 0.39f + valueNoise(float(x), float(y), 8, kSize, seed) * 6.0f + float(y) * 0.78f);
        return w > 0.85f ? crest : c;
    });
}

void lava(Image& img, Rgba base, Rgba glow, uint32_t seed) {
    eachTone(img, base, seed, [&](int x, int y, Rgba, float) {
        // Distance from the middle noise value, so bright lines follow the contour where the noise
        // crosses 0.5: 0.53 gives 0.03 and yellow, 0.6 gives 0.1 and glow, 0.7 gives plain base.
        float crack = std::fabs(valueNoise(float(x), float(y), 8, kSize, seed) - 0.5f);
        return crack < 0.05f ? rgb(pal::kYellow) : crack < 0.12f ? glow : base;
    });
}

// Hot rock: dark crust split by glowing seams.
void seams(Image& img, Rgba base, Rgba glow, uint32_t seed) {
    eachTone(img, base, seed, [&](int x, int y, Rgba, float h) {
        float crack = std::fabs(fractalNoise(float(x), float(y), 8, kSize, seed) - 0.5f);
        if (crack < 0.01f) return rgb(pal::kYellow);
        if (crack < 0.03f) return glow;
        return shade(base, h > 0.8f ? 1.12f : (h < 0.2f ? 0.88f : 1.0f));  // fine crust, no broad patches
    });
}

void flags(Image& img, Rgba base, Rgba, uint32_t seed) { stonesFill(img, PixelRect{0, 0, kSize, kSize}, base, 8, seed); }

struct Paint {
    // Null only where a layer has no cliff; wall tests for that before painting.
    Painter painter;
    uint32_t base, accent;
};

struct LayerLook {
    const char* name;  // "<env>-<layer>", as in data/environment.xml
    Paint surface;
    Paint cliff;  // the face under a raised tile of this layer; none for liquids
    // The surface uses this number itself, the lip under it + 50 and the cliff + 100, so the three
    // patterns of a layer differ.
    uint32_t seed;
};

using namespace pal;
const LayerLook kLayers[] = {
    {"grassland-grass", {blades, kGreen, kLightGreen}, {rock::earth, kBrown, kLightGrey}, 1},
    {"grassland-dirt", {speckle, kBrown, kLightBrown}, {rock::earth, kDarkBrown, kGrey}, 2},
    {"grassland-stone", {rock::cobbles, kGrey, kGreen}, {rock::cobbles, kGrey, kDarkGreen}, 3},
    {"forest-floor", {rock::litter, kDarkBrown, kGreen}, {rock::roots, kDarkBrown, kGreen}, 4},
    {"forest-moss", {speckle, kGreen, kLime}, {rock::roots, kDarkBrown, kGreen}, 5},
    {"forest-earth", {rock::roots, kDarkBrown, kGreen}, {rock::roots, kDarkBrown, kDarkGreen}, 6},
    {"snow-snow", {rock::snow, kWhite, kIce}, {rock::facets, kSlate, kWhite}, 7},
    {"snow-ice", {rock::ice, kSky, kIce}, {rock::frost, kSky, kIce}, 8},
    {"snow-rock", {rock::facets, kGrey, kWhite}, {rock::facets, kSlate, kWhite}, 9},
    {"cold-ice", {rock::ice, kIce, kWhite}, {rock::frost, kBlue, kIce}, 10},
    {"cold-rock", {rock::frost, kBlue, kIce}, {rock::frost, kNavy, kSky}, 11},
    {"hot-ash", {rock::ash, kGrey, kOrange}, {rock::columns, kCharcoal, kInk}, 12},
    {"hot-basalt", {rock::columns, kCharcoal, kInk}, {rock::columns, kSlate, kInk}, 13},
    {"hot-rock", {seams, kDarkRed, kOrange}, {seams, kCharcoal, kOrange}, 14},
    {"black-rock", {rock::strata, kCharcoal, kPlum}, {rock::strata, kSlate, kViolet}, 15},
    {"black-soot", {rock::ash, kSlate, kDarkRed}, {rock::strata, kCharcoal, kPlum}, 16},
    {"tower-flags", {flags, kGrey, kLightGrey}, {rock::masonry, kSlate, kGrey}, 17},
    {"tower-carpet", {weave, kDarkRed, kRed}, {rock::masonry, kSlate, kGrey}, 18},
    {"tower-wall", {rock::masonry, kSlate, kGrey}, {rock::masonry, kCharcoal, kSlate}, 19},
    {"water", {ripple, kBlue, kSky}, {nullptr, 0, 0}, 20},
    {"lava", {lava, kOrange, kYellow}, {nullptr, 0, 0}, 21},
};

// Needs a painter that isn't null, since it is called unchecked.
Image painted(const Paint& p, uint32_t seed) {
    Image img(kSize, kSize);
    p.painter(img, rgb(p.base), rgb(p.accent), seed);
    return img;
}

// A wall: the layer's own cliff face under an uneven lip of its surface, which casts
// a shadow one pixel deep.
Image wall(const LayerLook& l) {
    Image top = painted(l.surface, l.seed);
    // Liquids have no cliff, so their edge picture is the plain surface.
    if (!l.cliff.painter) return top;
    Image img = painted(l.cliff, l.seed + 100);
    for (int x = 0; x < kSize; ++x) {
        // Halving x gives neighbouring columns the same lip, so it steps in pairs. A noise value
        // of 0.5 gives 1 + 1 = 2: rows 0 and 1 show the surface and row 2 takes the shadow.
        int lip = 1 + int(hashNoise(x / 2, 0, l.seed + 50) * 3.0f);
        for (int y = 0; y < lip; ++y) img.set(x, y, top.get(x, y));
        img.set(x, lip, shade(img.get(x, lip), 0.6f));
    }
    return img;
}
// A trodden way, three cells across at the ground's pixel size: packed middle, two ruts
// running down the picture, and ragged edges cut out (alpha) so the ground shows.
Image roadStretch(uint32_t base, uint32_t rut, uint32_t seed) {
    // Three cells of 32 make 96 pixels, and the noise below repeats at this width rather than at
    // kSize.
    constexpr int kWide = 3 * kSize;
    Image img(kWide, kWide);
    for (int y = 0; y < kWide; ++y)
        for (int x = 0; x < kWide; ++x) {
            // The half pixel measures from pixel centres, which keeps both sides symmetric:
            // columns 47 and 48 both give 0.5 / 48, about 0.01.
            float across = std::fabs(float(x) + 0.5f - kWide * 0.5f) / (kWide * 0.5f);  // 0 middle, 1 edge
            // With noise from 0 to 1 the road ends between 0.8 and 0.94 of the way out.
            float ragged = 0.8f + 0.14f * valueNoise(float(x), float(y), 8, kWide, seed);
            if (across > ragged) {
                img.set(x, y, Rgba{0, 0, 0, 0});
                continue;
            }
            float n = fractalNoise(float(x), float(y), 8, kWide, seed + 1) * 0.7f + hashNoise(x, y, seed + 2) * 0.3f;
            float f = n < 0.33f ? 0.88f : (n > 0.68f ? 1.08f : 1.0f);
            Rgba c = shade(rgb(base), f);
            // The band from 0.38 to 0.52 covers columns 23 to 29 and 66 to 72. Taking the distance
            // from the middle draws both ruts with one test.
            if (std::fabs(across - 0.45f) < 0.07f) c = shade(mix(rgb(base), rgb(rut), 0.6f), f);  // wheel ruts
            // Starts at 0.74 or further out, so the rim doesn't run into the ruts.
            if (across > ragged - 0.06f) c = shade(rgb(base), 0.8f);             // the worn rim
            // Comes last so pebbles cover ruts and rim alike; halved coordinates make each one a 2
            // x 2 block. Cut-out pixels have already been skipped.
            if (hashNoise(x / 2, y / 2, seed + 3) > 0.97f) c = rgb(pal::kLightGrey);  // pebbles
            img.set(x, y, c);
        }
    return img;
}

struct RoadLook {
    const char* env;
    uint32_t base, rut;
};

// The env text becomes part of the file name, so renaming a land here renames its picture.
const RoadLook kRoads[] = {
    {"grassland", pal::kLightBrown, pal::kBrown}, {"forest", pal::kBrown, pal::kDarkBrown},
    {"snow", pal::kLightGrey, pal::kSky},         {"cold", pal::kSky, pal::kBlue},
    {"hot", pal::kLightGrey, pal::kGrey},         {"black", pal::kGrey, pal::kSlate},
};
}  // namespace

std::vector<NamedImage> terrainTextures() {
    std::vector<NamedImage> out;
    uint32_t seed = 40;
    // The seed is raised before it is used, so the first road gets 43 and the next 46. Inserting a
    // row shifts the seeds of the roads after it and changes their look.
    for (const RoadLook& r : kRoads) out.push_back({std::string("road-") + r.env + ".png", roadStretch(r.base, r.rut, seed += 3)});
    for (const LayerLook& l : kLayers) {
        std::string stem = std::string("terrain-") + l.name;
        out.push_back({stem + ".png", painted(l.surface, l.seed)});
        // Written for every layer, liquids included, so each name has both a surface and an edge
        // file.
        out.push_back({stem + "-edge.png", wall(l)});
    }
    return out;
}
