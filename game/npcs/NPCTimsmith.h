#pragma once
#include "NPCActor.h"
#include <functional>

// The blacksmith's timid cousin, dressed in black: placed with a `flee` command he runs
// off when the player comes near, unless he has already joined the party.
class NPCTimsmith : public NPCActor {
public:
    static constexpr int32_t kClassNumber = 28;

    NPCTimsmith();
    void start() override;
    void loadModel() override;

    // Answers whether a class is in the player's party; the party sets it.
    static std::function<bool(uint16_t classNumber)> isPartyMember;
};
