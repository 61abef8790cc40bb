/*
 * Steps a linear congruential generator and scales its state to floats; from state 0 the first
 * next() gives 12345.
 */
#include "Random.h"

int32_t Random::next() {
    uint32_t product = uint32_t(state) * 1103515245u + 12345u;
    state = int32_t(product) % 0x7FFFFFFF;
    return state;
}

// next() can be negative; the unsigned cast maps such values to the upper half of the range.
float Random::unit() { return float(uint32_t(next())) / 2147483648.0f * 0.5f; }

float Random::range(float lo, float hi) { return lo + unit() * (hi - lo); }

float Random::symmetric(float x) { return range(-x, x); }

Random& globalRandom() {
    static Random instance;
    return instance;
}
