/*
 * Splits a mesh into squares over the ground and draws the ones that may be in view. draw cuts
 * again when the source, its revision or the grid has changed. cut groups the triangles by the
 * square of their centre and builds for each group a small indexed mesh with its own renderer and
 * bounding box. Each draw then tests the boxes against the view and passes the remaining pieces to
 * their renderers.
 */
#include "MeshChunks.h"
#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <utility>

namespace {
constexpr uint32_t kUnplaced = UINT32_MAX;

// With origin 0 and side 16, -0.5 falls in chunk -1 and 16 in chunk 1. The clamp keeps the cast
// within the range of int32_t; NaN and infinity share the chunk INT32_MIN.
int32_t chunkOf(float at, float origin, float side) {
    float chunk = std::floor((at - origin) / side);
    return std::isfinite(chunk) ? int32_t(std::clamp(chunk, -1e6f, 1e6f)) : INT32_MIN;
}

// True when the box lies wholly on the outer side of one of the view's six planes.
bool outsideView(const mat4& mvp, vec3 low, vec3 high) {
    vec4 corners[8];
    for (int c = 0; c < 8; ++c)
        corners[c] = mvp * vec4(c & 1 ? high.x : low.x, c & 2 ? high.y : low.y, c & 4 ? high.z : low.z, 1.0f);
    // In clip space a visible point has x, y and z between -w and w. All eight corners must lie
    // beyond the same plane, so a box that is out of view but straddles the planes is still drawn.
    for (int axis = 0; axis < 3; ++axis) {
        bool allBelow = true, allAbove = true;
        for (const vec4& p : corners) {
            allBelow = allBelow && p[axis] < -p.w;
            allAbove = allAbove && p[axis] > p.w;
        }
        if (allBelow || allAbove) return true;
    }
    return false;
}

template <typename V>
void copyAttribute(const std::vector<V>& from, std::vector<V>& to, const std::vector<uint32_t>& taken, size_t vertices) {
    // A short array draws as the attribute's constant in the whole mesh; so in the pieces.
    if (Mesh::clampCount(from.size()) < vertices) return;
    to.reserve(taken.size());
    for (uint32_t v : taken) to.push_back(from[v]);
}
}  // namespace

void MeshChunks::setGrid(float chunkSide, float chunkOrigin) {
    if (chunkSide == side && chunkOrigin == origin) return;
    side = chunkSide;
    origin = chunkOrigin;
    cutFrom = nullptr;
}

void MeshChunks::cut(const Mesh& source) {
    pieces.clear();
    // Noted before the index check, so a refused mesh is not scanned again until its revision or
    // the grid changes.
    cutFrom = &source;
    cutRevision = source.revision();
    const size_t vertices = source.vertexCount();
    const size_t indexCount = source.indexCount();
    const size_t corners = indexCount ? indexCount : vertices;
    auto corner = [&](size_t i) { return indexCount ? source.indices[i] : uint32_t(i); };
    // A mesh the renderer would refuse whole stays refused in pieces.
    for (size_t i = 0; i < corners; ++i)
        if (corner(i) >= vertices) return;

    std::map<std::pair<int32_t, int32_t>, std::vector<size_t>> triangles;
    for (size_t t = 0; t + 2 < corners; t += 3) {
        vec3 mid = (source.positions[corner(t)] + source.positions[corner(t + 1)] + source.positions[corner(t + 2)]) / 3.0f;
        triangles[{chunkOf(mid.z, origin, side), chunkOf(mid.x, origin, side)}].push_back(t);
    }
    std::vector<uint32_t> placed(vertices, kUnplaced);
    for (const auto& [key, list] : triangles) {
        auto piece = std::make_unique<Piece>();
        std::vector<uint32_t> taken, indices;
        for (size_t t : list)
            for (size_t k = 0; k < 3; ++k) {
                uint32_t v = corner(t + k);
                // The first use of a vertex gives it the next place in the piece: triangles (7, 3,
                // 9) and (9, 3, 4) take 7, 3, 9, 4 and give indices 0, 1, 2, 2, 1, 3.
                if (placed[v] == kUnplaced) {
                    placed[v] = uint32_t(taken.size());
                    taken.push_back(v);
                }
                indices.push_back(placed[v]);
            }
        // Clears just the entries this piece used; a vertex shared with another chunk is then
        // copied there again.
        for (uint32_t v : taken) placed[v] = kUnplaced;
        Mesh& mesh = piece->mesh;
        copyAttribute(source.positions, mesh.positions, taken, vertices);
        copyAttribute(source.texCoords, mesh.texCoords, taken, vertices);
        copyAttribute(source.normals, mesh.normals, taken, vertices);
        copyAttribute(source.extra, mesh.extra, taken, vertices);
        mesh.indices = std::move(indices);
        mesh.markChanged();
        piece->low = piece->high = mesh.positions.front();
        for (const vec3& p : mesh.positions) {
            piece->low = glm::min(piece->low, p);
            piece->high = glm::max(piece->high, p);
        }
        pieces.push_back(std::move(piece));
    }
}

void MeshChunks::draw(const Mesh& source, const mat4& model) {
    if (cutFrom != &source || cutRevision != source.revision()) cut(source);
    drawn = 0;
    for (auto& piece : pieces) {
        if (outsideView(piece->renderer.viewProjection() * model, piece->low, piece->high)) continue;
        // Set on every draw because a new material does not move the source's revision, so no cut
        // would pick it up.
        piece->mesh.setMaterialObject(source.material.instance);
        piece->renderer.draw(piece->mesh, model);
        ++drawn;
    }
}
