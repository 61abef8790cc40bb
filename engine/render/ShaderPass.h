#pragma once
#include <cstdint>
#include <epoxy/gl.h>

// The GL state a pass draws with; the values are the graphics context's depth modes.
enum RenderMode : uint8_t { kRenderNormal = 0, kRenderWireframe = 1, kRenderDepthless = 2 };

// One linked GLSL program of a shader, with the locations of the standard uniforms.
struct ShaderPass {
    GLuint program = 0;
    GLuint vertexShader = 0;
    GLuint fragmentShader = 0;
    GLint locSampler = -1;
    GLint locMvp = -1;
    GLint locTime = -1;
    GLint locColor = -1;
    GLint locScreen = -1;
    GLint locResolution = -1;
    uint8_t mode = kRenderNormal;

    // Links the two compiled shaders; on success the uniform locations are looked up.
    bool link();
};
