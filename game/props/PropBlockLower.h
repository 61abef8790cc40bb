#pragma once
#include "PropBlockRaiseLower.h"

// A block that is down while its flag is set.
class PropBlockLower : public PropBlockRaiseLower {
public:
    static constexpr int32_t kClass = 5;
    PropBlockLower() : PropBlockRaiseLower(kClass) {}
    bool wantsLowered() const override;
};
