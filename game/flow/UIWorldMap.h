#pragma once
#include "render/Sprite.h"
#include "scene/Entity.h"
#include <cstdint>
#include <vector>

struct WorldMapCell;

// The world map as the player knows it: one tile of "mats/worldmap.png" per map cell of
// the world-map table, chosen from what the progress record has visited, with the links
// between visited maps, markers and the player's position. The mini map and the world
// map screen show it through a view that places and scales it.
class UIWorldMap : public Entity {
public:
    // World-map tile numbers on the picture's 4 x 6 grid.
    enum Tile : uint8_t {
        kVisited = 1,
        kShortcut = 3,
        kNext = 4,
        kGoal = 5,
        kSomethingLeft = 7,
        kPosition = 8,
        kTown = 9,
        kShop = 10,
        kTower = 11,
        kLinkAcross = 12,
        kLinkUpDown = 13,
        kWayAway = 14,
        kWayHere = 15,
        kUnknown = 23,
    };
    struct PlacedTile {
        uint8_t tile;
        vec2 at;     // top left corner in map units
        float size;  // of a tile's side
    };

    UIWorldMap();
    void onAdded() override;
    void render() override;

    // Chooses the tiles again from the world-map table and the progress record.
    void rebuild();
    // Map point mapCentre is drawn at screenCentre, map units times scale; tiles whose
    // centre lies farther than extent map units from mapCentre are left out (0: none).
    void setView(vec2 screenCentre, vec2 mapCentre, float scale, float extent);
    // The centre of a map's cell in map units; false when the table has no such map.
    bool cellCentre(uint16_t mapKey, vec2& out) const;
    // A side of a tile in map units.
    float tileSide() const;

    float zoom = 1.0f;
    bool showEnvironments = false;
    bool showMarkers = true;
    bool showPosition = true;
    std::vector<PlacedTile> tiles;

private:
    vec2 cellCorner(const WorldMapCell& cell) const;
    void add(uint8_t tile, vec2 at, float size = 1.0f);
    void addLinks();
    void addOverlays();

    // One sprite draws every tile in turn.
    Sprite sprite;
    vec2 viewScreen{0.0f};
    vec2 viewCentre{0.0f};
    float viewScale = 1.0f;
    float viewExtent = 0.0f;
};
