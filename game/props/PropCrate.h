#pragma once
#include "PushableProp.h"

// A wooden crate: one cell per push; it burns.
class PropCrate : public PushableProp {
public:
    static constexpr int32_t kClass = 2;
    PropCrate() : PushableProp(kClass) {}
    void start() override;
};
