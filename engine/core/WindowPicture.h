#pragma once
#include <cstdint>
#include <vector>

class GraphicsContext;

// The picture in the window's back buffer (a frame drawn and not yet shown).
struct WindowPicture {
    uint32_t width = 0, height = 0;
    std::vector<uint8_t> rgba;  // top row first

    static WindowPicture read(const GraphicsContext& graphics);
    bool savePng(const char* path) const;
};
