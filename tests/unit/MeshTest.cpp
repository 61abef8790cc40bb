/*
 * Checks how Mesh fills and bounds its vertex and index arrays: fan triangles, default normals,
 * writes at an offset, resizing and the element limit. Each test builds its own Mesh and reads the
 * public vectors directly, so no test depends on another.
 */
#include "render/Mesh.h"
#include <gtest/gtest.h>

namespace {
// Five corners, not four, so one outline makes a fan of three triangles, or nine indices. The
// height y tells two polygons apart.
std::vector<vec3> square(float y = 0.0f) {
    return {{0, y, 0}, {1, y, 0}, {1, y, 1}, {0, y, 1}, {0.5f, y, 1.5f}};
}
}  // namespace

TEST(Mesh, AddPolygonAppendsFanIndicesFromTheCurrentBase) {
    Mesh mesh;
    mesh.addPolygon(square(), {}, {});
    mesh.addPolygon(square(1), {}, {});
    ASSERT_EQ(mesh.indices.size(), 18u);
    EXPECT_EQ(mesh.positions.size(), 10u);
    EXPECT_EQ(mesh.texCoords.size(), 10u);
    EXPECT_EQ(mesh.normals.size(), 10u);
    const std::vector<uint32_t> first = {0, 1, 2, 0, 2, 3, 0, 3, 4};
    // The first polygon left five vertices, so each index of the second is five higher.
    const std::vector<uint32_t> second = {5, 6, 7, 5, 7, 8, 5, 8, 9};
    EXPECT_EQ(std::vector<uint32_t>(mesh.indices.begin(), mesh.indices.begin() + 9), first);
    EXPECT_EQ(std::vector<uint32_t>(mesh.indices.begin() + 9, mesh.indices.end()), second);
    EXPECT_EQ(mesh.positions[7], vec3(1, 1, 1));
    // Missing normals were zero and became straight up.
    EXPECT_EQ(mesh.normals[3], vec3(0, 1, 0));
}

TEST(Mesh, ZeroNormalsBecomeUpAndOthersStay) {
    Mesh mesh;
    const vec3 normals[] = {{0, 0, 0}, {1, 0, 0}, {0, 0, -1}};
    mesh.setNormals(normals, 3);
    EXPECT_EQ(mesh.normals, (std::vector<vec3>{{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}));
}

TEST(Mesh, ArraysAreClampedTo65535Elements) {
    Mesh mesh;
    std::vector<vec3> many(70000, vec3(2.0f));
    mesh.setPositions(many.data(), many.size());
    EXPECT_EQ(mesh.positions.size(), Mesh::kMaxElements);
    // Appending to a full array changes nothing.
    mesh.setPositions(many.data(), 10);
    EXPECT_EQ(mesh.positions.size(), Mesh::kMaxElements);
    // Writing from inside keeps exactly the limit.
    mesh.setPositions(many.data(), 100, 65500);
    // The write would end at 65600, past the limit, so its tail is cut.
    EXPECT_EQ(mesh.positions.size(), Mesh::kMaxElements);
    std::vector<uint32_t> indices(66000, 1);
    mesh.setIndices(indices);
    EXPECT_EQ(mesh.indices.size(), Mesh::kMaxElements);
    mesh.resize(100000);
    EXPECT_EQ(mesh.positions.size(), Mesh::kMaxElements);
}

TEST(Mesh, SetAtAnOffsetResizesToTheEndOfTheWrite) {
    Mesh mesh;
    const vec2 uv[] = {{1, 1}, {2, 2}};
    mesh.setTexCoords(uv, 2, 3);
    // Offset 3 plus two values makes five elements; the gap before the write is filled with zeros.
    EXPECT_EQ(mesh.texCoords, (std::vector<vec2>{{0, 0}, {0, 0}, {0, 0}, {1, 1}, {2, 2}}));
    // A write also shrinks the array: offset 0 plus one value leaves one element.
    mesh.setTexCoords(uv, 1, 0);
    EXPECT_EQ(mesh.texCoords, (std::vector<vec2>{{1, 1}}));
}

TEST(Mesh, ResizeResetsVerticesOnlyWhenTheCountChanges) {
    Mesh mesh;
    mesh.addPolygon(square(3), {}, {{1, 0, 0}});
    mesh.resize(5);
    EXPECT_EQ(mesh.positions[0], vec3(0, 3, 0));
    // A new count clears what was there instead of cutting off the tail.
    mesh.resize(4);
    EXPECT_EQ(mesh.positions, std::vector<vec3>(4, vec3(0)));
    EXPECT_EQ(mesh.normals, std::vector<vec3>(4, vec3(0, 1, 0)));
    EXPECT_EQ(mesh.texCoords, std::vector<vec2>(4, vec2(0)));
}

TEST(Mesh, APolygonThatDoesNotFitIsDroppedWhole) {
    Mesh mesh;
    // Room for two more vertices, while the polygon needs five.
    mesh.resize(Mesh::kMaxElements - 2);
    mesh.addPolygon(square(), {}, {});
    EXPECT_EQ(mesh.positions.size(), Mesh::kMaxElements - 2);
    EXPECT_TRUE(mesh.indices.empty());
}
