/*
 * Limits scalars and smooths independently of frame rate.
 */
#include "MathTypes.h"
#include <cmath>

float clamp(float x, float lo, float hi) { return x < lo ? lo : (x > hi ? hi : x); }
float clamp01(float x) { return clamp(x, 0.0f, 1.0f); }
float maxf(float a, float b) { return a > b ? a : b; }
// Rate 0.5 over 1/30 s gives 1 - 0.5^2 = 0.75.
float damp(float rate, float dt) { return clamp01(1.0f - std::pow(1.0f - rate, dt * 60.0f)); }
