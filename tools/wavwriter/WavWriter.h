#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Writes interleaved signed 16-bit little-endian PCM as a RIFF WAVE file.
namespace wav {

std::vector<uint8_t> encode16(const std::vector<int16_t>& samples, int sampleRate, int channels);
bool write16(const std::string& path, const std::vector<int16_t>& samples, int sampleRate,
             int channels);
// Floats in [-1, 1] to 16-bit, clipped.
std::vector<int16_t> toPcm16(const std::vector<float>& samples);

}  // namespace wav
