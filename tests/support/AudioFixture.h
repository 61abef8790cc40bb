#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A scratch data folder for one audio test, made the base path while it lives.
class AudioFixtureFolder {
public:
    AudioFixtureFolder();
    ~AudioFixtureFolder();
    const std::string& path() const { return folder; }
    // Writes a mono 16-bit tone (440 Hz) of the given length under name.
    void writeTone(const std::string& name, float seconds) const;
    void writeBytes(const std::string& name, const std::vector<uint8_t>& bytes) const;
    void writeText(const std::string& name, const std::string& text) const;
    // An Impulse Tracker module of patternCount orders (order i plays pattern i), each
    // pattern rows long at speed 6, tempo 125, with a held tone starting on every order.
    void writeModule(const std::string& name, int patternCount, int rows) const;

private:
    std::string folder;
    std::string previousBase;
};

// Reads a file written by SDL's disk audio driver as 16-bit stereo frames.
std::vector<int16_t> readSamples(const std::string& path);
// Sum of |sample| over one channel (0 left, 1 right) of interleaved stereo.
double channelEnergy(const std::vector<int16_t>& samples, int channel);
