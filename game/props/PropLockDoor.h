#pragma once
#include "PropDoor.h"

// A door with a lock: closed, it opens only to the key (or its flags).
class PropLockDoor : public PropDoor {
public:
    static constexpr int32_t kClass = 7;
    PropLockDoor() : PropDoor(kClass) {}
    void start() override;
    void loadModel() override;
};
