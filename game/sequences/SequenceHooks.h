#pragma once
#include <cstdint>
#include <functional>

class Actor;

// The parts of the game that sequence commands act on but that live with the player and
// the party. Each part fills its entries once it exists; a command whose entry is empty
// logs that it could not act and the sequence goes on.
struct SequenceHooks {
    // The player receives the item of that class with its fanfare.
    std::function<void(Actor& player, uint32_t classNumber)> announceItem;
    // Party membership.
    std::function<bool(Actor& member)> addMember;
    std::function<bool(int32_t classNumber)> removeClass;
    std::function<bool(int32_t classNumber)> isPartyMember;
};

SequenceHooks& sequenceHooks();
