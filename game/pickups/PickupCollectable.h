#pragma once
#include "CollectStep.h"
#include "Pickup.h"
#include <functional>
#include <vector>

// One piece of a set (letters, triangles, puzzle pieces) named like "puzzle3": the
// letters name the set, the digits the piece. Taking one plays a fanfare that counts
// the set and rewards a full one with an extra heart.
class PickupCollectable : public Pickup {
public:
    static constexpr int32_t kClass = 40;
    static constexpr size_t kSetNameSize = 8;
    static constexpr size_t kPathSize = 64;

    PickupCollectable() : Pickup(kClass) {}
    void start() override;
    void collect(Actor* by) override;
    // The piece's own model and picture: a copy made by class alone has no name to find them by.
    MapEntity* heldCopy() const override;

    // Reads setName and setIndex from a name such as "Letter2".
    void parseName(const char* text);
    // The fanfare for this piece when `found` pieces of its set are taken, this one too.
    std::vector<CollectStep> collectSteps(uint8_t found) const;
    // The progress flag of piece `index` of this set.
    uint16_t pieceKey(uint32_t index) const;

    // Plays the fanfare as the game's one running sequence; the sequences part sets it.
    static std::function<void(std::vector<CollectStep> steps, Actor* by)> startCollectSequence;

    char setName[kSetNameSize] = {};
    uint8_t setIndex = 0;
    uint8_t setSize = 0;
    char collectSound[kPathSize] = {};
    char modelPath[kPathSize] = {};
    char texturePath[kPathSize] = {};
    bool collected = false;
};
