/*
 * Turns the tile grid of a TileMap into textured polygons, sorted by terrain level into surface
 * meshes and wall meshes. Materials come from the environment's layers and then from the map's own
 * overrides, which must be applied second to win. Building goes cell by cell: a ramp gets a
 * sloping quad and two sides, any other filled cell a flat face, with a diagonal step on corner
 * tiles and walls where the neighbouring ground lies lower. Building adds to what the meshes
 * already hold, so a new map needs them cleared first.
 */
#include "TerrainMeshes.h"
#include "Environment.h"
#include "TileMap.h"
#include <vector>

namespace {
// Flat faces reach this far past their cell on each side, so that neighbours overlap and no seam
// shows between them.
constexpr float kOverlap = 0.01f;
// Ramp sides end at this height, the same one TileMap::levelHeight gives for level 0.
constexpr float kBottom = -1.0f;
constexpr float kDiagonal = 0.70711356f;
constexpr const char* kOverrideShader = "shaders/map.dsh";

// Corners of a cell as fractions from its west and north edges, in surface order.
constexpr float kCornerFx[4] = {0, 1, 1, 0};
constexpr float kCornerFz[4] = {0, 0, 1, 1};

// The corner a corner tile's upper triangle leaves out (types 2-5).
int droppedCorner(int32_t type) {
    // Corners count 0 north-west, 1 north-east, 2 south-east, 3 south-west. Type 2 drops the
    // south-west one and so keeps the north-east half. TileMap::cellHeight splits cells along the
    // same diagonals and must stay in step with this.
    switch (type) {
        case 2: return 3;
        case 3: return 0;
        case 4: return 1;
        case 5: return 2;
        default: return -1;
    }
}

// Pairs 2 with 4 and 3 with 5, the triangle that fills the other half of the cell. Meaningful for
// corner types only.
int32_t oppositeCorner(int32_t type) { return type < 4 ? type + 2 : type - 2; }

// Sides covered by the upper part: north, east, south, west.
bool coversSide(int32_t type, int side) {
    static constexpr bool kCovers[4][4] = {
        {true, true, false, false}, {false, true, true, false}, {false, false, true, true}, {true, false, false, true}};
    // Any type other than the four corners fills its whole cell and covers all four sides.
    return type >= 2 && type <= 5 ? kCovers[type - 2][side] : true;
}

vec3 diagonalNormal(int32_t type) {
    switch (type) {
        case 2: return {kDiagonal, 0, -kDiagonal};
        case 3: return {kDiagonal, 0, kDiagonal};
        case 4: return {-kDiagonal, 0, kDiagonal};
        default: return {-kDiagonal, 0, -kDiagonal};
    }
}

void addQuad(Mesh& mesh, const std::vector<vec3>& points, vec3 normal, const std::vector<vec2>& uvs) {
    mesh.addPolygon(points, uvs, std::vector<vec3>(points.size(), normal));
}

const std::vector<vec2> kWallUvs = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
}  // namespace

void TerrainMeshes::setMaterials(int slot, const char* surfaceTexture, const char* edgeTexture, const char* shader) {
    // The edge texture goes to the wall mesh seven places on: slot 2 sets meshes 2 and 9.
    meshes[slot].setMaterial(getMaterial(surfaceTexture ? surfaceTexture : "", shader));
    meshes[kLevels + slot].setMaterial(getMaterial(edgeTexture ? edgeTexture : "", shader));
}

void TerrainMeshes::applyEnvironment(const Environment* environment) {
    if (!environment) return;
    // A level without a layer keeps the material it had.
    for (int s = 0; s < kLevels; ++s)
        if (const TerrainLayer* l = environment->layers[s]) setMaterials(s, l->surface.str(), l->edge.str(), l->shader.str());
}

void TerrainMeshes::applyOverrides(const uint16_t (&layerIds)[kLevels]) {
    // Id 0 means no override and leaves the environment's material. The layer's own shader is
    // passed over for the fixed one.
    for (int s = 0; s < kLevels; ++s)
        if (const TerrainLayer* l = layerIds[s] ? findTerrainLayer(layerIds[s]) : nullptr)
            setMaterials(s, l->surface.str(), l->edge.str(), kOverrideShader);
}

void TerrainMeshes::clear() {
    for (Mesh& m : meshes) m.clear();
}

void TerrainMeshes::build(const TileMap& map) {
    // Chunks of 8 x 8 cells whose edges run along cell edges.
    float size = map.data.tileSize;
    // Cell centres lie on multiples of the tile size, hence the half-cell offset: with size 2,
    // chunk edges fall at -1, 15, 31.
    for (MeshChunks& c : chunks) c.setGrid(8.0f * size, -0.5f * size);
    for (int z = 0; z < map.data.height; ++z)
        for (int x = 0; x < map.data.width; ++x) buildCell(map, x, z);
}

void TerrainMeshes::buildBorder(const TileMap& map) {
    // The band is twice the border wide: a 10 x 8 map with border 4 runs from -8 to 17 in x and
    // from -8 to 15 in z.
    int b = 2 * map.data.border, w = map.data.width, h = map.data.height;
    for (int z = -b; z < h + b; ++z)
        for (int x = -b; x < w + b; ++x)
            if (x < 0 || x >= w || z < 0 || z >= h) buildCell(map, x, z);
}

void TerrainMeshes::buildCell(const TileMap& map, int x, int z) {
    // Outside the map tileAt answers with the nearest map cell: the border repeats it.
    const MapTile& t = map.tileAt(x, z);
    if (t.isRamp()) {
        buildRamp(map, x, z, t);
        return;
    }
    // Level 0 has no surface mesh, since (0 - 1) % 7 is -1, so such cells must leave before
    // surface() is called.
    if (t.upper == 0 || t.type == MapTile::kEmpty) return;
    float size = map.data.tileSize, half = size * 0.5f + kOverlap;
    vec3 centre(float(x) * size, 0.0f, float(z) * size);
    // A corner shape gives a triangle, any other the full square. Texture coordinates count in
    // cells, so the texture runs on from one cell to the next.
    auto face = [&](int32_t shape, uint8_t level) {
        std::vector<vec3> points;
        std::vector<vec2> uvs;
        int dropped = droppedCorner(shape);
        for (int c = 0; c < 4; ++c) {
            if (c == dropped) continue;
            points.push_back(centre + vec3((kCornerFx[c] * 2 - 1) * half, map.levelHeight(level), (kCornerFz[c] * 2 - 1) * half));
            uvs.emplace_back(float(x) + kCornerFx[c], float(z) + kCornerFz[c]);
        }
        addQuad(surface(level), points, vec3(0, 1, 0), uvs);
    };
    face(t.type, t.upper);
    if (t.isCorner()) {
        // With lower level 0 the other half stays open, and the diagonal wall goes down to that
        // level's height.
        if (t.lower) face(oppositeCorner(t.type), t.lower);
        float hs = size * 0.5f, top = map.levelHeight(t.upper), low = map.levelHeight(t.lower);
        // The diagonal runs between the two corners both triangles share.
        bool fromNorthWest = t.type == 2 || t.type == 4;
        vec3 a = centre + (fromNorthWest ? vec3(-hs, 0, -hs) : vec3(hs, 0, -hs));
        vec3 b = centre + (fromNorthWest ? vec3(hs, 0, hs) : vec3(-hs, 0, hs));
        addQuad(wall(t.upper), {vec3(a.x, low, a.z), vec3(b.x, low, b.z), vec3(b.x, top, b.z), vec3(a.x, top, a.z)},
                diagonalNormal(t.type), kWallUvs);
    }
    buildWalls(map, x, z, t);
}

void TerrainMeshes::buildRamp(const TileMap& map, int x, int z, const MapTile& t) {
    float size = map.data.tileSize, half = size * 0.5f;
    vec3 centre(float(x) * size, 0.0f, float(z) * size);
    std::vector<vec3> points;
    std::vector<vec2> uvs;
    for (int c = 0; c < 4; ++c) {
        // The corner heights come from the ground query, so the slope drawn is the slope walked
        // on.
        float y = map.cellHeight(x, z, kCornerFx[c], kCornerFz[c]);
        points.push_back(centre + vec3((kCornerFx[c] * 2 - 1) * half, y, (kCornerFz[c] * 2 - 1) * half));
        uvs.emplace_back(float(x) + kCornerFx[c], float(z) + kCornerFz[c]);
    }
    // Three corners are enough for the normal: a ramp's height changes along one axis only, so the
    // quad is flat.
    vec3 normal = glm::normalize(glm::cross(points[3] - points[0], points[1] - points[0]));
    if (normal.y < 0) normal = -normal;
    addQuad(surface(t.upper), points, normal, uvs);
    // Sides under the sloping edges: west and east for north-south ramps, else north and south.
    bool northSouth = t.type == MapTile::kRampNorth || t.type == MapTile::kRampSouth;
    const int sides[2][2] = {{0, 3}, {1, 2}};  // corner pairs: west edge, east edge
    const int sidesEw[2][2] = {{0, 1}, {3, 2}};  // north edge, south edge
    for (int s = 0; s < 2; ++s) {
        const int* edge = northSouth ? sides[s] : sidesEw[s];
        vec3 p = points[edge[0]], q = points[edge[1]];
        vec3 normal2 = northSouth ? vec3(s ? 1 : -1, 0, 0) : vec3(0, 0, s ? 1 : -1);
        addQuad(wall(t.upper), {vec3(p.x, kBottom, p.z), vec3(q.x, kBottom, q.z), q, p}, normal2, kWallUvs);
    }
}

void TerrainMeshes::buildWalls(const TileMap& map, int x, int z, const MapTile& t) {
    static constexpr int kDx[4] = {0, 1, 0, -1}, kDz[4] = {-1, 0, 1, 0};
    float half = map.data.tileSize * 0.5f, top = map.levelHeight(t.upper);
    vec3 centre(float(x) * map.data.tileSize, 0.0f, float(z) * map.data.tileSize);
    for (int side = 0; side < 4; ++side) {
        if (!coversSide(t.type, side)) continue;
        // The neighbour's lower level counts, so that beside a corner tile the wall reaches down
        // to its low half. With the top at 2 and that level at 1 the wall spans 1 to 2; at equal
        // heights there is none.
        float bottom = map.levelHeight(map.tileAt(x + kDx[side], z + kDz[side]).lower);
        if (bottom >= top) continue;
        vec3 out(float(kDx[side]), 0.0f, float(kDz[side]));
        vec3 along(-out.z, 0.0f, out.x);  // left to right as seen from outside
        vec3 mid = centre + out * half;
        vec3 l = mid - along * half, r = mid + along * half;
        addQuad(wall(t.upper), {vec3(l.x, bottom, l.z), vec3(r.x, bottom, r.z), vec3(r.x, top, r.z), vec3(l.x, top, l.z)},
                out, kWallUvs);
    }
}

void TerrainMeshes::draw(const mat4& model) {
    for (int i = 0; i < kMeshes; ++i)
        if (!meshes[i].positions.empty()) chunks[i].draw(meshes[i], model);
}
