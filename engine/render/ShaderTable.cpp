/*
 * Loads shaders on first request and keeps them under a 16-bit name hash, so later requests for
 * the name return the same object. Two built-in shaders are kept apart from that table and
 * compiled from the strings below; loadDefaultShaders must run, with a GL context current, before
 * they have passes.
 */
#include "ShaderTable.h"
#include "ShaderCompiler.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/NameHash.h"
#include <map>

namespace {
const char* const kDefaultVertex =
    "#version 330 core\nlayout(location = 0) in vec3 vertexPosition_modelspace; layout(location = 1) in vec2 "
    "vertexUV; out vec2 UV; void main() { gl_Position = vec4(vertexPosition_modelspace, 1); UV = vertexUV; }";
const char* const kDefaultFragments[2] = {
    "#version 330 core\nout vec4 color; void main() { color = vec4(1.0, 0.0, 1.0, 1.0); }",
    "#version 330 core\nin vec2 UV; out vec4 color; uniform sampler2D SAMPLER; void main() { color.rgb = "
    "texture(SAMPLER, UV).rgb; color.a = 1.0; }",
};

// Map nodes do not move when others are inserted, which keeps returned references valid.
std::map<uint16_t, Shader>& shaderTable() {
    static std::map<uint16_t, Shader> table;
    return table;
}

Shader defaultShaders[2];
}  // namespace

Shader& getShader(const char* name) {
    if (!name) name = "";
    uint16_t key = nameHash(name);
    auto found = shaderTable().find(key);
    if (found != shaderTable().end()) return found->second;
    // The entry is made before loading, so a failed name is found next time and not loaded again.
    Shader& shader = shaderTable()[key];
    // A failed file keeps the passes read so far, while a failed pair ends with none.
    if (hasExtension(name, "dsh"))
        shader.loadFile(name);
    else if (!shader.loadPair(name))
        shader.clear();
    return shader;
}

bool loadDefaultShaders() {
    for (int i = 0; i < 2; ++i) {
        Shader& shader = defaultShaders[i];
        // Makes a repeated call rebuild the single pass instead of adding a second.
        shader.clear();
        ShaderPass& pass = shader.addPass();
        pass.vertexShader = compileShader(kDefaultVertex, GL_VERTEX_SHADER);
        pass.fragmentShader = compileShader(kDefaultFragments[i], GL_FRAGMENT_SHADER);
        if (!pass.vertexShader || !pass.fragmentShader || !pass.link()) {
            criticalError("Failed to load default shader %d\n", i);
            return false;
        }
    }
    return true;
}

Shader& defaultShader(int index) { return defaultShaders[index == 0 ? 0 : 1]; }
