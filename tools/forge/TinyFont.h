#pragma once
// A 3 × 5 pixel font for the contact sheet's labels (lower case, digits, - . /).
#include "Image.h"
#include <string>

void drawLabel(Image& img, int x, int y, const std::string& text, Rgba colour, int scale = 1);
