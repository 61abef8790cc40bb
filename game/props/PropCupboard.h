#pragma once
#include "Prop.h"

// A cupboard whose doors open; the player hides inside it.
class PropCupboard : public Prop {
public:
    static constexpr int32_t kClass = 12;

    PropCupboard() : Prop(kClass) {}
    void start() override;
    void update(float dt) override;

    void setOpen(bool on);
    bool isOpen() const { return open; }

    bool open = false;
};
