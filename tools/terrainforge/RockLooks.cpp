/*
 * Paints rock and ground textures pixel by pixel, each look in rock taking a base colour, an
 * accent colour and a seed. A look fills the whole image through each(), choosing every pixel from
 * noise alone or from the cells that nearest() finds; roots and litter then draw a second pass on
 * top. Small offsets added to the seed give each feature its own noise, so changing one offset
 * moves that feature and leaves the others. The image width stands for both sides in the wrapping,
 * so images should be square, with a width that is a multiple of the cell size.
 */
#include "RockLooks.h"
#include "Noise.h"
#include "Palette.h"
#include <algorithm>
#include <cmath>

namespace {
constexpr float kTau = 6.2831853f;

struct Nearest {
    float d1 = 1e9f, d2 = 1e9f;  // distances to the nearest and second-nearest point
    int id = 0;                  // which lattice point is nearest
    float dx = 0, dy = 0;        // from that point to the pixel
};

// Jittered lattice points `cell` pixels apart, odd rows shifted by `rowShift` cells;
// the lattice repeats with the texture, so cell patterns tile.
Nearest nearest(const Image& img, int x, int y, int cell, float jitter, float rowShift, uint32_t seed) {
    // Cells along one side, used for both axes: a width of 32 with cells of 8 gives 4. With a row
    // shift this must be even, or odd and even rows would not alternate across the seam.
    int n = img.width() / cell;
    Nearest out;
    int gx = x / cell, gy = y / cell;
    // Jitter and row shift move points out of the middle of their cells, so the search reaches two
    // cells each way rather than looking only at the pixel's own.
    for (int j = gy - 2; j <= gy + 2; ++j)
        for (int i = gx - 2; i <= gx + 2; ++i) {
            // The wrapped index feeds the hash while the plain one sets the position, so a cell
            // beyond the edge repeats the jitter of its twin on the far side. The second modulo is
            // for negatives: with n = 4, -1 becomes 3.
            int wi = ((i % n) + n) % n, wj = ((j % n) + n) % n;
            float px = (float(i) + 0.5f + float(wj % 2) * rowShift + (hashNoise(wi, wj, seed) - 0.5f) * jitter) * float(cell);
            float py = (float(j) + 0.5f + (hashNoise(wi, wj, seed + 1) - 0.5f) * jitter) * float(cell);
            float dx = float(x) + 0.5f - px, dy = float(y) + 0.5f - py;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d < out.d1) {
                // The old nearest distance has to move to second place before the next line
                // overwrites it.
                out.d2 = out.d1;
                out = Nearest{d, out.d2, wj * n + wi, dx, dy};
            } else if (d < out.d2) {
                out.d2 = d;
            }
        }
    return out;
}

// Pixel art keeps few shades: brightness snaps to steps.
float stepped(float f, float step = 0.08f) { return std::round(f / step) * step; }

// Three shades picked by smooth noise plus grain: the flat, dithered ground look.
float grain(const Image& img, int x, int y, int cell, uint32_t seed) {
    // Smooth noise outweighs grain, so patches hold together while their edges break up. Smooth
    // 0.4 with grain 0.1 gives 0.31, the dark shade; with grain 0.9 it gives 0.55, the middle one.
    float n = fractalNoise(float(x), float(y), cell, img.width(), seed) * 0.7f + hashNoise(x, y, seed + 9) * 0.3f;
    return n < 0.33f ? 0.86f : (n > 0.68f ? 1.1f : 1.0f);
}

template <class Paint>
void each(Image& img, Paint paint) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.set(x, y, paint(x, y));
}
}  // namespace

namespace rock {

void cobbles(Image& img, Rgba base, Rgba moss, uint32_t seed) {
    each(img, [&](int x, int y) {
        Nearest c = nearest(img, x, y, 8, 0.9f, 0.0f, seed);
        // The difference is zero on the border between two cells and grows inwards, so a limit on
        // it draws joints and rims along the cell outlines.
        float gap = c.d2 - c.d1;
        if (gap < 1.2f) return hashNoise(x, y, seed + 2) < 0.35f ? shade(moss, 0.8f) : shade(base, 0.42f);
        // Rounded stones: lit from the upper left, more so towards their rims.
        float lit = -(c.dx + c.dy) / (c.d1 + 0.001f) * std::min(c.d1 / 4.0f, 1.0f);
        // The hash takes the cell's id, so a whole stone shares one brightness, and the light then
        // varies it by up to about a fifth either way.
        float f = (0.8f + hashNoise(c.id, 7, seed) * 0.35f) * (1.0f + 0.14f * lit);
        if (gap < 2.2f) f *= 0.82f;
        return shade(base, stepped(f));
    });
}

void roots(Image& img, Rgba base, Rgba moss, uint32_t seed) {
    int s = img.width();
    each(img, [&](int x, int y) {
        // Moss needs both a smooth patch and a passing grain, which leaves holes in the patches.
        if (valueNoise(float(x), float(y), 8, s, seed + 5) > 0.7f && hashNoise(x, y, seed + 6) > 0.3f)
            return shade(moss, grain(img, x, y, 4, seed));
        return shade(base, grain(img, x, y, 4, seed));
    });
    // Roots wind across in whole waves, so they run on into the next tile.
    for (int r = 0; r < 3; ++r) {
        float y0 = hashNoise(r, 0, seed) * float(s), amp = 2.0f + hashNoise(r, 1, seed) * 3.0f;
        float phase = hashNoise(r, 2, seed) * kTau;
        // The roots get 1, 2 and 1 waves. A fraction would leave the sine at a different height at
        // the right edge than at the left.
        int waves = 1 + r % 2;
        for (int x = 0; x < s; ++x) {
            // Near the top or bottom y can fall outside the image, as can the rows below it, so
            // this relies on set() accepting such coordinates.
            int y = int(std::round(y0 + amp * std::sin(kTau * float(waves * x) / float(s) + phase)));
            img.set(x, y, shade(base, 1.6f));
            // The first root is two light rows over a shadow, the others one light row over a
            // shadow.
            img.set(x, y + 1, shade(base, r == 0 ? 1.35f : 0.6f));
            if (r == 0) img.set(x, y + 2, shade(base, 0.6f));
        }
    }
}

void facets(Image& img, Rgba base, Rgba snow, uint32_t seed) {
    each(img, [&](int x, int y) {
        Nearest c = nearest(img, x, y, 16, 0.95f, 0.5f, seed);
        float gap = c.d2 - c.d1;
        // Each facet is a flat plane turned its own way to the light.
        float turn = hashNoise(c.id, 3, seed) * kTau;
        // Facets turned away from the light are clamped to the same 0.72, while one facing it
        // squarely reaches 1.14.
        float f = 0.72f + 0.42f * std::max(0.0f, std::cos(turn - 2.4f));
        bool upturned = hashNoise(c.id, 4, seed) < 0.4f;
        // Since y grows downwards, a small dy means the upper part of the facet, where the snow
        // lies. Noise frays its lower edge: 0.5 puts it 0.9 pixels below the cell's point, 0 puts
        // it 0.6 above.
        if (upturned && c.dy < 3.0f * (valueNoise(float(x), float(y), 4, img.width(), seed + 8) - 0.2f))
            return shade(snow, gap < 1.0f ? 0.85f : 1.0f);
        if (gap < 1.0f) return shade(base, c.dx + c.dy < 0 ? 1.25f : 0.55f);
        if (hashNoise(x, y, seed + 2) > 0.9f) f *= 0.9f;
        return shade(base, stepped(f));
    });
}

void frost(Image& img, Rgba base, Rgba rime, uint32_t seed) {
    int s = img.width();
    each(img, [&](int x, int y) {
        // Long vertical grain: fine across, slow down the face.
        float g = valueNoise(float(x), 0.0f, 4, s, seed) * 0.65f + valueNoise(float(x), float(y), 16, s, seed + 1) * 0.35f;
        float f = g < 0.38f ? 0.78f : (g > 0.62f ? 1.12f : 0.95f);
        // Smooth noise crosses 0.5 along winding lines, so a narrow band around that value draws
        // thin veins. Testing it before the rime keeps the veins unbroken across rime patches.
        if (std::fabs(fractalNoise(float(x), float(y), 8, s, seed + 2) - 0.5f) < 0.015f) return mix(base, rime, 0.6f);
        float r = fractalNoise(float(x), float(y), 8, s, seed + 3);
        if (r > 0.7f && hashNoise(x, y, seed + 4) > 0.45f) return shade(rime, hashNoise(x, y, seed + 5) > 0.85f ? 1.1f : 0.92f);
        return shade(base, f);
    });
}

void columns(Image& img, Rgba base, Rgba edge, uint32_t seed) {
    each(img, [&](int x, int y) {
        // Low jitter and half-shifted rows keep the cells even in size and close to hexagons,
        // unlike the loose stones of cobbles.
        Nearest c = nearest(img, x, y, 8, 0.15f, 0.5f, seed);
        float gap = c.d2 - c.d1;
        if (gap < 1.3f) return shade(mix(edge, base, 0.5f), 0.65f);
        float f = 0.8f + hashNoise(c.id, 5, seed) * 0.3f;
        if (gap < 2.4f) f *= c.dx + c.dy < 0 ? 1.18f : 0.82f;  // bevelled rims
        if (hashNoise(x, y, seed + 3) > 0.94f) f *= 0.75f;     // gas pits
        return shade(base, stepped(f));
    });
}

void strata(Image& img, Rgba base, Rgba glint, uint32_t seed) {
    int s = img.width();
    constexpr float kBand = 6.4f;  // five layers a tile
    each(img, [&](int x, int y) {
        // The sum x + y makes the layers diagonal, and crossing the tile changes it by one full
        // width, which the modulo below removes. The noise bends the layers by a few pixels.
        float along = float(x + y) + 5.0f * valueNoise(float(x), float(y), 16, s, seed);
        float wrapped = std::fmod(along + 2.0f * float(s), float(s));
        // At a width of 32, a wrapped value of 16 is 2.5 bands, so band 2 and halfway through it.
        int band = int(wrapped / kBand);
        float inBand = wrapped / kBand - float(band);
        if (inBand < 0.14f) return shade(base, 0.45f);
        if (hashNoise(x, y, seed + 1) > 0.975f) return glint;
        float f = 0.72f + hashNoise(band, 0, seed) * 0.5f;
        if (inBand < 0.3f) f *= 1.2f;  // the lit lip of each layer
        if (fractalNoise(float(x), float(y), 8, s, seed + 2) < 0.28f) f *= 0.7f;  // soot
        return shade(base, stepped(f));
    });
}

void masonry(Image& img, Rgba base, Rgba mortar, uint32_t seed) {
    constexpr int kLong = 16, kCourse = 8;
    each(img, [&](int x, int y) {
        int course = y / kCourse;
        // Each course slides by its own whole number of pixels, so upright joints rarely line up.
        int shift = int(hashNoise(course, 0, seed) * kLong);
        int block = (x + shift) / kLong;
        int sx = (x + shift) % kLong, sy = y % kCourse;
        // Mortar takes the first column and row of every block, leaving 15 by 7 pixels of stone.
        if (sx == 0 || sy == 0) return shade(mortar, 0.9f);
        float f = 0.84f + hashNoise(block, course, seed) * 0.28f;
        // Where a lit and a shaded edge meet at a corner, the lit one wins because it is tested
        // first.
        if (sx == 1 || sy == 1) f *= 1.14f;
        else if (sx == kLong - 1 || sy == kCourse - 1) f *= 0.72f;
        if (hashNoise(x, y, seed + 2) > 0.95f) f *= 0.8f;  // chips
        return shade(base, stepped(f));
    });
}

void earth(Image& img, Rgba base, Rgba pebble, uint32_t seed) {
    int s = img.width();
    each(img, [&](int x, int y) {
        Nearest c = nearest(img, x, y, 8, 0.9f, 0.0f, seed + 4);
        // A disc around the cell's point becomes a pebble; hashing the id decides for the whole
        // pebble, so none is cut in part.
        if (c.d1 < 1.7f && hashNoise(c.id, 1, seed) < 0.45f) return shade(pebble, c.dx + c.dy < 0 ? 1.15f : 0.85f);
        float along = float(y) + 3.0f * valueNoise(float(x), 0.0f, 16, s, seed);
        // Six layers share the tile height: at 32 each is about 5.3 pixels, so 20 falls in layer
        // 3. The noise above depends on x alone, so layers bend without changing thickness.
        int layer = int(std::fmod(along + float(s), float(s)) / (float(s) / 6.0f));
        float f = 0.82f + hashNoise(layer, 2, seed) * 0.3f;
        return shade(base, f * grain(img, x, y, 4, seed + 1));
    });
}

void litter(Image& img, Rgba base, Rgba leaf, uint32_t seed) {
    each(img, [&](int x, int y) { return shade(base, grain(img, x, y, 8, seed)); });
    const Rgba kinds[4] = {leaf, shade(leaf, 0.7f), rgb(pal::kLightBrown), rgb(pal::kAmber)};
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // Leaves need this second pass because each one also colours its right-hand neighbour,
            // which each() would paint over.
            if (hashNoise(x, y, seed + 1) < 0.9f) continue;
            float k = hashNoise(x, y, seed + 2);
            Rgba c = kinds[k < 0.45f ? 0 : k < 0.75f ? 1 : k < 0.95f ? 2 : 3];
            img.set(x, y, c);
            img.set(x + 1, y, shade(c, 0.85f));
        }
}

void ice(Image& img, Rgba base, Rgba crack, uint32_t seed) {
    int s = img.width();
    Rgba white{255, 255, 255, 255};
    each(img, [&](int x, int y) {
        if (std::fabs(valueNoise(float(x), float(y), 16, s, seed + 3) - 0.5f) < 0.025f) return crack;
        if (hashNoise(x, y, seed + 1) > 0.985f) return white;
        // Streaks recur every 16 pixels along the diagonal, which meets the next tile when the
        // width is a multiple of 16. Adding twice the width keeps the modulo's input positive
        // where y exceeds x.
        float shine = std::fmod(float(x - y + 2 * s) + 3.0f * valueNoise(float(x), float(y), 8, s, seed), 16.0f);
        if (shine < 1.5f) return mix(base, white, 0.55f);
        float deep = valueNoise(float(x), float(y), 16, s, seed + 2);
        return shade(base, deep < 0.32f ? 0.8f : (deep > 0.7f ? 1.06f : 0.94f));
    });
}

void snow(Image& img, Rgba base, Rgba shadow, uint32_t seed) {
    int s = img.width();
    each(img, [&](int x, int y) {
        if (hashNoise(x, y, seed + 1) > 0.985f) return Rgba{255, 255, 255, 255};
        float drift = fractalNoise(float(x), float(y), 16, s, seed);
        // Drifts stay faint: one tile repeats across a whole field.
        if (drift < 0.25f) return mix(base, shadow, 0.45f);
        // The deeper hollows have already returned, so this paints only the paler ring from 0.25
        // to 0.4 around them.
        if (drift < 0.4f) return mix(base, shadow, 0.2f);
        return shade(base, hashNoise(x, y, seed + 2) > 0.9f ? 0.96f : 1.0f);
    });
}

void ash(Image& img, Rgba base, Rgba fleck, uint32_t seed) {
    int s = img.width();
    each(img, [&](int x, int y) {
        if (hashNoise(x, y, seed + 1) > 0.97f) return fleck;
        float f = grain(img, x, y, 4, seed);
        // Broad patches darken the three grain shades slightly, the darkest from 0.86 to about
        // 0.79.
        if (fractalNoise(float(x), float(y), 16, s, seed + 2) < 0.3f) f *= 0.92f;
        return shade(base, f);
    });
}
}  // namespace rock
