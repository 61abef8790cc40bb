#pragma once
#include "Canvas.h"
#include <string>

// A line of text on a transparent canvas just big enough for it.
// `mono` gives hard-edged letters; 0 for `outline` leaves them without one.
Canvas lettering(const std::string& fontFile, int pixelSize, bool mono, const std::string& text, Colour colour,
                 Colour outline = {0, 0, 0, 0});
// Draws a lettering with its centre at x and its top at y.
void drawCentred(Canvas& canvas, const Canvas& text, int x, int y);
