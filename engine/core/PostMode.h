#pragma once
#include <cstdint>
#include <epoxy/gl.h>
#include <string>

// One post-processing mode: the program that composes the frame's world, interface and
// depth images into the window, and the locations of the values it is sent.
struct PostMode {
    std::string name;
    GLuint program = 0;
    uint16_t width = 0, height = 0;
    bool ortho = false;
    bool selectable = false;
    GLint locSampler = -1, locDepth = -1, locSamplerUi = -1;
    GLint locResolution = -1, locWindow = -1, locMode = -1, locTime = -1;
    GLint locFadeAngle = -1, locFadeAmount = -1;
    // The first grade value drives the programs' BRIGHTNESS.
    GLint locBrightness = -1;
    GLint locContrast = -1, locSaturation = -1;

    void lookUpUniforms();
};
