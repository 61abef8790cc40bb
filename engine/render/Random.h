#pragma once
#include <cstdint>

// A small generator whose sequence is the same on every run.
class Random {
public:
    int32_t next();
    float unit();
    float range(float lo, float hi);
    float symmetric(float x);
    int32_t state = 0;
};

Random& globalRandom();
