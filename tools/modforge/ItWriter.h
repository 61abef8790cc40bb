#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Writes Impulse Tracker modules in sample mode (no instruments): 16-bit signed PCM
// samples, packed patterns, an order list.
namespace it {

constexpr int16_t kNoNote = -1;
constexpr int16_t kNoteCut = 254;
constexpr int16_t kNoteOff = 255;
constexpr uint8_t kEndOfSong = 255;

// Effect letters as IT numbers them (A = 1).
constexpr uint8_t effect(char letter) { return uint8_t(letter - 'A' + 1); }

struct Cell {
    int16_t note = kNoNote;  // 0..119 (60 = C-5), kNoteCut, kNoteOff
    uint8_t sample = 0;      // 1-based, 0 = none
    int8_t volume = -1;      // 0..64, -1 = none
    uint8_t command = 0;     // effect(...) or 0
    uint8_t param = 0;
    bool empty() const { return note == kNoNote && sample == 0 && volume < 0 && command == 0; }
};

struct Pattern {
    Pattern(int rows, int channels) : rows(rows), channels(channels), cells(size_t(rows * channels)) {}
    Cell& at(int row, int channel) { return cells[size_t(row * channels + channel)]; }
    const Cell& at(int row, int channel) const { return cells[size_t(row * channels + channel)]; }
    int rows;
    int channels;
    std::vector<Cell> cells;
};

struct Sample {
    std::string name;
    std::vector<int16_t> data;
    uint32_t c5Speed = 44100;
    bool loop = false;
    uint32_t loopStart = 0;
    uint32_t loopEnd = 0;
    uint8_t volume = 64;
    uint8_t globalVolume = 64;
};

struct Module {
    std::string title;
    uint8_t speed = 6;
    uint8_t tempo = 125;
    uint8_t globalVolume = 128;
    uint8_t mixVolume = 40;
    std::array<uint8_t, 64> channelPan{};  // 0..64; channels past channelCount are off
    int channelCount = 0;
    std::vector<uint8_t> orders;  // pattern numbers; the end marker is added when written
    std::vector<Pattern> patterns;
    std::vector<Sample> samples;
};

std::vector<uint8_t> encode(const Module& module);
bool write(const std::string& path, const Module& module);

}  // namespace it
