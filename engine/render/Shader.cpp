/*
 * Fills a shader's pass list from an XML file or a vertex and fragment pair, and answers lookups
 * by pass index. loadFile starts from an empty list, compiles pass after pass and links only once
 * all have compiled, while loadPair appends a single pass and links it at once. Both need a
 * current GL context. A pass whose program is 0 stays in the list, so code that draws must expect
 * it.
 */
#include "Shader.h"
#include "ShaderCompiler.h"
#include "core/Files.h"
#include "core/Log.h"
#include <cstdio>
#include <tinyxml2.h>

namespace {
// "#version" first, then the included file (if it has text), then the element's text.
std::string elementSource(const tinyxml2::XMLElement* element) {
    // GLSL wants the version directive before any other code, so neither the included file nor the
    // element's text may bring one of its own.
    std::string source = "#version 330 core\n";
    if (const char* include = element->Attribute("include")) {
        std::string text = readWholeFile(include);
        if (!text.empty()) source += text + "\n\n";
    }
    if (const char* text = element->GetText()) source += text;
    return source;
}

// Only the presence of an attribute counts, whatever its value, and "depthless" wins when both are
// there.
uint8_t passMode(const tinyxml2::XMLElement* element) {
    if (element->Attribute("depthless")) return kRenderDepthless;
    if (element->Attribute("wireframe")) return kRenderWireframe;
    return kRenderNormal;
}

// Compiles one file of a pair; 0 when it is empty, missing or does not compile.
GLuint compileFile(const char* name, const char* extension, GLenum type) {
    char path[128];
    snprintf(path, sizeof path - 1, "%s.%s", name, extension);
    std::string text = readWholeFile(path);
    if (text.empty()) {
        logMessage("Shader load failed: %s\n", path);
        return 0;
    }
    trace("Shader compile: %s\n", path);
    return compileShader(text.c_str(), type);
}
}  // namespace

// The pointer leads into the vector, so it holds only until passes are added or cleared.
ShaderPass* Shader::pass(uint8_t index) { return index < passCount() ? &passes[index] : nullptr; }

const ShaderPass* Shader::pass(uint8_t index) const {
    return index < passCount() ? &passes[index] : nullptr;
}

GLuint Shader::program(uint8_t index) const {
    const ShaderPass* p = pass(index);
    return p ? p->program : 0;
}

// A name the program does not use also gives -1, a location that the glUniform calls silently
// ignore.
GLint Shader::uniformLocation(const char* name) const {
    const ShaderPass* first = pass(0);
    if (!first) return 0;
    // An unlinked program has no uniforms; asking GL would only raise an error.
    return first->program ? glGetUniformLocation(first->program, name) : -1;
}

// A further addPass may move the vector's storage, so finish with one reference before adding the
// next pass.
ShaderPass& Shader::addPass() { return passes.emplace_back(); }

// On false the half-built pass remains, and the caller has to clear it, as getShader does. A
// failed link is only logged: the result is still true and the program stays 0.
bool Shader::loadPair(const char* name) {
    ShaderPass& p = addPass();
    p.vertexShader = compileFile(name, "vert", GL_VERTEX_SHADER);
    if (!p.vertexShader) {
        logMessage("Failed to load vertex shader\n");
        return false;
    }
    p.fragmentShader = compileFile(name, "frag", GL_FRAGMENT_SHADER);
    if (!p.fragmentShader) {
        logMessage("Failed to load fragment shader\n");
        return false;
    }
    if (!p.link()) logMessage("Failed to link shader\n");
    return true;
}

void Shader::loadFile(const char* path) {
    trace("Loading shader %s...\n", path);
    clear();
    tinyxml2::XMLDocument document;
    loadXml(path, document);
    if (document.Error()) {
        logMessage("Couldn't load multipass shader %s: invalid DSHXML\n", path);
        return;
    }
    const tinyxml2::XMLElement* element = document.FirstChildElement("pass");
    // Without a top-level "pass" element the first element of any name is taken. The loop below
    // does not check the names of the following siblings either.
    if (!element) element = document.FirstChildElement();
    if (!element) {
        logMessage("No passes on shader %s\n", path);
        return;
    }
    // Only 255 passes can ever be addressed; a longer file is read up to there.
    for (int n = 0; element && n < kMaxPasses; element = element->NextSiblingElement(), ++n) {
        // Added before its parts are checked, so after a failure the list ends with the incomplete
        // pass.
        ShaderPass& p = addPass();
        p.mode = passMode(element);
        const tinyxml2::XMLElement* frag = element->FirstChildElement("frag");
        if (!frag) {
            logMessage("Couldn't load pass %d frag %s\n", n, path);
            return;
        }
        const tinyxml2::XMLElement* vert = element->FirstChildElement("vert");
        if (!vert) {
            logMessage("Couldn't load pass %d vert %s\n", n, path);
            return;
        }
        // The temporary string lives until the call returns, which is long enough because GL
        // copies the source.
        p.vertexShader = compileShader(elementSource(vert).c_str(), GL_VERTEX_SHADER);
        if (!p.vertexShader) {
            logMessage("Failed to load vert shader pass %i on %s\n", n, path);
            return;
        }
        p.fragmentShader = compileShader(elementSource(frag).c_str(), GL_FRAGMENT_SHADER);
        if (!p.fragmentShader) {
            logMessage("Failed to load frag shader pass %i on %s\n", n, path);
            return;
        }
    }
    // Reached only when every pass compiled. Here a failure affects one pass alone, and the others
    // still link.
    for (ShaderPass& p : passes)
        if (!p.link()) logMessage("Failed to link shader %s\n", path);
}
