#pragma once
#include "Prop.h"

// A roof at the height of the fifth level, that the player may walk on.
class PropRoof : public Prop {
public:
    static constexpr int32_t kClass = 59;
    PropRoof() : Prop(kClass) {}
    void start() override;
};
