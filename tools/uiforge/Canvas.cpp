/*
 * Software painter for small RGBA pictures held as rows of four bytes per pixel, with colour not
 * multiplied by alpha. The filled shapes, lines and canvas copies decide which pixels they cover
 * and send them to blend(), while clear() and outline() replace pixels through set(). Both of
 * these check the bounds, which is what lets shapes run over the edges. Coverage is tested at
 * pixel centres without smoothing, so edges are hard; only scaledTo() averages. savePng() hands
 * the finished bytes to SDL_image.
 */
#include "Canvas.h"
#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

Colour Colour::shade(float amount) const {
    auto mix = [amount](uint8_t v) {
        // Lighter moves each channel towards 255, darker scales it towards 0: 100 becomes 177 at
        // 0.5 and 50 at -0.5.
        float f = amount >= 0 ? v + (255 - v) * amount : v * (1.0f + amount);
        return uint8_t(std::clamp(f, 0.0f, 255.0f));
    };
    return {mix(r), mix(g), mix(b), a};
}

// All bytes start at 0, so a new canvas is fully transparent.
Canvas::Canvas(int width, int height) : w(width), h(height), pixels(size_t(width) * height * 4, 0) {}

Colour Canvas::pixel(int x, int y) const {
    // Outside counts as transparent, so outline() can look at neighbours beyond the border.
    if (!inside(x, y)) return {0, 0, 0, 0};
    const uint8_t* p = &pixels[(size_t(y) * w + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Canvas::clear(Colour c) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) set(x, y, c);
}

// Replaces the pixel including its alpha, so it can also make a painted pixel transparent again.
void Canvas::set(int x, int y, Colour c) {
    if (!inside(x, y)) return;
    uint8_t* p = &pixels[(size_t(y) * w + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Canvas::blend(int x, int y, Colour c, float coverage) {
    if (!inside(x, y)) return;
    float sa = c.a / 255.0f * std::clamp(coverage, 0.0f, 1.0f);
    // Leaving here also keeps oa above zero for the division below.
    if (sa <= 0.0f) return;
    Colour d = pixel(x, y);
    float da = d.a / 255.0f;
    // Source-over for colours not multiplied by alpha: each colour weighs by its share of the
    // result. On a transparent pixel the old colour weighs nothing, so c arrives unchanged with
    // its own alpha.
    float oa = sa + da * (1.0f - sa);
    auto mix = [&](uint8_t s, uint8_t dst) {
        return uint8_t(std::lround((s * sa + dst * da * (1.0f - sa)) / oa));
    };
    set(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), uint8_t(std::lround(oa * 255.0f))});
}

void Canvas::fillRect(int x, int y, int rw, int rh, Colour c) {
    for (int j = y; j < y + rh; ++j)
        for (int i = x; i < x + rw; ++i) blend(i, j, c);
}

void Canvas::strokeRect(int x, int y, int rw, int rh, Colour c, int thickness) {
    fillRect(x, y, rw, thickness, c);
    fillRect(x, y + rh - thickness, rw, thickness, c);
    // The sides leave out the corners the top and bottom bars have painted; a translucent colour
    // would otherwise blend there twice.
    fillRect(x, y + thickness, thickness, rh - 2 * thickness, c);
    fillRect(x + rw - thickness, y + thickness, thickness, rh - 2 * thickness, c);
}

void Canvas::gradientRect(int x, int y, int rw, int rh, Colour top, Colour bottom) {
    for (int j = 0; j < rh; ++j) {
        // Dividing by rh - 1 makes the last row exactly the bottom colour; a single row gets the
        // top one.
        float t = rh > 1 ? float(j) / float(rh - 1) : 0.0f;
        auto mix = [t](uint8_t a, uint8_t b) { return uint8_t(std::lround(a + (b - a) * t)); };
        fillRect(x, y + j, rw, 1, {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), mix(top.a, bottom.a)});
    }
}

void Canvas::fillEllipse(float cx, float cy, float rx, float ry, Colour c) {
    if (rx <= 0 || ry <= 0) return;
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) blend(x, y, c);
        }
}

void Canvas::fillCircle(float cx, float cy, float radius, Colour c) {
    fillEllipse(cx, cy, radius, radius, c);
}

void Canvas::strokeCircle(float cx, float cy, float radius, float thickness, Colour c) {
    // The ring grows inwards from the radius, so thickness never widens the circle.
    float inner = radius - thickness;
    for (int y = int(std::floor(cy - radius)); y <= int(std::ceil(cy + radius)); ++y)
        for (int x = int(std::floor(cx - radius)); x <= int(std::ceil(cx + radius)); ++x) {
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            if (d <= radius && d >= inner) blend(x, y, c);
        }
}

void Canvas::line(float x0, float y0, float x1, float y1, float thickness, Colour c) {
    float half = thickness * 0.5f;
    int minX = int(std::floor(std::min(x0, x1) - half)), maxX = int(std::ceil(std::max(x0, x1) + half));
    int minY = int(std::floor(std::min(y0, y1) - half)), maxY = int(std::ceil(std::max(y0, y1) + half));
    float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    for (int y = minY; y <= maxY; ++y)
        for (int x = minX; x <= maxX; ++x) {
            float px = x + 0.5f - x0, py = y + 0.5f - y0;
            // The nearest point of the segment, held between its ends, which makes the caps round.
            // A line of no length becomes a dot.
            float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
            if (std::hypot(px - t * dx, py - t * dy) <= half) blend(x, y, c);
        }
}

// Points come as x, y pairs in one list, and the last joins the first. Fewer than three paint
// nothing.
void Canvas::fillPolygon(const std::vector<float>& xy, Colour c) {
    size_t n = xy.size() / 2;
    if (n < 3) return;
    float minY = xy[1], maxY = xy[1];
    for (size_t i = 0; i < n; ++i) {
        minY = std::min(minY, xy[i * 2 + 1]);
        maxY = std::max(maxY, xy[i * 2 + 1]);
    }
    for (int y = int(std::floor(minY)); y <= int(std::ceil(maxY)); ++y) {
        float py = y + 0.5f;
        std::vector<float> crossings;
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            float xi = xy[i * 2], yi = xy[i * 2 + 1], xj = xy[j * 2], yj = xy[j * 2 + 1];
            // One end must lie strictly below the row's centre line and the other not, so a corner
            // shared by two edges isn't counted twice. Level edges never pass, which keeps the
            // division from a zero height.
            if ((yi > py) != (yj > py)) crossings.push_back(xi + (py - yi) * (xj - xi) / (yj - yi));
        }
        std::sort(crossings.begin(), crossings.end());
        // Between crossings 2.3 and 5.5 the pixels 2 to 5 are filled, as their centres 2.5 to 5.5
        // lie within.
        for (size_t k = 0; k + 1 < crossings.size(); k += 2)
            for (int x = int(std::ceil(crossings[k] - 0.5f)); x + 0.5f <= crossings[k + 1]; ++x) blend(x, y, c);
    }
}

void Canvas::draw(const Canvas& src, int x, int y) {
    for (int j = 0; j < src.h; ++j)
        for (int i = 0; i < src.w; ++i) blend(x + i, y + j, src.pixel(i, j));
}

void Canvas::drawScaled(const Canvas& src, int x, int y, int factor) {
    // Whole-number division repeats each source pixel: at factor 2, columns 0 and 1 both read
    // column 0.
    for (int j = 0; j < src.h * factor; ++j)
        for (int i = 0; i < src.w * factor; ++i) blend(x + i, y + j, src.pixel(i / factor, j / factor));
}

void Canvas::outline(Colour c) {
    // Neighbours are read from a copy, or each new outline pixel would spawn the next. Only fully
    // transparent pixels are painted, so a shape touching the canvas edge gets no line there.
    Canvas before = *this;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (before.pixel(x, y).a != 0) continue;
            bool touches = before.pixel(x - 1, y).a > 127 || before.pixel(x + 1, y).a > 127 ||
                           before.pixel(x, y - 1).a > 127 || before.pixel(x, y + 1).a > 127;
            if (touches) set(x, y, c);
        }
}

Canvas Canvas::scaledTo(int width, int height) const {
    Canvas out(width, height);
    const float sx = float(w) / width, sy = float(h) / height;
    for (int ty = 0; ty < height; ++ty)
        for (int tx = 0; tx < width; ++tx) {
            // The area of the old picture under this new pixel. From 3 columns to 2, the first
            // covers 0 to 1.5: all of column 0 and half of column 1.
            const float x0 = tx * sx, x1 = x0 + sx, y0 = ty * sy, y1 = y0 + sy;
            float r = 0, g = 0, b = 0, alpha = 0;
            for (int y = int(y0); y < std::min(h, int(std::ceil(y1))); ++y) {
                const float cy = std::min(y1, y + 1.0f) - std::max(y0, float(y));
                for (int x = int(x0); x < std::min(w, int(std::ceil(x1))); ++x) {
                    const Colour c = pixel(x, y);
                    // Weighting by alpha keeps the hidden colour of transparent pixels from
                    // tinting the edges.
                    const float weight = cy * (std::min(x1, x + 1.0f) - std::max(x0, float(x))) * c.a;
                    r += c.r * weight;
                    g += c.g * weight;
                    b += c.b * weight;
                    alpha += weight;
                }
            }
            // Nothing visible here, so the pixel stays transparent and the division by alpha is
            // skipped.
            if (alpha <= 0.0f) continue;
            auto channel = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 255.0f))); };
            // Colour is divided by the summed alpha weight, but alpha by the whole area, so a
            // half-covered pixel becomes half transparent.
            out.set(tx, ty, {channel(r / alpha), channel(g / alpha), channel(b / alpha), channel(alpha / (sx * sy))});
        }
    return out;
}

bool Canvas::savePng(const std::string& path) const {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
    // The surface borrows the pixel memory instead of copying it, so the canvas must outlive it;
    // freeing the surface leaves the pixels alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(pixels.data()), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        std::fprintf(stderr, "Couldn't make a surface for %s: %s\n", path.c_str(), SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "Couldn't write %s: %s\n", path.c_str(), IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}
