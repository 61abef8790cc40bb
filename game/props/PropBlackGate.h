#pragma once
#include "PropDoor.h"

// A gate of black rock.
class PropBlackGate : public PropDoor {
public:
    static constexpr int32_t kClass = 25;
    PropBlackGate() : PropDoor(kClass) {}
    void loadModel() override;
};
