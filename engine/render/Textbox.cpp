/*
 * Keeps a text and its style together with the mesh made from them, and rebuilds that mesh only
 * when needed. Setters that alter the layout mark the box dirty, and the next draw, or the next
 * question about its character count or size, lays it out again. The font handle goes back to the
 * font cache when another font is set or the box is destroyed.
 */
#include "Textbox.h"
#include "Transform.h"
#include "core/Log.h"
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

namespace {
constexpr int16_t kInterfaceLayer = 100;
char defaultFontName[128] = "fonts/pixel";
uint8_t defaultSize = 16;
} // namespace

Textbox::Textbox() { layer = kInterfaceLayer; }

Textbox::~Textbox() { fontCache().release(font); }

// The name is copied and cut to 127 characters. It is read when a box without a font is added, so
// boxes that already have one keep it.
void Textbox::setDefaultFont(const char* name) {
    std::snprintf(defaultFontName, sizeof defaultFontName, "%s", name ? name : "");
}

const char* Textbox::defaultFont() { return defaultFontName; }

void Textbox::setDefaultTextSize(uint8_t size) { defaultSize = size; }

uint8_t Textbox::defaultTextSize() { return defaultSize; }

void Textbox::setFont(const char* name) {
    fontCache().release(font);
    font = getFont(name);
    if (!font.valid()) {
        logMessage("Couldn't set font on textbox: %s\n", name ? name : "");
        mesh.setMaterial({});
        dirty = 1;
        return;
    }
    const MaterialHandle& page = font.instance->material;
    const Shader* shader = page.valid() ? page.instance->shader : nullptr;
    // A shader without passes has no location to look up.
    wavinessLocation = shader && shader->passCount() ? shader->uniformLocation("WAVINESS") : -1;
    mesh.setMaterial(findMaterial(page));
    dirty = 1;
}

void Textbox::setText(const char* newText) {
    // Comparing after the cut means that two texts that differ only past character 255 count as
    // equal. A null text becomes the empty one.
    char next[kTextBytes] = {};
    if (newText) std::snprintf(next, sizeof next, "%s", newText);
    if (std::strcmp(next, chars) == 0) return;
    std::memcpy(chars, next, sizeof chars);
    dirty = 1;
}

void Textbox::setTextf(const char* format, ...) {
    // Formatting into a local buffer lets the box's own text() be one of the arguments, since
    // chars is not written until setText.
    char formatted[kTextBytes];
    va_list args;
    va_start(args, format);
    std::vsnprintf(formatted, sizeof formatted, format, args);
    va_end(args);
    setText(formatted);
}

void Textbox::setPivot(vec2 p) { change(pivot, p); }
void Textbox::setTextSize(uint8_t size) { change(textSize, size); }
void Textbox::setWrapWidth(float w) { change(wrapWidth, w); }
void Textbox::setColour(vec3 c) { change(colour, c); }
// Sent to the shader at each draw and not part of the mesh, so no new layout is needed.
void Textbox::setWaviness(float value) { waviness = value; }

// charCount() lays a changed text out first, so the limit is that of the new text: 9 on "Hello"
// becomes 5.
void Textbox::setVisibleCount(uint16_t n) { change(visibleCount, std::min(n, charCount())); }
void Textbox::setShownCount(uint16_t n) { change(shownCount, n); }

uint16_t Textbox::charCount() {
    if (dirty) layout();
    return laidOutChars;
}

vec2 Textbox::blockSize() {
    if (dirty) layout();
    return {width, height};
}

void Textbox::onAdded() {
    if (!font.valid()) setFont(defaultFontName);
    // Without a size the text would be laid out zero units high.
    if (textSize == 0) setTextSize(defaultSize);
    renderer.setProjection(MeshRenderer::kInterface);
    dirty = 1;
}

// Six indices per character make the cut exact: a shown count of 4 keeps 24 indices. kAllShown is
// far above the 255 characters a layout can hold, so it cuts nothing.
void Textbox::layout() {
    dirty = 0;
    TextLayout result;
    result.run(font.instance, chars, {textSize, wrapWidth, pivot, colour, visibleCount});
    width = result.width;
    height = result.height;
    laidOutChars = result.charCount;
    // Quads past the shown count stay laid out, so the text keeps its shape; they are only left undrawn.
    if (shownCount < result.charCount) result.indices.resize(size_t(shownCount) * 6);
    mesh.clear();
    mesh.setPositions(result.positions);
    mesh.setTexCoords(result.texCoords);
    mesh.setExtra(result.extra);
    mesh.setIndices(result.indices);
}

void Textbox::render() {
    if (dirty) layout();
    // No indices would draw the bare vertex list: a shown count of 0 draws nothing.
    if (!font.valid() || !chars[0] || mesh.vertexCount() < 4 || mesh.indexCount() == 0) return;
    mat4 model = Transform{position, scale, rotation}.matrix();
    // Negating x and y together is a half turn about z, so the triangles keep their winding, which
    // flipping y alone would reverse.
    if (renderer.projection == MeshRenderer::kWorld) model = model * glm::scale(mat4(1.0f), vec3(-1.0f, -1.0f, 1.0f));
    const MaterialHandle& page = font.instance->material;
    const GLuint program = page.valid() && page.instance->shader ? page.instance->shader->program(0) : 0;
    const bool wavy = wavinessLocation != -1 && program != 0;
    if (wavy) {
        glUseProgram(program);
        glUniform1f(wavinessLocation, waviness);
    }
    renderer.draw(mesh, model);
    // A uniform keeps its value in the program, so without this reset whatever draws next with the
    // same shader would wave too. The program is bound again because the draw may have bound
    // another.
    if (wavy) {
        glUseProgram(program);
        glUniform1f(wavinessLocation, 0.0f);
    }
}
