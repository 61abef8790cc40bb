#pragma once
#include "render/MathTypes.h"
#include <functional>

class MapEntity;
struct MapObject;

// What the player asks of the props and of the map sequences, which live in their own
// parts of the game. Each part fills its entries when it starts up; an entry left empty
// makes the request do nothing, so the player runs before those parts exist.
struct PlayerLinks {
    // Props.
    std::function<void(MapEntity* pushable, vec3 direction)> push;          // PushableProp::push(direction, false)
    std::function<void(MapEntity* lockable)> unlock;                        // PropDoor::unlock
    // Using a lockable: opens it when it can; answers kOpened, kLocked or kFrozen.
    std::function<int(MapEntity* lockable)> open;
    std::function<bool(MapEntity* cupboard)> isOpen;                         // PropCupboard's state
    std::function<void(MapEntity* cupboard, bool open)> setOpen;             // PropCupboard::setOpen
    std::function<bool(MapEntity* saveSwitch)> canUse;                       // PropSaveSwitch's IUseable
    std::function<void(MapEntity* saveSwitch, MapEntity* user)> use;         // PropSaveSwitch's IUseable
    std::function<void(MapEntity* scroll)> read;                             // PropScroll
    std::function<bool(MapEntity* obelisk)> isPowered;                       // PropObelisk's state
    std::function<void(MapEntity* obelisk)> power;                           // PropObelisk: setOn(true, forever)
    // Pickups.
    std::function<void(MapEntity* pickup, MapEntity* player)> collect;       // the pickup's collect(player)
    // Sequences.
    std::function<void(MapObject* object)> startSequence;
    std::function<bool()> isSequenceRunning;
    std::function<bool()> isSequenceWaitingForInterface;
    std::function<void()> continueSequence;

    enum OpenResult : int { kOpened = 0, kLocked = 1, kFrozen = 2 };
};

// The process-wide links.
PlayerLinks& playerLinks();
