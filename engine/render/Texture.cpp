#include "Texture.h"
#include "core/Files.h"
#include "core/Log.h"
#include <SDL_image.h>

namespace {
// GL takes rows as they are only for byte orders it names (RGB, BGR, RGBA, BGRA) on
// rows padded to 4 bytes. Grey, palette, 16-bit or padded-alpha images are turned
// into RGBA first, or they would upload as garbage (or with alpha 0).
bool uploadsAsIs(const SDL_Surface* image) {
    Uint32 f = image->format->format;
    bool known = f == SDL_PIXELFORMAT_RGBA32 || f == SDL_PIXELFORMAT_BGRA32 || f == SDL_PIXELFORMAT_RGB24 ||
                 f == SDL_PIXELFORMAT_BGR24;
    int bpp = image->format->BytesPerPixel;
    return known && image->pitch == ((image->w * bpp + 3) & ~3);
}
}  // namespace

bool loadTexture(Texture& texture, const char* name) {
    texture = Texture{};
    SDL_Surface* image = name ? IMG_Load(fullPath(name).c_str()) : nullptr;
    if (!image || image->w > 0xFFFF || image->h > 0xFFFF) {
        logMessage("Couldn't load texture %s\n", name ? name : "");
        SDL_FreeSurface(image);
        return false;
    }
    if (!uploadsAsIs(image)) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(image);
        image = converted;
        if (!image) {
            logMessage("Couldn't load texture %s\n", name);
            return false;
        }
    }
    texture.bytesPerPixel = image->format->BytesPerPixel;
    bool redFirst = image->format->Rmask == 0xFF;
    bool alpha = texture.bytesPerPixel == 4;
    texture.format = redFirst ? (alpha ? GL_RGBA : GL_RGB) : (alpha ? GL_BGRA : GL_BGR);
    texture.width = uint16_t(image->w);
    texture.height = uint16_t(image->h);

    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    SDL_LockSurface(image);
    glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_RGBA : GL_RGB, image->w, image->h, 0, texture.format, GL_UNSIGNED_BYTE,
                 image->pixels);
    SDL_UnlockSurface(image);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    SDL_FreeSurface(image);
    return true;
}
