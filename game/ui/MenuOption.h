#pragma once
#include <cstdint>
#include <string>

// One entry of a menu: what choosing it means to the menu, its label and its help line.
struct MenuOption {
    static constexpr size_t kLabelChars = 40;
    uint8_t id = 0;
    std::string label;
    std::string help;
};
