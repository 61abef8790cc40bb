/*
 * Turns a slot number into its pixel square, and that into slightly shrunken texture coordinates.
 */
#include "Atlas.h"

PixelRect Atlas::rect(int slot) const {
    int cell = size / grid;
    return PixelRect{(slot % grid) * cell, (slot / grid) * cell, cell, cell};
}

UvRect Atlas::uv(int slot) const {
    // Slot 5 of kSheet is the 16-pixel square at (16, 16), so u and v run from 16.25/64 to
    // 31.75/64.
    PixelRect r = rect(slot);
    float inset = 0.25f;
    return UvRect{glm::vec2((r.x + inset) / size, (r.y + inset) / size),
                  glm::vec2((r.x + r.w - inset) / size, (r.y + r.h - inset) / size)};
}
