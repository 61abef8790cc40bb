#pragma once
#include <cstddef>
#include <vector>

// Level figures of a stretch of audio (interleaved floats in [-1, 1]).
struct Loudness {
    float seconds = 0.0f;
    float rmsDb = -120.0f;    // dBFS, a full-scale sine reads -3
    float peakDb = -120.0f;   // dBFS
    float loudestDb = -120.0f;  // dBFS RMS of the loudest 50 ms window
    float lowShare = 0.0f;    // share of the energy below 150 Hz
    float highShare = 0.0f;   // share of the energy above 4 kHz

    static Loudness measure(const std::vector<float>& samples, int channels);
    // Spectral energy above 150 Hz, channels summed to mono (for comparing parts).
    static double upperEnergy(const std::vector<float>& samples, int channels);
};

float toDb(double power);
// The middle value (the mean of the middle two for an even count); 0 for none.
float medianOf(std::vector<float> values);
