#pragma once
#include "AIPlayAnimBehaviour.h"

// The alert hop: a monster that spots its target jumps on the spot with a squawk.
class AIJumpBehaviour : public AIPlayAnimBehaviour {
public:
    AIJumpBehaviour(Actor* actor, float duration);

protected:
    void onBegin() override;
};
