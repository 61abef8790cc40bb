#pragma once
#include "world/WalkPath.h"
#include <vector>

class Scene;
class TileMap;

// A walker's way over the map: the walk grid with the cells a player walks round closed.
// Those are solid props, and the map exits other than the goal, since stepping into one
// carries the walker off to another map.
class WalkRoute {
public:
    // As WalkPath::find; scene may be null for the bare ground.
    static bool find(const TileMap& map, const Scene* scene, WalkPath::Cell start, float y, const WalkPath::Goal& goal,
                     std::vector<WalkPath::Cell>& out);
};
