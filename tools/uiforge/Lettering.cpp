/*
 * Renders one line of text onto a canvas measured to fit it.
 */
#include "Lettering.h"
#include "GlyphRasteriser.h"

Canvas lettering(const std::string& fontFile, int pixelSize, bool mono, const std::string& text, Colour colour,
                 Colour outline) {
    GlyphRasteriser raster;
    // A font that won't open still gives the caller a canvas, 1 x 1 in size.
    if (!raster.open(fontFile, pixelSize, mono)) return Canvas(1, 1);
    // The extra 4 leaves 2 pixels on each side for the outline.
    Canvas c(raster.textWidth(text) + 4, raster.lineHeight() + 4);
    raster.drawText(c, 2, 2, text, colour);
    if (outline.a) c.outline(outline);
    return c;
}

void drawCentred(Canvas& canvas, const Canvas& text, int x, int y) {
    canvas.draw(text, x - text.width() / 2, y);
}
