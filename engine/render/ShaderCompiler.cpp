/*
 * Compiles GLSL text into shader objects and links two of them into a program. Each step asks GL
 * for its status and, on failure, prints the log, deletes the object it created and returns 0, so
 * callers only need to test for 0. A successful link uses up both shader objects; a failed one
 * does not delete them.
 */
#include "ShaderCompiler.h"
#include "core/Log.h"
#include <vector>

namespace {
// Prints the info log when there is one; `getLog` is glGetShaderInfoLog or glGetProgramInfoLog.
template <typename GetLog>
void printInfoLog(GLint length, GetLog getLog, const char* format) {
    if (length <= 0) return;
    // The extra zeroed character keeps the text terminated whatever GL writes.
    std::vector<char> text(size_t(length) + 1, 0);
    getLog(length, text.data());
    logMessage(format, text.data());
}
}  // namespace

GLuint compileShader(const char* source, GLenum type) {
    GLuint shader = glCreateShader(type);
    // With no length array given, GL reads up to the terminating zero.
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    printInfoLog(length, [shader](GLint n, char* out) { glGetShaderInfoLog(shader, n, nullptr, out); },
                 "Shader error: %s\n");
    glDeleteShader(shader);
    return 0;
}

GLuint linkProgram(GLuint vertexShader, GLuint fragmentShader) {
    GLuint program = glCreateProgram();
    // 0 names no shader object, and attaching it would raise a GL error.
    if (vertexShader) glAttachShader(program, vertexShader);
    if (fragmentShader) glAttachShader(program, fragmentShader);
    glLinkProgram(program);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) {
        // A shader deleted while attached is only marked for deletion and lives on with the
        // program, so both are detached first. The linked program no longer needs them.
        glDetachShader(program, vertexShader);
        glDetachShader(program, fragmentShader);
        glDeleteShader(vertexShader);
        glDeleteShader(fragmentShader);
        return program;
    }
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    printInfoLog(length, [program](GLint n, char* out) { glGetProgramInfoLog(program, n, nullptr, out); },
                 "Shader program load error%s\n");
    glDeleteProgram(program);
    return 0;
}
