#pragma once
#include "Prop.h"

// A plank bridge at the height of the first level, to walk over water and gaps.
class PropBridge : public Prop {
public:
    static constexpr int32_t kClass = 19;
    PropBridge() : Prop(kClass) {}
    void start() override;
};
