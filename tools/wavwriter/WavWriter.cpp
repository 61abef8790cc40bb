/*
 * Builds a complete WAV image in memory, a 44-byte header followed by the samples, then writes it
 * to disk in one go. Float audio goes through toPcm16() first.
 */
#include "WavWriter.h"
#include <cmath>
#include <cstdio>

namespace wav {
namespace {
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
// Low half first, so 0x12345678 is stored as 78 56 34 12 whatever the host's byte order.
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
void putTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}
}  // namespace

std::vector<uint8_t> encode16(const std::vector<int16_t>& samples, int sampleRate, int channels) {
    uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // Counts everything after this field: the 44 header bytes less the first 8, plus the samples.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, uint32_t(channels));
    put32(out, uint32_t(sampleRate));
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    put32(out, uint32_t(sampleRate * channels * 2));
    put16(out, uint32_t(channels * 2));
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (int16_t s : samples) put16(out, uint16_t(s));
    return out;
}

bool write16(const std::string& path, const std::vector<int16_t>& samples, int sampleRate,
             int channels) {
    std::vector<uint8_t> bytes = encode16(samples, sampleRate, channels);
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first so the file is closed even after a short write, and a failed final flush
    // also returns false.
    return fclose(f) == 0 && ok;
}

std::vector<int16_t> toPcm16(const std::vector<float>& samples) {
    std::vector<int16_t> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // Clamping before scaling keeps the result within 16 bits; 1.0 becomes 32767 and -1.0
        // becomes -32767.
        float v = samples[i] > 1.0f ? 1.0f : (samples[i] < -1.0f ? -1.0f : samples[i]);
        out[i] = int16_t(std::lround(v * 32767.0f));
    }
    return out;
}

}  // namespace wav
