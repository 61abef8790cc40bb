#pragma once
#include "Prop.h"

// A shelf; it burns.
class PropShelf : public Prop {
public:
    static constexpr int32_t kClass = 11;
    PropShelf() : Prop(kClass) {}
    void start() override;
};
