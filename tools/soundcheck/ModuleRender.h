#pragma once
#include <cstdint>
#include <vector>

// Renders sections of an Impulse Tracker module through libmodplug with its default
// settings, as the game's music player does: 44100 Hz, 16-bit stereo.
class ModuleRender {
public:
    enum class Part { All, Only, Without };
    static constexpr int kRate = 44100;
    static constexpr float kMaxSeconds = 900.0f;

    explicit ModuleRender(std::vector<uint8_t> bytes) : bytes(std::move(bytes)) {}
    // An IT header with its channel tables.
    bool valid() const;
    // Plays from order `from` until the song passes order `last` (0: until the song
    // ends) at libmodplug master volume `volume`. Part Only keeps just `channel`
    // (0-based), Without silences it. Interleaved stereo floats in [-1, 1].
    std::vector<float> render(int from, int last, unsigned volume, Part part = Part::All,
                              int channel = 0) const;

private:
    std::vector<uint8_t> bytes;
};
