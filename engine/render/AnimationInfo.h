#pragma once
#include <cstdint>

constexpr int kAnimationNameSize = 16;

// One named run of frames of a model file.
struct AnimationInfo {
    uint16_t firstFrame = 0;
    uint16_t frameCount = 0;
    uint8_t loop = 0;  // 0 after loading; actors set it for the animations that repeat
    char name[kAnimationNameSize] = {};
};
