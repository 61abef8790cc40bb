/*
 * Fills a mode's uniform locations from one table that pairs each shader name with the field that
 * receives it.
 */
#include "PostMode.h"

namespace {
struct UniformName {
    const char* name;
    GLint PostMode::*location;
};

const UniformName kUniforms[] = {
    {"SAMPLER", &PostMode::locSampler},       {"SAMPLER_UI", &PostMode::locSamplerUi},
    {"DEPTH", &PostMode::locDepth},           {"RESOLUTION", &PostMode::locResolution},
    {"WINDOW", &PostMode::locWindow},         {"MODE", &PostMode::locMode},
    {"TIME", &PostMode::locTime},             {"FADE_AMOUNT", &PostMode::locFadeAmount},
    {"FADE_ANGLE", &PostMode::locFadeAngle},  {"BRIGHTNESS", &PostMode::locBrightness},
    {"CONTRAST", &PostMode::locContrast},     {"SATURATION", &PostMode::locSaturation},
};
}  // namespace

void PostMode::lookUpUniforms() {
    // Without a program the locations stay at -1, the value GL also returns for a uniform the
    // program does not use and ignores when setting one.
    if (!program) return;
    for (const UniformName& u : kUniforms) this->*u.location = glGetUniformLocation(program, u.name);
}
