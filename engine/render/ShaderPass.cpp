/*
 * Links a pass and then looks up its standard uniforms, which have locations only after a
 * successful link; one the program does not use gets -1.
 */
#include "ShaderPass.h"
#include "ShaderCompiler.h"

bool ShaderPass::link() {
    program = linkProgram(vertexShader, fragmentShader);
    if (!program) return false;
    locSampler = glGetUniformLocation(program, "SAMPLER");
    locMvp = glGetUniformLocation(program, "MVP");
    locScreen = glGetUniformLocation(program, "MSCREEN");
    locTime = glGetUniformLocation(program, "TIME");
    locColor = glGetUniformLocation(program, "COLOR");
    locResolution = glGetUniformLocation(program, "RESOLUTION");
    return true;
}
