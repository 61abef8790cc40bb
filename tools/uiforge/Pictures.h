#pragma once
#include "Canvas.h"

#include <string>

// The interface pictures. Each painter returns the finished picture at its saved size.
namespace pictures {
// The 8 x 8 sheet of the HUD and menus: frame f at column f mod 8, row f div 8.
Canvas entitiesSheet();
// 512 x 512, cut into 4 columns x 6 rows of world-map tiles.
Canvas worldMap();
Canvas compass();
// The triangle collectable's face above the gauge bar and the gauge frame.
Canvas triangle();
// Collectable letter 1 ... 4.
Canvas letter(int number);
// Font files for the lettering of the logos and the controls picture.
struct Fonts {
    std::string display; // titles
    std::string heading; // headings and running text
    std::string label;   // small crisp labels (a bitmap font)
};
Canvas gameLogo(const Fonts& fonts);
// The desktop icon, `size` pixels square, made from the game logo.
Canvas gameIcon(const Fonts& fonts, int size);
Canvas engineLogo(const Fonts& fonts);
Canvas studioLogo(const Fonts& fonts);
Canvas titleLogo(const Fonts& fonts);
Canvas controls(const Fonts& fonts);
// 600 x 720: the night over Velmire behind the opening crawl.
Canvas introBackground();
} // namespace pictures
