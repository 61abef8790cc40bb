// Paints the interface pictures: the HUD and menu sheet, the world map tiles, the
// compass, the triangle gauge, the letters, the start-up logos, the controls and
// the opening crawl's background.
// Usage: uiart DISPLAYFONT HEADINGFONT LABELFONT [ICONFOLDER ICONNAME] (font files for
// the lettering); writes into mats/ and data/ of the working folder, and the desktop
// icon at the usual sizes into ICONFOLDER laid out like an icon theme
// (ICONFOLDER/48x48/apps/ICONNAME.png).
#include "Pictures.h"
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4 && argc != 6) {
        std::fprintf(stderr, "usage: %s DISPLAYFONT HEADINGFONT LABELFONT [ICONFOLDER ICONNAME]\n", argv[0]);
        return 2;
    }
    const pictures::Fonts fonts{argv[1], argv[2], argv[3]};
    bool ok = pictures::entitiesSheet().savePng("mats/entities-hq.png");
    ok &= pictures::worldMap().savePng("mats/worldmap.png");
    ok &= pictures::compass().savePng("mats/compass.png");
    ok &= pictures::triangle().savePng("mats/tri.png");
    for (int n = 1; n <= 4; ++n) ok &= pictures::letter(n).savePng("mats/letter" + std::to_string(n) + ".png");
    ok &= pictures::gameLogo(fonts).savePng("mats/vantor.png");
    ok &= pictures::engineLogo(fonts).savePng("mats/vantor-engine.png");
    ok &= pictures::studioLogo(fonts).savePng("mats/tarnwicklogo.png");
    ok &= pictures::titleLogo(fonts).savePng("mats/logo-demo.png");
    ok &= pictures::controls(fonts).savePng("data/controls.png");
    ok &= pictures::introBackground().savePng("mats/intro-bg.png");
    if (argc == 6)
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            const std::string folder = std::string(argv[4]) + "/" + std::to_string(size) + "x" + std::to_string(size);
            ok &= pictures::gameIcon(fonts, size).savePng(folder + "/apps/" + argv[5] + ".png");
        }
    return ok ? 0 : 1;
}
