#pragma once
#include "Prop.h"

// A rock block that sinks 1.5 units into the ground or rises out of it as a map flag
// changes; raised it is solid, and what stands on it rides along.
class PropBlockRaiseLower : public Prop {
public:
    static constexpr float kSink = 1.5f;
    static constexpr float kSpeed = 10.0f;

    explicit PropBlockRaiseLower(int32_t classId) : Prop(classId) {}
    void start() override;
    void update(float dt) override;

    // Whether the map flag named by the object's flag has the block down now.
    virtual bool wantsLowered() const = 0;
    bool isLowered() const { return lowered; }

    vec3 target{0.0f};
    bool lowered = false;

protected:
    bool flagSet() const;

private:
    void moveTo(bool down, bool quietly);
};
