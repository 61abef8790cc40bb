#pragma once
// An RGBA picture painted by code and saved as PNG.
#include <cstdint>
#include <string>
#include <vector>

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

Rgba rgb(uint32_t hex, uint8_t alpha = 255);
// Each channel scaled by `f` (clamped); alpha kept.
Rgba shade(Rgba c, float f);
// Linear mix from a to b by t in [0, 1], alpha included.
Rgba mix(Rgba a, Rgba b, float t);

class Image {
public:
    Image(int width, int height, Rgba fill = Rgba{0, 0, 0, 0});

    int width() const { return w; }
    int height() const { return h; }
    // Coordinates wrap, so tiling textures can be painted across their edges.
    Rgba get(int x, int y) const;
    void set(int x, int y, Rgba c);
    // Alpha-blends c over the pixel.
    void blend(int x, int y, Rgba c);
    void fillRect(int x, int y, int rw, int rh, Rgba c);
    void frameRect(int x, int y, int rw, int rh, Rgba c);
    void fillCircle(float cx, float cy, float radius, Rgba c);
    void line(int x0, int y0, int x1, int y1, Rgba c);
    // Copies `src` with its top left corner at (x, y).
    void paste(const Image& src, int x, int y);
    const std::vector<Rgba>& pixels() const { return data; }

    bool savePng(const std::string& path) const;
    // An empty (0 × 0) image when the file can't be read.
    static Image loadPng(const std::string& path);

private:
    int w, h;
    std::vector<Rgba> data;
};

// A finished texture and the data path it is written to.
struct NamedImage {
    std::string path;
    Image image;
};
