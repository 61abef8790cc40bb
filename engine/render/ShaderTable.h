#pragma once
#include "Shader.h"

// The process-wide table of shaders by name key. A name with the extension "dsh" is
// a shader file, any other name the stem of a ".vert"/".frag" pair. Entries, failed
// ones included, stay for the whole run, and references to them stay valid.
Shader& getShader(const char* name);

// Builds the two shaders held in the program: 0 draws magenta (missing materials),
// 1 draws its texture unlit. False, after a critical error, when either fails.
bool loadDefaultShaders();
Shader& defaultShader(int index);
