/*
 * Turns boxes, prisms, balls and extruded outlines into triangles. Every shape breaks down into
 * calls of polygon, the one place that transforms corners, computes the normal and appends to
 * vertices_ and triangles_. The matrix on top of the stack, the paint or tile size and the joint
 * are read at that moment, so they must be set before a shape is added. Shapes with several paints
 * swap paint_ while they work and put the old one back.
 */
#include "MeshBuilder.h"
#include "Noise.h"
#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

// Clearing tile_ matters, because uvFor looks at it first and would ignore the rect.
void MeshBuilder::setPaint(UvRect rect) {
    paint_ = rect;
    tile_ = 0.0f;
}

void MeshBuilder::setTiled(float units) {
    tile_ = units;
}

// The new matrix multiplies on the right, so it acts on the corners before those pushed earlier.
void MeshBuilder::push(const glm::mat4& m) {
    stack_.push_back(stack_.back() * m);
}

// The bottom identity matrix stays put, so stack_.back() is valid even after a surplus pop.
void MeshBuilder::pop() {
    if (stack_.size() > 1)
        stack_.pop_back();
}

glm::vec2 MeshBuilder::uvFor(glm::vec3 p, glm::vec3 uAxis, glm::vec3 vAxis, glm::vec2 lo, glm::vec2 hi) const {
    glm::vec2 flat(glm::dot(p, uAxis), glm::dot(p, vAxis));
    // Tiling uses absolute positions, so neighbouring faces in one plane continue the pattern:
    // with tile_ at 0.5, a point at 1.5 gets coordinate 3. The face's own box in lo and hi plays
    // no part.
    if (tile_ > 0.0f)
        return flat / tile_;
    glm::vec2 span = glm::max(hi - lo, glm::vec2(1e-5f));
    glm::vec2 f = (flat - lo) / span;
    return paint_.min + f * (paint_.max - paint_.min);
}

void MeshBuilder::polygon(const std::vector<glm::vec3>& corners) {
    if (corners.size() < 3)
        return;
    std::vector<glm::vec3> pts;
    for (const glm::vec3& c : corners)
        pts.push_back(glm::vec3(stack_.back() * glm::vec4(c, 1.0f)));
    glm::vec3 n(0.0f);  // Newell's normal copes with slightly bent polygons
    for (size_t i = 0; i < pts.size(); ++i) {
        const glm::vec3& a = pts[i];
        const glm::vec3& b = pts[(i + 1) % pts.size()];
        n += glm::vec3((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
    }
    // A face with almost no area has no usable normal and adds nothing, so callers can't count on
    // new vertices.
    if (glm::dot(n, n) < 1e-12f)
        return;
    n = glm::normalize(n);
    // Texture axes: upright faces keep the picture upright; flat ones put +z at the bottom.
    glm::vec3 uAxis, vAxis;
    // The cross product with y shrinks to nothing as a face turns flat, so beyond roughly 45
    // degrees fixed axes take over. On upright faces v grows downwards, as in an image: a face
    // towards +z gets u along +x and v along -y.
    if (std::fabs(n.y) < 0.7f) {
        uAxis = glm::normalize(glm::cross(glm::vec3(0, 1, 0), n));
        vAxis = -glm::normalize(glm::cross(n, uAxis));
    } else {
        uAxis = glm::vec3(n.y > 0 ? 1 : -1, 0, 0) * (n.y > 0 ? 1.0f : 1.0f);
        vAxis = glm::vec3(0, 0, n.y > 0 ? 1 : -1);
    }
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const glm::vec3& p : pts) {
        glm::vec2 f(glm::dot(p, uAxis), glm::dot(p, vAxis));
        lo = glm::min(lo, f);
        hi = glm::max(hi, f);
    }
    uint32_t first = uint32_t(vertices_.size());
    for (const glm::vec3& p : pts)
        vertices_.push_back(ForgeVertex{p, n, uvFor(p, uAxis, vAxis, lo, hi), joint_});
    // The fan from the first corner is why polygons must be convex. With first = 8, four corners
    // give (8, 9, 10) and (8, 10, 11).
    for (uint32_t i = 1; i + 1 < pts.size(); ++i)
        triangles_.push_back(glm::uvec3(first, first + i, first + i + 1));
}

void MeshBuilder::box(glm::vec3 a, glm::vec3 b) {
    box(a, b, {paint_, paint_, paint_, paint_, paint_, paint_});
}

void MeshBuilder::box(glm::vec3 a, glm::vec3 b, const std::array<UvRect, 6>& faces) {
    // paint_ is assigned directly because setPaint would also end tiling. While tiling is on, the
    // per-face rects are ignored.
    UvRect saved = paint_;
    float savedTile = tile_;
    auto face = [&](int i, glm::vec3 p, glm::vec3 q, glm::vec3 r, glm::vec3 s) {
        if (savedTile <= 0.0f)
            paint_ = faces[i];
        quad(p, q, r, s);
    };
    // a must be the lower corner on each axis; swapping one axis would mirror the box and turn its
    // faces inwards.
    face(0, {b.x, a.y, b.z}, {b.x, a.y, a.z}, {b.x, b.y, a.z}, {b.x, b.y, b.z});
    face(1, {a.x, a.y, a.z}, {a.x, a.y, b.z}, {a.x, b.y, b.z}, {a.x, b.y, a.z});
    face(2, {a.x, b.y, b.z}, {b.x, b.y, b.z}, {b.x, b.y, a.z}, {a.x, b.y, a.z});
    face(3, {a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, a.y, b.z}, {a.x, a.y, b.z});
    face(4, {a.x, a.y, b.z}, {b.x, a.y, b.z}, {b.x, b.y, b.z}, {a.x, b.y, b.z});
    face(5, {b.x, a.y, a.z}, {a.x, a.y, a.z}, {a.x, b.y, a.z}, {b.x, b.y, a.z});
    paint_ = saved;
}

void MeshBuilder::taper(glm::vec3 base, glm::vec2 bh, glm::vec2 th, float height, glm::vec2 shift) {
    glm::vec3 top = base + glm::vec3(shift.x, height, shift.y);
    glm::vec3 b[4] = {base + glm::vec3(-bh.x, 0, bh.y), base + glm::vec3(bh.x, 0, bh.y),
                      base + glm::vec3(bh.x, 0, -bh.y), base + glm::vec3(-bh.x, 0, -bh.y)};
    glm::vec3 t[4] = {top + glm::vec3(-th.x, 0, th.y), top + glm::vec3(th.x, 0, th.y),
                      top + glm::vec3(th.x, 0, -th.y), top + glm::vec3(-th.x, 0, -th.y)};
    for (int i = 0; i < 4; ++i)
        quad(b[i], b[(i + 1) % 4], t[(i + 1) % 4], t[i]);
    polygon({t[0], t[1], t[2], t[3]});
    polygon({b[3], b[2], b[1], b[0]});
}

void MeshBuilder::prism(glm::vec3 base, float r0, float r1, float height, int sides, float turn, bool caps) {
    std::vector<glm::vec3> bottom, top;
    for (int i = 0; i < sides; ++i) {
        float a = turn + glm::two_pi<float>() * i / sides;
        glm::vec3 dir(std::sin(a), 0.0f, std::cos(a));
        bottom.push_back(base + dir * r0);
        top.push_back(base + dir * r1 + glm::vec3(0, height, 0));
    }
    for (int i = 0; i < sides; ++i) {
        int j = (i + 1) % sides;
        // At a zero radius the two corners of that end coincide, so a triangle takes the place of
        // the quad.
        if (r1 <= 0.0f)
            polygon({bottom[i], bottom[j], top[i]});
        else if (r0 <= 0.0f)
            polygon({bottom[i], top[j], top[i]});
        else
            quad(bottom[i], bottom[j], top[j], top[i]);
    }
    if (!caps)
        return;
    if (r1 > 0.0f)
        polygon(top);
    if (r0 > 0.0f)
        polygon(std::vector<glm::vec3>(bottom.rbegin(), bottom.rend()));
}

void MeshBuilder::ball(glm::vec3 centre, glm::vec3 radii, int rings, int segments, float rough, unsigned seed) {
    auto corner = [&](int ring, int seg) {
        float lat = glm::pi<float>() * ring / rings - glm::half_pi<float>();
        float lon = glm::two_pi<float>() * (seg % segments) / segments;
        float bump = 1.0f;
        // The poles get no bump because each segment computes them anew, and differing bumps would
        // tear the tip apart. Elsewhere a rough of 0.15 scales the radius by 0.85 to just under
        // 1.15.
        if (rough > 0.0f && ring > 0 && ring < rings)
            bump += (hashNoise(ring, seg % segments, seed) - 0.5f) * 2.0f * rough;
        glm::vec3 d(std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon));
        return centre + d * radii * bump;
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            glm::vec3 a = corner(r, s), b = corner(r, s + 1), c = corner(r + 1, s + 1), d = corner(r + 1, s);
            if (r == 0)
                polygon({a, c, d});
            else if (r == rings - 1)
                polygon({a, b, d});
            else {
                polygon({a, b, c});
                polygon({a, c, d});
            }
        }
}

void MeshBuilder::extrude(const std::vector<glm::vec2>& outline, float depth, UvRect faces, UvRect sides) {
    float h = depth * 0.5f;
    glm::vec2 centre(0.0f);
    for (const glm::vec2& p : outline)
        centre += p;
    centre /= float(outline.size());
    UvRect saved = paint_;
    // Fans around the centre keep star-shaped outlines (hearts, puzzle knobs) correct.
    paint_ = faces;
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const glm::vec2& p : outline) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    for (int side : {1, -1}) {
        for (size_t i = 0; i < outline.size(); ++i) {
            glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
            glm::vec3 c3(centre, side * h), a3(a, side * h), b3(b, side * h);
            // Map by the whole outline's box so the picture spans the shape.
            uint32_t first = uint32_t(vertices_.size());
            if (side > 0)
                polygon({c3, a3, b3});
            else
                polygon({c3, b3, a3});
            for (uint32_t v = first; v < vertices_.size(); ++v) {
                // polygon stored transformed positions; the inverse brings them back to outline
                // coordinates, so the current matrix must be invertible. A triangle that polygon
                // dropped added no vertices, and the loop then does nothing.
                glm::vec3 local = glm::vec3(glm::inverse(stack_.back()) * glm::vec4(vertices_[v].position, 1.0f));
                float u = (local.x - lo.x) / std::max(hi.x - lo.x, 1e-5f);
                float w = 1.0f - (local.y - lo.y) / std::max(hi.y - lo.y, 1e-5f);
                // Seen from behind, x runs the other way, and flipping u keeps the picture
                // readable there. For an outline from x -0.8 to 0.8, a point at 0.4 gets u 0.75 in
                // front and 0.25 behind.
                if (side < 0)
                    u = 1.0f - u;
                vertices_[v].uv = faces.min + glm::vec2(u, w) * (faces.max - faces.min);
            }
        }
    }
    paint_ = sides;
    for (size_t i = 0; i < outline.size(); ++i) {
        glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        quad(glm::vec3(a, -h), glm::vec3(b, -h), glm::vec3(b, h), glm::vec3(a, h));
    }
    paint_ = saved;
}

glm::vec3 MeshBuilder::boundsMin() const {
    glm::vec3 m(1e9f);
    for (const ForgeVertex& v : vertices_)
        m = glm::min(m, v.position);
    // An empty mesh reports zero instead of the 1e9 start value.
    return vertices_.empty() ? glm::vec3(0.0f) : m;
}

glm::vec3 MeshBuilder::boundsMax() const {
    glm::vec3 m(-1e9f);
    for (const ForgeVertex& v : vertices_)
        m = glm::max(m, v.position);
    return vertices_.empty() ? glm::vec3(0.0f) : m;
}
