#pragma once
#include "Prop.h"

// A table, lower than its model is tall; it burns.
class PropTable : public Prop {
public:
    static constexpr int32_t kClass = 10;
    PropTable() : Prop(kClass) {}
    void start() override;
};
