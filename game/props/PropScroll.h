#pragma once
#include "Prop.h"

// A scroll lying on a table or the ground; reading one marks its map's news as read.
class PropScroll : public Prop {
public:
    static constexpr int32_t kClass = 15;

    PropScroll() : Prop(kClass) {}
    void start() override;

    // The player reads it: the text itself comes through the object's sequence.
    void read();
};
