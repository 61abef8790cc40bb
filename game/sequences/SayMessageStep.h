#pragma once
#include "CustomSequenceStep.h"
#include "world/MapStr.h"

// Shows a message on the HUD and is done once it has gone.
class SayMessageStep : public CustomSequenceStep {
public:
    explicit SayMessageStep(const char* text);
    void begin() override;
    bool isDone() override;

protected:
    MapMessage text;
};
