#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Keyboard input as text, one step a line: a frame count, then the keys held during
// those frames by SDL scancode name without spaces (case-insensitive), or "-" for none.
// "#" starts a comment.
class ReplayScript {
public:
    struct Step {
        uint32_t frames = 0;
        std::vector<uint16_t> keys;  // scancodes, sorted, each once
    };

    // False with "line N: ..." in error when the text is not a replay.
    bool parse(const std::string& text, std::string& error);
    // Appends one frame with these keys held, joining it to the last step when equal.
    void addFrame(std::vector<uint16_t> keys);
    std::string text() const;

    // The keys held in frame index (from 0); null past the end.
    const std::vector<uint16_t>* keysAt(uint64_t index);
    uint64_t frameCount() const;

    // The scancode for a name as written in a replay; 0 for an unknown name.
    static uint16_t scancodeOf(const std::string& name);
    static std::string nameOf(uint16_t scancode);
    // A frame count: digits only, from 1 to 100000000.
    static bool readFrames(const std::string& word, uint32_t& frames);

    std::vector<Step> steps;

private:
    // Where keysAt last stopped, so that stepping frame by frame stays cheap.
    size_t cursorStep = 0;
    uint64_t cursorStart = 0;
};
