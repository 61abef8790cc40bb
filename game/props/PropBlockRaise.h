#pragma once
#include "PropBlockRaiseLower.h"

// A block that is up while its flag is set.
class PropBlockRaise : public PropBlockRaiseLower {
public:
    static constexpr int32_t kClass = 6;
    PropBlockRaise() : PropBlockRaiseLower(kClass) {}
    bool wantsLowered() const override;
};
