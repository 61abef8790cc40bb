#pragma once
#include <functional>

class MapEntity;

// What the player asks of parts of the game that come after it. Each part fills its
// entry when it starts up; an entry left empty makes the request do nothing.
struct PlayerLinks {
    // Pickups: the pickup's collect(player), which gives what it holds.
    std::function<void(MapEntity* pickup, MapEntity* player)> collect;
};

// The process-wide links.
PlayerLinks& playerLinks();
