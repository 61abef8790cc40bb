#pragma once
#include <epoxy/gl.h>

// GL shader object of `type` (GL_VERTEX_SHADER or GL_FRAGMENT_SHADER), or 0 with the
// compiler's log printed.
GLuint compileShader(const char* source, GLenum type);
// Linked program, or 0 with the linker's log printed. On success both shader
// objects are deleted.
GLuint linkProgram(GLuint vertexShader, GLuint fragmentShader);
