#pragma once
#include "Prop.h"

struct MapObject;

// A signpost that wobbles until its message has been read.
class PropSign : public Prop {
public:
    static constexpr int32_t kClass = 18;
    static constexpr int kMaxHops = 4;

    PropSign() : Prop(kClass) {}
    void start() override;
    void update(float dt) override;

    // The object whose message the sign shows: the first `say` along its jumps.
    MapObject* findMessageObject() const;

    MapObject* messageObject = nullptr;
    uint8_t messageId = 0;
    float wobbleTime = 0.0f;
    quat baseRotation{vec3(0.0f)};
};
