#pragma once
#include <cstdint>
#include <functional>

class Actor;
class ActorBehaviour;
struct MapObject;

// The parts of the game that sequence commands act on but that live with the player,
// the party and the behaviours. Each part fills its entries once it exists; a command
// whose entry is empty logs that it could not act and the sequence goes on.
struct SequenceHooks {
    // Behaviours for the actor to carry out, owned by whoever receives them.
    std::function<ActorBehaviour*(Actor& actor, Actor* partner)> talk;
    std::function<ActorBehaviour*(Actor& actor, const MapObject& goal)> walk;
    std::function<ActorBehaviour*(Actor& actor, Actor& victim)> kill;
    std::function<ActorBehaviour*(Actor& actor, Actor& victim)> take;
    std::function<ActorBehaviour*(Actor& actor)> block;
    // The player receives the item of that class with its fanfare.
    std::function<void(Actor& player, uint32_t classNumber)> announceItem;
    // Party membership.
    std::function<bool(Actor& member)> addMember;
    std::function<bool(int32_t classNumber)> removeClass;
    std::function<bool(int32_t classNumber)> isPartyMember;
};

SequenceHooks& sequenceHooks();
