#pragma once
#include "world/TileMap.h"
#include "world/WalkPath.h"
#include <vector>

class Collider;
class Scene;

// A walker's way over the map: the walk grid with the cells a player walks round closed.
// Those are solid props, and the map exits other than the goal, since stepping into one
// carries the walker off to another map.
class WalkRoute {
public:
    // The cells whose middle a walker cannot stand in for a solid box there, corner to corner.
    struct Span {
        TileMap::Cell low, high;
    };

    // As WalkPath::find; scene may be null for the bare ground.
    static bool find(const TileMap& map, const Scene* scene, WalkPath::Cell start, float y, const WalkPath::Goal& goal,
                     std::vector<WalkPath::Cell>& out);
    // The box as it stands: its owner's place, size and quarter turns.
    static Span taken(const TileMap& map, Collider& box);
};
