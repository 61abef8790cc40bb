#pragma once
// A small depth-buffered triangle rasteriser for the contact sheet: textured (nearest),
// flat-lit faces under an orthographic view, the way the game shows its models.
#include "Image.h"
#include <glm/glm.hpp>
#include <vector>

struct SoftMesh {
    std::vector<glm::vec3> positions;  // engine axes
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> indices;
    const Image* texture = nullptr;
    glm::mat4 model{1.0f};
};

class SoftRenderer {
public:
    SoftRenderer(Image& target, int x, int y, int width, int height);

    // View from `yaw` degrees round and `pitch` degrees above; the meshes are framed to fit.
    void draw(const std::vector<SoftMesh>& meshes, float yaw, float pitch);

private:
    void triangle(const glm::vec3 s[3], const glm::vec2 uv[3], float light, const Image* texture);

    Image& target;
    int x0, y0, w, h;
    std::vector<float> depth;
};
