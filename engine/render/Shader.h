#pragma once
#include "ShaderPass.h"
#include <string>
#include <vector>

// An ordered list of passes; a mesh is drawn once per pass.
class Shader {
public:
    static constexpr int kMaxPasses = 255;

    // Passes are addressed by an 8-bit index against the count modulo 256.
    ShaderPass* pass(uint8_t index);
    const ShaderPass* pass(uint8_t index) const;
    GLuint program(uint8_t index) const;
    // Location of any uniform in the program of pass 0; 0 without passes.
    GLint uniformLocation(const char* name) const;
    void clear() { passes.clear(); }
    ShaderPass& addPass();
    uint8_t passCount() const { return uint8_t(passes.size()); }

    // The XML form: several passes with inline sources. Failures leave the passes read
    // so far, unlinked.
    void loadFile(const char* path);
    // "<name>.vert" and "<name>.frag" as one pass; false when a file is missing or
    // does not compile.
    bool loadPair(const char* name);

    std::vector<ShaderPass> passes;
};
