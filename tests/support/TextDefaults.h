#pragma once
#include "render/Textbox.h"
#include <cstdint>
#include <string>

// Keeps the process-wide text defaults of the engine and puts them back when it ends,
// for tests that run code which sets the game's own.
class TextDefaults {
public:
    TextDefaults() : font(Textbox::defaultFont()), size(Textbox::defaultTextSize()) {}
    ~TextDefaults() {
        Textbox::setDefaultFont(font.c_str());
        Textbox::setDefaultTextSize(size);
    }
    TextDefaults(const TextDefaults&) = delete;
    TextDefaults& operator=(const TextDefaults&) = delete;

private:
    std::string font;
    uint8_t size;
};
