#pragma once
#include "Prop.h"

// A bed to sleep in; it burns.
class PropBed : public Prop {
public:
    static constexpr int32_t kClass = 14;
    PropBed() : Prop(kClass) {}
    void start() override;
};
