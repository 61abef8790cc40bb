// Sprites and text boxes drawn in the interface projection, read back pixel by pixel.
#include "core/Files.h"
#include "core/Log.h"
#include "render/Font.h"
#include "render/FontCache.h"
#include "render/Sprite.h"
#include "render/Textbox.h"
#include "InterfaceDraw.h"
#include "support/TempFiles.h"
#include <SDL_image.h>
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace interfacedraw;

// The defaults are inside out, with left above right and top above bottom, so an unfilled box
// contains no point at ordinary margins. Points on an edge count as inside, and the margin widens
// all four sides.
struct Box {
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    bool contains(float x, float y, float margin) const {
        return x >= left - margin && x <= right + margin && y >= top - margin && y <= bottom + margin;
    }
};

// The rectangles of the text box's non-empty quads, in interface units.
std::vector<Box> quadBoxes(Textbox& box) {
    box.charCount();
    std::vector<Box> boxes;
    const auto& p = box.mesh.positions;
    // Each quad takes four consecutive vertices, and v and v + 2 are opposite corners. When these
    // coincide the quad has no area and is skipped. Positions are relative to the box, so its
    // position is added to reach picture coordinates.
    for (size_t v = 0; v + 3 < p.size(); v += 4) {
        if (p[v] == p[v + 2]) continue;
        boxes.push_back({box.position.x + p[v].x, box.position.y + p[v].y, box.position.x + p[v + 2].x,
                         box.position.y + p[v + 2].y});
    }
    return boxes;
}

TEST_F(InterfaceDraw, TextInkLiesInItsGlyphQuadsAndNowhereElse) {
    Textbox box;
    box.setFont("fonts/pixel");
    box.setTextSize(32);
    box.setText("Hi, there\nOrvath");
    box.position = {120, 80, 0};
    box.onAdded();
    box.render();
    std::vector<Box> quads = quadBoxes(box);
    // Blanks and the line break give no box: "Hi," and "there" make 8 and "Orvath" makes 6, 14 in
    // all.
    ASSERT_EQ(quads.size(), 14u);
    std::vector<int> inkPerQuad(quads.size(), 0);
    std::vector<Rgba> image = pixels();
    int strays = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (!lit(image[size_t(y) * kW + x])) continue;
            bool inside = false;
            // The added 0.5 tests the pixel's centre, and the margin of half a pixel allows for
            // rounding at quad edges. The loop goes on after a hit because neighbouring quads can
            // share a pixel, which then counts for both.
            for (size_t q = 0; q < quads.size(); ++q)
                if (quads[q].contains(x + 0.5f, y + 0.5f, 0.5f)) {
                    inside = true;
                    ++inkPerQuad[q];
                }
            strays += !inside;
        }
    EXPECT_EQ(strays, 0);
    for (size_t q = 0; q < quads.size(); ++q) EXPECT_GT(inkPerQuad[q], 0) << "glyph quad " << q;
}

TEST_F(InterfaceDraw, TextIsTintedByItsColour) {
    Textbox box;
    box.setFont("fonts/pixel");
    box.setTextSize(32);
    box.setText("#");
    box.setColour({1, 0, 0});
    box.onAdded();
    box.render();
    // The conditional below picks which counter to increment. Requiring some red pixels keeps an
    // empty picture from passing.
    int red = 0, other = 0;
    for (Rgba p : pixels())
        if (lit(p)) (p.g < 10 && p.b < 10 ? red : other)++;
    EXPECT_GT(red, 0);
    EXPECT_EQ(other, 0);
}

// The flat text is the reference: it is drawn first, compared with the wavy draw, then drawn again
// to show that the wave left nothing behind.
TEST_F(InterfaceDraw, WavinessBendsOnlyItsOwnDraw) {
    auto textbox = [](Textbox& box, float waviness) {
        box.setFont("fonts/body2");
        box.setTextSize(18);
        box.setText("A wavy line of text that runs across");
        box.position = {20, 100, 0};
        box.setWaviness(waviness);
        box.onAdded();
    };
    Textbox flat, wavy;
    textbox(flat, 0.0f);
    textbox(wavy, 12.0f);
    // A location of -1 means the program has no such active uniform, and GL silently ignores
    // writes to it.
    ASSERT_NE(flat.wavinessLocation, -1);
    flat.render();
    std::vector<Rgba> before = pixels();
    clear();
    wavy.render();
    EXPECT_NE(pixels(), before);
    // Other meshes drawn with the text shader stay flat.
    GLfloat after = -1.0f;
    // The variable starts at -1, so a query that writes nothing cannot pass for the expected zero.
    glGetUniformfv(wavy.font.instance->material.instance->shader->program(0), wavy.wavinessLocation, &after);
    EXPECT_EQ(after, 0.0f);
    // The wavy text must be wiped first, or the last comparison would see both texts.
    clear();
    flat.render();
    EXPECT_EQ(pixels(), before);
}

TEST_F(InterfaceDraw, MissingFontGivesItsMessagesAndNothingIsDrawn) {
    Textbox box;
    testing::internal::CaptureStdout();
    box.setFont("fonts/none");
    std::string log = testing::internal::GetCapturedStdout();
    // Two messages are expected, one with the .fnt file name and one with the name given to
    // setFont. The box is then used as usual, to show that rendering without a font leaves the
    // picture empty.
    EXPECT_NE(log.find("Couldn't find valid font fonts/none.fnt"), std::string::npos) << log;
    EXPECT_NE(log.find("Couldn't set font on textbox: fonts/none\n"), std::string::npos) << log;
    EXPECT_FALSE(box.font.valid());
    box.setTextSize(32);
    box.setText("Nothing to see");
    box.render();
    for (Rgba p : pixels()) ASSERT_FALSE(lit(p));
}

TEST_F(InterfaceDraw, BrokenFontFileIsRefused) {
    std::string name = tempPath("broken");
    // The XML stops in the middle of the common tag, so the file exists but cannot be parsed.
    ASSERT_TRUE(writeTextFile(name + ".fnt", "<font><info size=\"9\"/><common"));
    testing::internal::CaptureStdout();
    FontHandle font = getFont(name.c_str());
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(font.valid());
    EXPECT_NE(log.find("Couldn't load font " + name + ".fnt"), std::string::npos) << log;
}

TEST_F(InterfaceDraw, FontsAreSharedAndSizedByTheirPage) {
    FontHandle a = getFont("fonts/body2");
    // The name differs from the first only in case and must lead to the same instance.
    FontHandle b = getFont("FONTS/BODY2");
    ASSERT_TRUE(a.valid());
    EXPECT_EQ(a.instance, b.instance);
    EXPECT_EQ(a.instance->size, 18);
    EXPECT_EQ(a.instance->textureWidth, 256);
    // These are the printable ASCII characters without the space, 33 to 126.
    for (int c = 33; c < 127; ++c) EXPECT_GT(a.instance->glyphs[c].width, 0) << c;
    // Both handles refer to one instance, and each getFont call is paired with its own release.
    fontCache().release(a);
    fontCache().release(b);
}

// A 4 x 2 sheet of solid cells, each its own colour.
std::string writeSheet() {
    // Cells are 16 x 16 pixels and numbered row by row. Pixel (40, 20) is in column 2 of row 1, so
    // its cell is 1 * 4 + 2 = 6. Rows are stepped by the surface's pitch, which may be larger than
    // 64 * 4 bytes.
    std::string path = tempPath("cells.png");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            int cell = (y / 16) * 4 + x / 16;
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = uint8_t(30 * cell + 20);
            p[1] = uint8_t(200 - 20 * cell);
            p[2] = uint8_t(cell % 2 ? 255 : 60);
            p[3] = 255;
        }
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

// This has to stay in step with the formula in writeSheet. Cell 6 gives {200, 80, 60}; for cells 0
// to 7 red ends at 230 and green at 60, so no channel wraps.
Rgba cellColour(int cell) { return {uint8_t(30 * cell + 20), uint8_t(200 - 20 * cell), uint8_t(cell % 2 ? 255 : 60), 255}; }

TEST_F(InterfaceDraw, SpriteCellShowsThatCellWhereItIsPlaced) {
    Sprite sprite;
    sprite.setImage(writeSheet().c_str());
    EXPECT_EQ(sprite.textureSize(), vec2(64, 32));
    // Column 2 of 4 spans u from 2/4 to 3/4, and row 1 of 2 spans v from 1/2 to 2/2.
    sprite.setCell(2, 1, 4, 2);
    EXPECT_FLOAT_EQ(sprite.uLeft, 0.5f);
    EXPECT_FLOAT_EQ(sprite.uRight, 0.75f);
    EXPECT_FLOAT_EQ(sprite.vTop, 0.5f);
    EXPECT_FLOAT_EQ(sprite.vBottom, 1.0f);
    sprite.setSize(40, 20);
    // The pivot's 1.5 is limited to 1.0, which puts the sprite's bottom edge on its position.
    sprite.setPivot({0.5f, 1.5f});
    EXPECT_EQ(sprite.pivot, vec2(0.5f, 1.0f));
    sprite.position = {300, 200, 0};
    sprite.render();
    // Centred on x = 300, standing on y = 200: (280, 180) to (320, 200).
    std::vector<Rgba> image = pixels();
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            Rgba p = image[size_t(y) * kW + x];
            bool inside = x >= 280 && x < 320 && y >= 180 && y < 200;
            if (inside)
                ASSERT_EQ(p, cellColour(6)) << x << ", " << y;
            else
                ASSERT_FALSE(lit(p)) << x << ", " << y;
        }
}

TEST_F(InterfaceDraw, SpriteCellIndexCountsRowByRow) {
    Sprite sprite;
    sprite.setImage(writeSheet().c_str());
    // With four columns, index 5 is column 1 of row 1.
    sprite.setCellIndex(5, 4, 2);
    sprite.setSize(16, 16);
    sprite.position = {10, 10, 0};
    sprite.setColour({1, 1, 1});
    sprite.render();
    EXPECT_EQ(pixels()[size_t(18) * kW + 18], cellColour(5));
}

// Renders a line in each baked font and checks that it reads as text: ink inside the
// laid-out block, none outside it, and blank columns between the letters.
TEST_F(InterfaceDraw, EveryBakedFontWritesALineOfText) {
    struct Line {
        const char* font;
        uint8_t size;
    };
    const Line lines[] = {{"fonts/pixel", 16}, {"fonts/body", 24}, {"fonts/body2", 18}, {"fonts/title", 40},
                          {"fonts/ui", 12}};
    // All five lines go into one picture, which is read once after the loop.
    std::vector<Textbox> boxes(5);
    float y = 20;
    for (size_t i = 0; i < 5; ++i) {
        Textbox& box = boxes[i];
        box.setFont(lines[i].font);
        ASSERT_TRUE(box.font.valid()) << lines[i].font;
        box.setTextSize(lines[i].size);
        box.setText("Orvath of Velmire, 0123!");
        box.position = {20, y, 0};
        box.onAdded();
        box.render();
        // The step exceeds the height scanned below, leaving rows between the lines that must stay
        // blank. At size 16 it is 24 + 16 = 40, so the second line starts at 60.
        y += lines[i].size * 1.5f + 16;
    }
    std::vector<Rgba> image = pixels();
    save(image, "fonts-screenshot.png");
    // Marks the rows scanned for some line; the last loop demands that all unmarked rows are
    // blank.
    std::vector<int> inkRows(kH, 0);
    for (size_t i = 0; i < 5; ++i) {
        Textbox& box = boxes[i];
        vec2 size = box.blockSize();
        const int x0 = int(box.position.x), y0 = int(box.position.y);
        // Descenders reach below the block, which is one text size high.
        const int x1 = std::min(kW, int(box.position.x + size.x) + 2);
        const int y1 = std::min(kH, int(box.position.y + size.y * 1.5f) + 2);
        int ink = 0, gaps = 0;
        bool lastColumnInked = false;
        for (int x = x0; x < x1; ++x) {
            bool columnInked = false;
            for (int yy = y0; yy < y1; ++yy) {
                bool on = lit(image[size_t(yy) * kW + x]);
                ink += on;
                columnInked |= on;
            }
            // A gap is counted where an inked column is followed by a blank one, so a wide space
            // counts once. The columns ink, ink, blank, blank, ink, blank give 2.
            gaps += lastColumnInked && !columnInked;
            lastColumnInked = columnInked;
        }
        // At least a twentieth of the block's area must be inked: a 200 x 16 block needs more than
        // 160 pixels.
        EXPECT_GT(ink, int(size.x * size.y * 0.05f)) << lines[i].font;
        // The blanks and most letter pairs leave a clear column.
        EXPECT_GE(gaps, 8) << lines[i].font;
        // The limit to kW keeps the scan inside the image, and it also means that text reaching
        // the right edge shows up here as x1 equal to kW.
        EXPECT_LT(x1, kW) << lines[i].font << " runs off the target";
        for (int yy = y0; yy < y1; ++yy) inkRows[yy] = 1;
    }
    for (int yy = 0; yy < kH; ++yy) {
        if (inkRows[yy]) continue;
        for (int x = 0; x < kW; ++x) ASSERT_FALSE(lit(image[size_t(yy) * kW + x])) << "stray ink on row " << yy;
    }
}

} // namespace
