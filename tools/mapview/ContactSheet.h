#pragma once
#include <cstdint>
#include <string>
#include <vector>

class GraphicsContext;

// Every map of the maps folder seen from above, side by side in one picture with its name
// written over it, for reviewing the world at a glance.
class ContactSheet {
public:
    static constexpr uint32_t kCellWidth = 400, kCellHeight = 300, kColumns = 4;

    // Loads and draws each map in name order; false after saying why.
    bool write(GraphicsContext& graphics, const char* path);

private:
    static std::vector<std::string> mapNames();
    // The window's picture shrunk into the cell at column, row, with the name on top.
    void paste(const struct WindowPicture& picture, uint32_t column, uint32_t row, const std::string& name);
    void label(uint32_t x, uint32_t y, const std::string& text);
    void fill(uint32_t x, uint32_t y, uint32_t w, uint32_t h, uint32_t rgb);

    uint32_t width = 0, height = 0;
    std::vector<uint8_t> rgba;
};
