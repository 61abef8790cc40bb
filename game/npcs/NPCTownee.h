#pragma once
#include "NPCActor.h"

// An ordinary townsperson. Two have faces of their own; the others take one of three
// bodies and three coats, chosen from their name so that each keeps its look.
class NPCTownee : public NPCActor {
public:
    static constexpr int32_t kClassNumber = 26;

    NPCTownee();
    void loadModel() override;

    // The body and coat numbers (1-3) of a townee with this name (or id, when unnamed).
    static void lookNumbers(const char* name, uint8_t id, int& body, int& coat);

private:
    char modelName[32] = {};
    char textureName[32] = {};
};
