#pragma once
#include "NPCActor.h"

// The blacksmith's timid cousin, dressed in black: placed with a `flee` command he runs
// off when the player comes near, unless he has already joined the party.
class NPCTimsmith : public NPCActor {
public:
    static constexpr int32_t kClassNumber = 28;

    NPCTimsmith();
    void start() override;
    void loadModel() override;
};
