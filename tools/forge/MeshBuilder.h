#pragma once
// Builds flat-shaded, low-poly geometry in engine axes (y up, the front facing +z):
// every face gets its own vertices and its face normal, so the facets read clearly.
// Each vertex is bound rigidly to one joint.
#include "Atlas.h"
#include <array>
#include <glm/glm.hpp>
#include <vector>

struct ForgeVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    uint8_t joint = 0;
};

class MeshBuilder {
public:
    // Faces added from now on go to `joint`.
    void setJoint(int joint) { joint_ = uint8_t(joint); }
    // Faces map the whole face onto `rect` (atlas slots, pictures).
    void setPaint(UvRect rect);
    // Faces are textured by planar projection, repeating every `units` (tiling textures).
    void setTiled(float units);
    // Geometry added from now on is transformed by the current matrix times `m`.
    void push(const glm::mat4& m);
    void pop();

    // A convex planar polygon, corners counter-clockwise seen from outside.
    void polygon(const std::vector<glm::vec3>& corners);
    void quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) { polygon({a, b, c, d}); }
    void box(glm::vec3 min, glm::vec3 max);
    // Per-face paints in the order +x, −x, +y, −y, +z, −z.
    void box(glm::vec3 min, glm::vec3 max, const std::array<UvRect, 6>& faces);
    // A box narrowing from `bottomHalf` (x, z) at y0 to `topHalf` at y1, the top shifted by `shift`.
    void taper(glm::vec3 base, glm::vec2 bottomHalf, glm::vec2 topHalf, float height, glm::vec2 shift = glm::vec2(0.0f));
    // An n-sided prism, cone or frustum standing on `base` (radius 0 for a point).
    void prism(glm::vec3 base, float bottomRadius, float topRadius, float height, int sides, float turn = 0.0f,
               bool caps = true);
    // A faceted ellipsoid of rings × segments, lumps displace the corners by up to `rough`.
    void ball(glm::vec3 centre, glm::vec3 radii, int rings, int segments, float rough = 0.0f, unsigned seed = 0);
    // A flat shape extruded along z by `depth`, from a convex or star-shaped outline in x-y.
    void extrude(const std::vector<glm::vec2>& outline, float depth, UvRect faces, UvRect sides);

    const std::vector<ForgeVertex>& vertices() const { return vertices_; }
    const std::vector<glm::uvec3>& triangles() const { return triangles_; }
    glm::vec3 boundsMin() const;
    glm::vec3 boundsMax() const;

private:
    glm::vec2 uvFor(glm::vec3 p, glm::vec3 uAxis, glm::vec3 vAxis, glm::vec2 lo, glm::vec2 hi) const;

    std::vector<ForgeVertex> vertices_;
    std::vector<glm::uvec3> triangles_;
    std::vector<glm::mat4> stack_{glm::mat4(1.0f)};
    UvRect paint_{};
    float tile_ = 0.0f;
    uint8_t joint_ = 0;
};
