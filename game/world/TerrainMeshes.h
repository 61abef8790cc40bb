#pragma once
#include "render/Mesh.h"
#include "render/MeshChunks.h"
#include <cstdint>

class TileMap;
struct Environment;
struct MapTile;

// The terrain of a map: per level one surface mesh (0-6) and one wall mesh (7-13),
// each with the material of that level's terrain layer, drawn in chunks of cells so
// that what lies off screen is skipped.
class TerrainMeshes {
public:
    static constexpr int kLevels = 7;
    static constexpr int kMeshes = 2 * kLevels;

    void applyEnvironment(const Environment* environment);
    void applyOverrides(const uint16_t (&layerIds)[kLevels]);
    // Every cell of the map, then the border band around it.
    void build(const TileMap& map);
    void buildBorder(const TileMap& map);
    void clear();
    void draw(const mat4& model);

    Mesh meshes[kMeshes];
    MeshChunks chunks[kMeshes];

private:
    void buildCell(const TileMap& map, int x, int z);
    void buildRamp(const TileMap& map, int x, int z, const MapTile& tile);
    void buildWalls(const TileMap& map, int x, int z, const MapTile& tile);
    void setMaterials(int slot, const char* surface, const char* edge, const char* shader);
    Mesh& surface(uint8_t level) { return meshes[(level - 1) % kLevels]; }
    Mesh& wall(uint8_t level) { return meshes[kLevels + (level - 1) % kLevels]; }
};
