#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Where a known sound lies in a longer recording: the offset (in samples) where the two
// are most alike, and how alike they are there (normalised cross-correlation: 1 for the
// same shape at any loudness, near 0 for unrelated sounds).
struct SoundMatch {
    size_t offset = 0;
    double likeness = 0.0;
};

SoundMatch findSound(const std::vector<float>& recording, const std::vector<float>& sound);

// One channel from interleaved 16-bit stereo: the mean of left and right.
std::vector<float> monoOf(const std::vector<int16_t>& stereo);
// Root mean square of samples [from, from + count).
double rmsOf(const std::vector<float>& samples, size_t from, size_t count);
