/*
 * Draws lit, textured triangles into a rectangle of a larger image. draw() makes one pass over the
 * vertices to find their bounds in view space, and a second that scales and centres them into the
 * rectangle and passes the faces to triangle(), which tests depth and writes pixels. The depth
 * buffer is filled once by the constructor and not cleared by draw(), so repeated draws on one
 * renderer are tested against each other.
 */
#include "SoftRenderer.h"
#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

SoftRenderer::SoftRenderer(Image& t, int x, int y, int width, int height)
    : target(t), x0(x), y0(y), w(width), h(height), depth(size_t(width) * height, 1e9f) {}

void SoftRenderer::draw(const std::vector<SoftMesh>& meshes, float yaw, float pitch) {
    glm::mat4 view = glm::rotate(glm::mat4(1.0f), glm::radians(pitch), glm::vec3(1, 0, 0)) *
                     glm::rotate(glm::mat4(1.0f), glm::radians(-yaw), glm::vec3(0, 1, 0));
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const SoftMesh& m : meshes)
        for (const glm::vec3& p : m.positions) {
            glm::vec3 v = glm::vec3(view * m.model * glm::vec4(p, 1.0f));
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
    // No vertex was seen, so the bounds are still inverted and there is nothing to fit.
    if (lo.x > hi.x)
        return;
    float span = std::max(hi.x - lo.x, hi.y - lo.y);
    // Leaves a tenth of the shorter side free; the lower limit on span avoids dividing by zero for
    // a model without extent.
    float fit = 0.9f * std::min(w, h) / std::max(span, 1e-3f);
    glm::vec3 centre = (lo + hi) * 0.5f;
    glm::vec3 lightDir = glm::normalize(glm::vec3(0.4f, 0.8f, 0.5f));
    for (const SoftMesh& m : meshes) {
        glm::mat3 normalMatrix = glm::mat3(glm::transpose(glm::inverse(m.model)));
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            glm::vec3 s[3];
            glm::vec2 uv[3];
            glm::vec3 n(0.0f);
            for (int k = 0; k < 3; ++k) {
                uint32_t idx = m.indices[i + k];
                if (idx >= m.positions.size())
                    return;
                glm::vec3 v = glm::vec3(view * m.model * glm::vec4(m.positions[idx], 1.0f)) - centre;
                // Image rows grow downwards, hence the flipped y; z is negated so that a smaller
                // value is nearer, as the depth test expects.
                s[k] = glm::vec3(w * 0.5f + v.x * fit, h * 0.5f - v.y * fit, -v.z);
                uv[k] = idx < m.uvs.size() ? m.uvs[idx] : glm::vec2(0.0f);
                if (idx < m.normals.size())
                    n += m.normals[idx];
            }
            n = glm::normalize(normalMatrix * n);
            float light = 0.45f + 0.6f * std::max(0.0f, glm::dot(n, lightDir));
            triangle(s, uv, light, m.texture);
        }
    }
}

void SoftRenderer::triangle(const glm::vec3 s[3], const glm::vec2 uv[3], float light, const Image* texture) {
    // Signed: dividing by it makes the weights inside a triangle positive for either winding, so
    // back faces are drawn too.
    float area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[2].x - s[0].x) * (s[1].y - s[0].y);
    if (std::fabs(area) < 1e-6f)
        return;
    int minX = std::max(0, int(std::floor(std::min({s[0].x, s[1].x, s[2].x}))));
    int maxX = std::min(w - 1, int(std::ceil(std::max({s[0].x, s[1].x, s[2].x}))));
    int minY = std::max(0, int(std::floor(std::min({s[0].y, s[1].y, s[2].y}))));
    int maxY = std::min(h - 1, int(std::ceil(std::max({s[0].y, s[1].y, s[2].y}))));
    for (int y = minY; y <= maxY; ++y)
        for (int x = minX; x <= maxX; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float b0 = ((s[1].x - px) * (s[2].y - py) - (s[2].x - px) * (s[1].y - py)) / area;
            float b1 = ((s[2].x - px) * (s[0].y - py) - (s[0].x - px) * (s[2].y - py)) / area;
            float b2 = 1.0f - b0 - b1;
            if (b0 < 0 || b1 < 0 || b2 < 0)
                continue;
            float z = b0 * s[0].z + b1 * s[1].z + b2 * s[2].z;
            float& d = depth[size_t(y) * w + x];
            if (z >= d)
                continue;
            Rgba c{200, 200, 200, 255};
            if (texture) {
                glm::vec2 t = uv[0] * b0 + uv[1] * b1 + uv[2] * b2;
                int tx = int(std::floor(t.x * texture->width())), ty = int(std::floor(t.y * texture->height()));
                c = texture->get(tx, ty);
            }
            // Comes before the depth write, so that see-through texels leave the pixel open to
            // faces behind them.
            if (c.a < 100)
                continue;
            d = z;
            c.a = 255;
            target.set(x0 + x, y0 + y, shade(c, light));
        }
}
