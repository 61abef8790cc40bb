#pragma once
#include "actors/Actor.h"

// The dark lord. It has no mind of its own: the map's sequences move it, make it speak
// and fight, and script what follows its defeat.
class ActorRovazazidavov : public Actor {
public:
    static constexpr int32_t kClassNumber = 56;

    ActorRovazazidavov();
    void loadModel() override;
};
