#pragma once
// Deterministic hash noise: the same inputs give the same picture on every run.
#include <cstdint>

// A value in [0, 1) from integer coordinates and a seed.
float hashNoise(int x, int y, uint32_t seed);
// Smooth value noise with lattice spacing `cell` pixels; it repeats every `period`
// pixels (a multiple of `cell`), so tiling textures have no seams.
float valueNoise(float x, float y, int cell, int period, uint32_t seed);
// Two octaves of value noise, in [0, 1).
float fractalNoise(float x, float y, int cell, int period, uint32_t seed);
