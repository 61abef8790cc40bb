// The post-processing modes of the graphics context and the pass that composes the
// world, interface and depth images into the window.
#include "FrameClock.h"
#include "Files.h"
#include "GraphicsContext.h"
#include "PostModeFile.h"
#include "render/ShaderTable.h"

namespace {
constexpr const char* kPostFile = "post.xml";

// Makes the program in use read the texture through this unit. The same number picks GL_TEXTURE0 +
// unit and is written to the sampler uniform, so glUseProgram has to come first; the unit stays
// active afterwards.
void bindTexture(GLenum unit, GLuint texture, GLint location) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(location, GLint(unit));
}
}  // namespace

bool GraphicsContext::loadPostModes() {
    tinyxml2::XMLDocument document;
    loadXml(kPostFile, document);
    if (readPostModes(document, modes, [](const char* name) { return getShader(name).program(0); }))
        return true;
    PostMode fallback;
    fallback.name = "Default";
    fallback.program = defaultShader(1).program(0);
    fallback.lookUpUniforms();
    // Replaces whatever readPostModes left in the list, so that index 0 names a mode even after a
    // failed read.
    modes.assign(1, fallback);
    return false;
}

// Null when modeIndex lies past the list. The pointer goes into modes, so loadPostModes makes it
// stale.
const PostMode* GraphicsContext::currentMode() const {
    return modeIndex < modes.size() ? &modes[modeIndex] : nullptr;
}

bool GraphicsContext::isModeSelectable(uint16_t index) const { return index < modes.size() && modes[index].selectable; }

bool GraphicsContext::isOrthoMode(uint16_t index) const {
    return index != 0 && index < modes.size() && modes[index].ortho;
}

bool GraphicsContext::modeHasOwnSize() const {
    const PostMode* mode = currentMode();
    return mode && modeIndex != 0 && mode->width != 0;
}

// A mode needs both sides to have a size of its own: 640 x 0 gives the window size.
vec2 GraphicsContext::postResolution(const PostMode& mode) const {
    if (mode.width && mode.height) return vec2(mode.width, mode.height);
    return vec2(windowWidth, windowHeight);
}

void GraphicsContext::setFade(float angle, float amount) {
    fadeAngle = angle;
    fadeAmount = amount;
}

void GraphicsContext::setGrade(float first, float contrastValue, float saturationValue) {
    gradeFirst = first;
    contrast = contrastValue;
    saturation = saturationValue;
}

// Uniforms stay with their program, so these values hold until set again; drawPostPass does not
// send them and relies on this call after the mode or window changes.
void GraphicsContext::setPostValues() {
    const PostMode* mode = currentMode();
    if (!mode || !mode->program) return;
    glUseProgram(mode->program);
    glUniform2f(mode->locWindow, float(windowWidth), float(windowHeight));
    glUniform1i(mode->locMode, modeValue);
    vec2 resolution = postResolution(*mode);
    glUniform2f(mode->locResolution, resolution.x, resolution.y);
}

void GraphicsContext::drawPostPass() {
    const PostMode* mode = currentMode();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, GLsizei(windowWidth), GLsizei(windowHeight));
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // A mode whose program failed leaves the window black rather than asking GL to draw
    // without one.
    if (!mode || !mode->program) return;
    glUseProgram(mode->program);
    glDisable(GL_DEPTH_TEST);
    bindTexture(0, worldColour, mode->locSampler);
    bindTexture(2, interfaceColour, mode->locSamplerUi);
    bindTexture(1, depthTexture, mode->locDepth);
    // Unit 0 is active again, so later texture binds that name no unit do not replace the depth
    // image on unit 1.
    glActiveTexture(GL_TEXTURE0);
    glUniform1f(mode->locTime, float(FrameClock::programTicks()) * 0.001f);
    glUniform1f(mode->locFadeAmount, fadeAmount);
    glUniform1f(mode->locFadeAngle, fadeAngle);
    glUniform1f(mode->locBrightness, gradeFirst);
    glUniform1f(mode->locContrast, contrast);
    glUniform1f(mode->locSaturation, saturation);

    float sx = 1.0f, sy = 1.0f;
    // Unless the mode's size is exactly that of the render images, the quad shrinks on one axis to
    // keep their proportions. A 640 x 480 image in a 1920 x 1080 window has ra 1.333 and wa 1.778,
    // so sx is 0.75 and black bars stay left and right.
    if (mode->width != renderWidth || mode->height != renderHeight) {
        float ra = float(renderWidth) / float(renderHeight), wa = float(windowWidth) / float(windowHeight);
        if (ra < wa)
            sx = ra / wa;
        else
            sy = wa / ra;
    }
    const GLfloat positions[18] = {-sx, -sy, 0, sx, -sy, 0, -sx, sy, 0, -sx, sy, 0, sx, -sy, 0, sx, sy, 0};
    glBindBuffer(GL_ARRAY_BUFFER, quadPositions);
    glBufferData(GL_ARRAY_BUFFER, sizeof positions, positions, GL_STATIC_DRAW);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    // Only the positions are sent again; the texture coordinates already in quadUVs must follow
    // the same order of six vertices.
    glBindBuffer(GL_ARRAY_BUFFER, quadUVs);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glDisableVertexAttribArray(0);
    glDisableVertexAttribArray(1);
    glEnable(GL_DEPTH_TEST);
}
