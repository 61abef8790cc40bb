/*
 * Copies the window's back buffer into memory, top row first and opaque, and writes it as a PNG.
 * read needs the GL context current and has to come before the buffers are swapped, after which
 * the back buffer's content is undefined.
 */
#include "WindowPicture.h"
#include "GraphicsContext.h"
#include <SDL_image.h>
#include <cstring>

WindowPicture WindowPicture::read(const GraphicsContext& graphics) {
    WindowPicture picture;
    picture.width = graphics.windowWidth;
    picture.height = graphics.windowHeight;
    size_t row = size_t(picture.width) * 4;
    std::vector<uint8_t> bottomUp(row * picture.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, GLsizei(picture.width), GLsizei(picture.height), GL_RGBA, GL_UNSIGNED_BYTE,
                 bottomUp.data());
    // GL counts rows from the bottom.
    picture.rgba.resize(bottomUp.size());
    // With a height of 3, y 0 copies row 2 and y 2 copies row 0.
    for (uint32_t y = 0; y < picture.height; ++y)
        memcpy(&picture.rgba[y * row], &bottomUp[(picture.height - 1 - y) * row], row);
    // What the window shows is opaque, whatever alpha the drawing left.
    for (size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
    return picture;
}

bool WindowPicture::savePng(const char* path) const {
    // The surface borrows the pixels of rgba and does not free them; the cast only satisfies SDL's
    // signature.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), int(width),
                                                              int(height), 32, int(width * 4),
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    bool ok = IMG_SavePNG(surface, path) == 0;
    SDL_FreeSurface(surface);
    return ok;
}
