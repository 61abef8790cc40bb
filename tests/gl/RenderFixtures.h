#pragma once
// Small pieces shared by the rendering GL tests.
#include "render/Mesh.h"
#include "render/MeshRenderer.h"
#include "render/ShaderTable.h"
#include "support/GlTestContext.h"
#include "support/TempFiles.h"
#include <gtest/gtest.h>
#include <cctype>
#include <string>

namespace fixtures {

using Rgba = GlTestContext::Rgba;

// A quad over the rectangle (x0, y0)-(x1, y1) at depth z, uv 0..uvMax, two triangles
// (0, 1, 2) below the diagonal and (0, 2, 3) above it.
inline Mesh quad(float x0 = -1, float y0 = -1, float x1 = 1, float y1 = 1, float z = 0, float uvMax = 1) {
    Mesh mesh;
    mesh.setPositions({{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}});
    mesh.setTexCoords({{0, 0}, {uvMax, 0}, {uvMax, uvMax}, {0, uvMax}});
    mesh.setIndices({0, 1, 2, 0, 2, 3});
    return mesh;
}

// A pass that places positions with MVP and writes `fragmentBody` (GLSL statements
// assigning `color`; COLOR is declared).
inline std::string pass(const std::string& fragmentBody, const std::string& attributes = "") {
    return "<pass " + attributes +
           "><vert>layout(location = 0) in vec3 p; uniform mat4 MVP; void main() { gl_Position = MVP * vec4(p, "
           "1.0); }</vert><frag>uniform vec3 COLOR; out vec4 color; void main() { " +
           fragmentBody + " }</frag></pass>";
}

// Writes a shader file into the temp folder and loads it through the shader table.
inline Shader& shaderFile(const std::string& name, const std::string& text) {
    std::string path = tempPath(name);
    EXPECT_TRUE(writeTextFile(path, text));
    return getShader(path.c_str());
}

// A material outside the cache whose shader is the given file text.
inline Material material(const std::string& name, const std::string& text) {
    Material made;
    shaderFile(name, text);
    made.setShader(tempPath(name).c_str());
    return made;
}

inline void expectNear(Rgba actual, Rgba expected, int tolerance = 2) {
    auto near = [&](uint8_t a, uint8_t e) { return std::abs(int(a) - int(e)) <= tolerance; };
    EXPECT_TRUE(near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
                near(actual.a, expected.a))
        << "got " << actual << ", expected " << expected;
}

// A test parameter's name for gtest: letters, digits and underscores only.
inline std::string paramName(std::string text) {
    for (char& ch : text)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return text;
}

// Every GL test starts with a cleared target, or skips when there is no GL.
class GlTest : public ::testing::Test {
protected:
    void SetUp() override {
        gl = GlTestContext::get();
        ASSERT_NE(gl, nullptr) << "no OpenGL 3.3 core context";
        gl->beginFrame();
    }
    GlTestContext* gl = nullptr;
    MeshRenderer renderer;
};

}  // namespace fixtures
