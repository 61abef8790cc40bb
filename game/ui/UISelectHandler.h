#pragma once
#include <cstdint>

// Told which option of a menu was chosen.
class UISelectHandler {
public:
    virtual ~UISelectHandler() = default;
    virtual void optionSelected(uint8_t id) = 0;
};
