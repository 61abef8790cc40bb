#pragma once
#include "Prop.h"

// A hut the player walks into from its front; the store is a hut with its own model.
class PropHut : public Prop {
public:
    static constexpr int32_t kClass = 9;
    PropHut() : Prop(kClass) {}
    void start() override;
};
