#pragma once
#include "MathTypes.h"
#include "Mesh.h"
#include "MeshRenderer.h"
#include <memory>
#include <vector>

// A large mesh drawn in square pieces over the ground (x, z), each skipped when its box
// lies wholly outside the view. The pieces are cut again when the mesh's revision moves
// and draw with the mesh's current material.
class MeshChunks {
public:
    // Chunks are `side` wide from `origin` on both axes. A triangle goes to the chunk of
    // its centre; edges on the mesh's cell edges keep the cells' drawing order.
    void setGrid(float chunkSide, float chunkOrigin);

    void draw(const Mesh& source, const mat4& model);
    // Pieces of the last cut, and how many the last draw did not skip.
    size_t pieceCount() const { return pieces.size(); }
    size_t drawnCount() const { return drawn; }

private:
    struct Piece {
        Mesh mesh;
        MeshRenderer renderer;
        vec3 low{0.0f}, high{0.0f};
    };
    void cut(const Mesh& source);

    float side = 16.0f;
    float origin = 0.0f;
    const Mesh* cutFrom = nullptr;
    uint64_t cutRevision = 0;
    std::vector<std::unique_ptr<Piece>> pieces;
    size_t drawn = 0;
};
