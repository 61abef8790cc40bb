#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Colour {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    // The same hue lighter (amount > 0) or darker (amount < 0), -1 ... 1.
    Colour shade(float amount) const;
    Colour withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
};

// An RGBA picture painted pixel by pixel. Everything outside the picture is clipped,
// so painters may draw shapes that cross its edges.
class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return w; }
    int height() const { return h; }
    Colour pixel(int x, int y) const;
    const std::vector<uint8_t>& rgba() const { return pixels; }

    void clear(Colour c);
    void set(int x, int y, Colour c);
    // Alpha-blends c over what is there; `coverage` scales c's alpha (0 ... 1).
    void blend(int x, int y, Colour c, float coverage = 1.0f);
    void fillRect(int x, int y, int rw, int rh, Colour c);
    void strokeRect(int x, int y, int rw, int rh, Colour c, int thickness = 1);
    // Vertical gradient from `top` to `bottom`.
    void gradientRect(int x, int y, int rw, int rh, Colour top, Colour bottom);
    void fillCircle(float cx, float cy, float radius, Colour c);
    void strokeCircle(float cx, float cy, float radius, float thickness, Colour c);
    void fillEllipse(float cx, float cy, float rx, float ry, Colour c);
    void line(float x0, float y0, float x1, float y1, float thickness, Colour c);
    // A closed polygon, filled by the even-odd rule at pixel centres.
    void fillPolygon(const std::vector<float>& xy, Colour c);
    // Copies `src` with its alpha blended over this canvas, at (x, y).
    void draw(const Canvas& src, int x, int y);
    // Every painted pixel that touches a transparent one gets `c` there: a 1-pixel outline.
    void outline(Colour c);
    // Pixels of a nearest-neighbour enlargement of `src` by `factor`, at (x, y).
    void drawScaled(const Canvas& src, int x, int y, int factor);

    // The picture resampled to a new size; each new pixel averages the area of the old
    // ones it covers, weighted by their alpha, so reductions stay smooth.
    Canvas scaledTo(int width, int height) const;

    bool savePng(const std::string& path) const;

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    int w, h;
    std::vector<uint8_t> pixels;
};
