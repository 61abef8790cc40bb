#pragma once
#include "Prop.h"

// A door that swings a quarter turn away from the player when its flags open it. A door
// with a key flag stays locked until that flag is set or the key unlocks it.
class PropDoor : public Prop {
public:
    static constexpr int32_t kClass = 16;

    explicit PropDoor(int32_t classId = kClass) : Prop(classId) {}
    void start() override;
    void update(float dt) override;

    virtual void loadModel();

    // Opens the door and records it as opened by its own id flag, so it stays open.
    void unlock();
    // What the flags say now: open by its key flag, by its own id, or by its flag.
    bool canOpen() const;
    bool isOpen() const { return open; }
    bool isLocked() const { return locked; }

    quat closedRotation{vec3(0.0f)};
    quat targetRotation{vec3(0.0f)};
    uint8_t keyFlag = 0;
    bool open = false;
    bool locked = false;

protected:
    void openDoor();
    void closeDoor();
    bool flagSet(uint16_t flag) const;
};
