#pragma once
#include "Prop.h"

// A bench; it burns.
class PropBench : public Prop {
public:
    static constexpr int32_t kClass = 13;
    PropBench() : Prop(kClass) {}
    void start() override;
};
