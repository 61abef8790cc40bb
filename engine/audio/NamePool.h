#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Numbered variants of one sound ("sfx/step%d.wav" ×4 → sfx/step1.wav … sfx/step4.wav).
class NamePool {
public:
    static constexpr size_t kNameSize = 32;

    NamePool() = default;
    NamePool(const char* pattern, uint8_t count);
    virtual ~NamePool() = default;

    void fill(const char* pattern, uint8_t count);
    // Null when i is out of range or the name is empty; i becomes the current index.
    const char* pick(uint8_t i);
    const char* pickRandom();
    uint8_t count() const { return uint8_t(names.size()); }
    uint8_t current() const { return currentIndex; }

    // Writes pattern with its one integer conversion (%d, %i, %0Nd) replaced by number.
    // Any other conversion is copied as it stands, so a stray %s can never read memory.
    static void formatName(char* out, size_t size, const char* pattern, int number);

private:
    std::vector<std::array<char, kNameSize>> names;
    uint8_t currentIndex = 0;
};
