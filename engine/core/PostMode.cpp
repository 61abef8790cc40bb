#include "PostMode.h"

void PostMode::lookUpUniforms() {
    if (!program) return;
    locSampler = glGetUniformLocation(program, "SAMPLER");
    locSamplerUi = glGetUniformLocation(program, "SAMPLER_UI");
    locDepth = glGetUniformLocation(program, "DEPTH");
    locResolution = glGetUniformLocation(program, "RESOLUTION");
    locWindow = glGetUniformLocation(program, "WINDOW");
    locMode = glGetUniformLocation(program, "MODE");
    locTime = glGetUniformLocation(program, "TIME");
    locFadeAmount = glGetUniformLocation(program, "FADE_AMOUNT");
    locFadeAngle = glGetUniformLocation(program, "FADE_ANGLE");
    locBrightness = glGetUniformLocation(program, "BRIGHTNESS");
    locContrast = glGetUniformLocation(program, "CONTRAST");
    locSaturation = glGetUniformLocation(program, "SATURATION");
}
