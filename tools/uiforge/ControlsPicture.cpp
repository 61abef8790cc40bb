/*
 * Paints the controls help panel at 600 by 360 and returns it enlarged to twice that size. Painter
 * draws single keys and controller parts at a given spot, and each of its methods returns the
 * width it took, so the row lambdas can chain them from left to right. controls() paints every
 * row's symbols on transparent strips first, because the keys can only be right-aligned once their
 * total width is known.
 */
#include "Lettering.h"
#include "Pictures.h"
#include "UiPalette.h"
#include <functional>
#include <string>
#include <vector>

namespace pictures {
namespace {

constexpr int kW = 600, kH = 360;
// Six rows fit: the last starts at 92 + 5 × 40 = 292.
constexpr int kRowTop = 92, kRowStep = 40;
// Both lie 206 pixels from their side of the panel, leaving the middle for the action's name.
constexpr int kKeysRight = 206, kPadLeft = 394;

// Holds references only, so the canvas and fonts must outlive it. Symbols are 22 pixels high at
// most, which the 24-pixel strips rely on.
struct Painter {
    Canvas& c;
    const Fonts& fonts;


    Canvas label(const std::string& text, Colour colour) const { return lettering(fonts.label, 12, true, text, colour); }

    // A key cap with its label; returns its width.
    int key(int x, int y, const std::string& text, int minWidth = 22) const {
        Canvas t = label(text, ui::kInk);
        // At least four pixels on either side of the text, while short labels fall back to the
        // minimum width.
        int w = std::max(minWidth, t.width() + 8);
        c.fillRect(x, y, w, 22, ui::kIron);
        // Layers from back to front: cream face, steel band along its lower edge, a strip of iron
        // left showing below, and the ink border last.
        c.fillRect(x + 1, y + 1, w - 2, 18, ui::kCream);
        c.fillRect(x + 1, y + 17, w - 2, 2, ui::kSteel);
        c.strokeRect(x, y, w, 22, ui::kInk);
        c.draw(t, x + (w - t.width()) / 2, y + 2);
        return w;
    }

    // A key cap showing an arrow (dx, dy).
    int arrowKey(int x, int y, int dx, int dy) const {
        key(x, y, "", 18);
        float cx = x + 9, cy = y + 9;
        // Tip five pixels ahead of the centre, the other corners three behind and five to each
        // side. For up (0, -1) that is (cx, cy - 5), (cx - 5, cy + 3) and (cx + 5, cy + 3).
        c.fillPolygon({cx + dx * 5.0f, cy + dy * 5.0f, cx - dx * 3.0f + dy * 5.0f, cy - dy * 3.0f + dx * 5.0f,
                       cx - dx * 3.0f - dy * 5.0f, cy - dy * 3.0f - dx * 5.0f},
                      ui::kInk);
        return 18;
    }

    int padButton(int x, int y, const std::string& text, Colour colour) const {
        c.fillCircle(x + 11, y + 11, 11, ui::kInk);
        // The smaller disc leaves a dark rim 1.5 pixels wide; the lighter spot up and left reads
        // as a shine.
        c.fillCircle(x + 11, y + 11, 9.5f, colour);
        c.fillCircle(x + 8, y + 7, 2.5f, colour.shade(0.4f));
        Canvas t = label(text, ui::kWhite);
        t.outline(ui::kInk);
        c.draw(t, x + 11 - t.width() / 2, y + 2);
        return 22;
    }

    int pill(int x, int y, const std::string& text) const {
        Canvas t = label(text, ui::kCream);
        int w = t.width() + 12;
        // Two discs form the round ends, and the bar between them has the same height of 18.
        c.fillCircle(x + 9, y + 11, 9, ui::kIron);
        c.fillCircle(x + w - 9, y + 11, 9, ui::kIron);
        c.fillRect(x + 9, y + 2, w - 18, 18, ui::kIron);
        c.draw(t, x + 6, y + 2);
        return w;
    }

    int shoulder(int x, int y, const std::string& text) const {
        Canvas t = label(text, ui::kCream);
        int w = t.width() + 10;
        c.fillRect(x, y + 3, w, 16, ui::kIron);
        // Two rows set in by two pixels on each side make the stepped top; the ink border goes
        // round the body only.
        c.fillRect(x + 2, y + 1, w - 4, 2, ui::kIron);
        c.strokeRect(x, y + 3, w, 16, ui::kInk);
        c.draw(t, x + 5, y + 2);
        return w;
    }

    int dpad(int x, int y) const {
        // Two bars 8 pixels wide crossing in the middle of a 22-pixel square, 7 pixels from each
        // side.
        c.fillRect(x + 7, y, 8, 22, ui::kIron);
        c.fillRect(x, y + 7, 22, 8, ui::kIron);
        c.fillRect(x + 9, y + 9, 4, 4, ui::kInk);
        return 22;
    }

    int stick(int x, int y) const {
        c.fillCircle(x + 11, y + 11, 11, ui::kInk);
        c.fillCircle(x + 11, y + 11, 8, ui::kIron);
        // One pixel up and left of the centre, so the cap seems to stand above its base.
        c.fillCircle(x + 10, y + 10, 4, ui::kSteel);
        return 22;
    }

    int plus(int x, int y) const {
        Canvas t = label("+", ui::kParchment);
        c.draw(t, x, y + 3);
        return t.width();
    }

    int orWord(int x, int y) const {
        Canvas t = label("or", ui::kParchment);
        c.draw(t, x, y + 3);
        return t.width();
    }

};

} // namespace

Canvas controls(const Fonts& fonts) {
    Canvas c(kW, kH);
    c.gradientRect(0, 0, kW, kH, ui::kPlum, ui::kPlum.shade(-0.5f));
    c.strokeRect(8, 8, kW - 16, kH - 16, ui::kParchment, 2);
    c.strokeRect(13, 13, kW - 26, kH - 26, ui::kDarkGold);
    drawCentred(c, lettering(fonts.display, 28, false, "Controls", ui::kGold, ui::kInk), kW / 2, 18);
    drawCentred(c, lettering(fonts.heading, 16, false, "KEYBOARD", ui::kParchment), 118, 62);
    drawCentred(c, lettering(fonts.heading, 16, false, "CONTROLLER", ui::kParchment), 440, 62);

    // Each row: the keys right-aligned on the left, the action in the middle, the
    // controller's buttons on the right.
    const char* actions[] = {"Move", "Strike, talk, confirm", "Roll, block, back", "Pause, confirm, skip",
                             "Back, pause", "Full screen on or off"};
    // index picks both the height and the entry in actions, so rows and names must keep the same
    // order.
    auto row = [&](int index, const std::function<int(Painter&)>& keys, const std::function<int(Painter&)>& pad) {
        const int y = kRowTop + index * kRowStep;
        Canvas strip(260, 24);
        Painter onStrip{strip, fonts};
        int w = keys(onStrip);
        // Symbols were painted from x = 0, so moving the strip by their width ends them at
        // kKeysRight: a width of 90 starts at 116. The rest of the strip is transparent.
        c.draw(strip, kKeysRight - w, y);
        Canvas padStrip(200, 24);
        Painter onPad{padStrip, fonts};
        // A row without a controller button passes nullptr, and calling an empty std::function
        // would throw.
        if (pad) pad(onPad);
        c.draw(padStrip, kPadLeft, y);
        drawCentred(c, lettering(fonts.heading, 14, false, actions[index], ui::kCream), kW / 2, y + 1);
    };
    const Colour green = ui::kLeaf, red = ui::kRed, blue = ui::kDeepBlue, yellow = ui::kGold;
    // Arrows run up, left, down, right to match W, A, S, D. Keys stand one pixel apart, with four
    // around the "or".
    row(0, [](Painter& p) {
        int x = 0;
        x += p.arrowKey(x, 0, 0, -1) + 1;
        x += p.arrowKey(x, 0, -1, 0) + 1;
        x += p.arrowKey(x, 0, 0, 1) + 1;
        x += p.arrowKey(x, 0, 1, 0) + 4;
        x += p.orWord(x, 0) + 4;
        for (const char* k : {"W", "A", "S", "D"}) x += p.key(x, 0, k, 18) + 1;
        // Takes back the gap after the last key, which would push the row one pixel off its right
        // edge.
        return x - 1;
    }, [](Painter& p) {
        int x = p.stick(0, 0) + 4;
        x += p.orWord(x, 0) + 4;
        return x + p.dpad(x, 0);
    });
    row(1, [](Painter& p) { return p.key(0, 0, "SPACE", 90); }, [&](Painter& p) {
        int x = p.padButton(0, 0, "A", green) + 4;
        x += p.padButton(x, 0, "X", blue) + 4;
        return x + p.shoulder(x, 0, "LB");
    });
    row(2, [](Painter& p) {
        int x = p.key(0, 0, "SHIFT", 50) + 4;
        x += p.orWord(x, 0) + 4;
        return x + p.key(x, 0, "R SHIFT", 50);
    }, [&](Painter& p) {
        int x = p.padButton(0, 0, "B", red) + 4;
        x += p.padButton(x, 0, "Y", yellow) + 4;
        return x + p.shoulder(x, 0, "RB");
    });
    row(3, [](Painter& p) { return p.key(0, 0, "RETURN", 56); }, [](Painter& p) { return p.pill(0, 0, "START"); });
    row(4, [](Painter& p) { return p.key(0, 0, "ESC", 36); }, [](Painter& p) { return p.pill(0, 0, "BACK"); });
    row(5, [](Painter& p) {
        int x = p.key(0, 0, "ALT", 36) + 4;
        x += p.plus(x, 0) + 4;
        return x + p.key(x, 0, "RETURN", 56);
    }, nullptr);

    drawCentred(c, lettering(fonts.heading, 14, false, "Press any button to carry on", ui::kGold), kW / 2, kH - 42);
    // Doubling by whole pixels keeps the drawing and its lettering sharp instead of blurring them.
    Canvas big(kW * 2, kH * 2);
    big.drawScaled(c, 0, 0, 2);
    return big;
}

} // namespace pictures
