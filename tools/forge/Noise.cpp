/*
 * Hashes integer lattice points into repeatable values and blends them into smooth, wrapping noise
 * at two scales.
 */
#include "Noise.h"
#include <cmath>

float hashNoise(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 0x8da6b343u ^ uint32_t(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // Dividing 24 bits by 2^24 is exact in a float and stays below 1.
    return float(h & 0xffffffu) / float(0x1000000);
}

static float smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

float valueNoise(float x, float y, int cell, int period, uint32_t seed) {
    int cells = period / cell;
    float fx = x / cell, fy = y / cell;
    int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    float tx = smooth(fx - ix), ty = smooth(fy - iy);
    // The second modulo handles negative indexes: with 16 cells, -1 becomes 15 and 16 becomes 0.
    auto at = [&](int i, int j) { return hashNoise(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed); };
    float a = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
    float b = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
    return a + (b - a) * ty;
}

float fractalNoise(float x, float y, int cell, int period, uint32_t seed) {
    float v = valueNoise(x, y, cell, period, seed) * 0.65f;
    // The finer octave halves the spacing, but a cell of 1 stays at 1 to avoid dividing by zero.
    int half = cell > 1 ? cell / 2 : 1;
    return v + valueNoise(x, y, half, period, seed + 7) * 0.35f;
}
