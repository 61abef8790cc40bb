#pragma once
#include <cstdint>
#include <epoxy/gl.h>

// One GL texture made from an image file; id 0 when the image could not be loaded.
struct Texture {
    GLuint id = 0;
    uint8_t bytesPerPixel = 0;
    GLenum format = 0;
    uint16_t width = 0;
    uint16_t height = 0;
};

// Loads `name` (relative to the data folder) with nearest filtering and repeat
// wrapping. False, with a message, when the image cannot be read.
bool loadTexture(Texture& texture, const char* name);
