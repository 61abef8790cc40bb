/*
 * Paints into a row-major array of RGBA pixels and moves it to and from PNG files through SDL. The
 * shape painters and paste all go through set, which wraps coordinates and replaces the pixel
 * outright, alpha included; blend alone mixes with what is already there. Loading and saving rely
 * on Rgba being four bytes in r, g, b, a order.
 */
#include "Image.h"
#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstring>

Rgba rgb(uint32_t hex, uint8_t alpha) {
    return Rgba{uint8_t(hex >> 16), uint8_t(hex >> 8), uint8_t(hex), alpha};
}

static uint8_t clampByte(float v) {
    return uint8_t(std::clamp(std::lround(v), 0L, 255L));
}

Rgba shade(Rgba c, float f) {
    return Rgba{clampByte(c.r * f), clampByte(c.g * f), clampByte(c.b * f), c.a};
}

Rgba mix(Rgba a, Rgba b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return Rgba{clampByte(a.r + (b.r - a.r) * t), clampByte(a.g + (b.g - a.g) * t),
                clampByte(a.b + (b.b - a.b) * t), clampByte(a.a + (b.a - a.a) * t)};
}

Image::Image(int width, int height, Rgba fill) : w(width), h(height), data(size_t(width) * height, fill) {}

static int wrap(int v, int n) {
    // The % operator keeps the sign of v, so adding n lifts negatives into range: wrap(-1, 64)
    // goes -1, 63, 63. n must not be zero, so an empty image has no pixel to get or set.
    return ((v % n) + n) % n;
}

Rgba Image::get(int x, int y) const {
    return data[size_t(wrap(y, h)) * w + wrap(x, w)];
}

void Image::set(int x, int y, Rgba c) {
    data[size_t(wrap(y, h)) * w + wrap(x, w)] = c;
}

void Image::blend(int x, int y, Rgba c) {
    Rgba d = get(x, y);
    float a = c.a / 255.0f;
    // Colours are stored unmultiplied by alpha, so channel divides the weighted sum by this
    // combined alpha. Alpha 128 over 128 gives 0.502 + 0.502 × 0.498 = 0.752, stored as 192.
    float outA = a + d.a / 255.0f * (1.0f - a);
    // Two fully clear pixels would otherwise divide by zero below.
    if (outA <= 0.0f) {
        set(x, y, Rgba{0, 0, 0, 0});
        return;
    }
    auto channel = [&](uint8_t s, uint8_t t) { return clampByte((s * a + t * (d.a / 255.0f) * (1.0f - a)) / outA); };
    set(x, y, Rgba{channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), clampByte(outA * 255.0f)});
}

void Image::fillRect(int x, int y, int rw, int rh, Rgba c) {
    for (int j = 0; j < rh; ++j)
        for (int i = 0; i < rw; ++i)
            set(x + i, y + j, c);
}

void Image::frameRect(int x, int y, int rw, int rh, Rgba c) {
    for (int i = 0; i < rw; ++i) {
        set(x + i, y, c);
        set(x + i, y + rh - 1, c);
    }
    for (int j = 0; j < rh; ++j) {
        set(x, y + j, c);
        set(x + rw - 1, y + j, c);
    }
}

void Image::fillCircle(float cx, float cy, float radius, Rgba c) {
    int x0 = int(std::floor(cx - radius)), x1 = int(std::ceil(cx + radius));
    int y0 = int(std::floor(cy - radius)), y1 = int(std::ceil(cy + radius));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Distance is measured from pixel centres, so a circle of radius 1 around a
            // whole-numbered point fills an even 2 × 2 block.
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            if (dx * dx + dy * dy <= radius * radius)
                set(x, y, c);
        }
}

void Image::line(int x0, int y0, int x1, int y1, Rgba c) {
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        set(x0, y0, c);
        if (x0 == x1 && y0 == y1)
            break;
        // Both tests use this one saved value, so a single pass can step in x and y together and
        // make a diagonal move.
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Image::paste(const Image& src, int x, int y) {
    for (int j = 0; j < src.height(); ++j)
        for (int i = 0; i < src.width(); ++i)
            set(x + i, y + j, src.get(i, j));
}

bool Image::savePng(const std::string& path) const {
    // The surface borrows the pixel array without copying it, so data must stay put until the
    // surface is freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Rgba*>(data.data()), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return false;
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

Image Image::loadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!rgba)
        return Image(0, 0);
    Image img(rgba->w, rgba->h);
    // Copied row by row because SDL may pad its rows beyond four bytes per pixel.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&img.data[size_t(y) * img.w], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, size_t(img.w) * 4);
    SDL_FreeSurface(rgba);
    return img;
}
