/*
 * Paints the textures of the world's blocks, props, effects and shadows in code, from palette
 * colours, noise and simple shapes. worldTextures() calls one painter per image and pairs the
 * result with its path; painters that serve several images take colours, a seed or a flag. Within
 * a painter the order of calls is the layering, since later shapes cover earlier ones. Seeds are
 * fixed numbers, so changing one redraws that texture's pattern. The bed and shelf sheets are
 * split into kQuad slots, which must agree with the meshes that use them.
 */
#include "WorldTextures.h"
#include "Atlas.h"
#include "Noise.h"
#include "Palette.h"
#include <cmath>

using namespace pal;

namespace {

// Fills a whole square image with any filler of this signature, passing true for its flag; `board`
// goes through as the filler's size argument.
Image tiled(int size, void (*fill)(Image&, PixelRect, Rgba, int, bool, uint32_t), Rgba base, int board,
            uint32_t seed) {
    Image img(size, size);
    fill(img, PixelRect{0, 0, size, size}, base, board, true, seed);
    return img;
}

// One stone pattern over a 32 × 32 face; runeRock() carves on top of it.
Image stone(uint32_t base, int stoneSize, uint32_t seed) {
    Image img(32, 32);
    stonesFill(img, PixelRect{0, 0, 32, 32}, rgb(base), stoneSize, seed);
    return img;
}

// Rock faces for the rising blocks: a coloured stone with a carved rune in the middle.
Image runeRock(uint32_t base, uint32_t rune, uint32_t seed) {
    Image img = stone(base, 16, seed);
    Rgba r = rgb(rune);
    // The dark frame covers texels 9 to 22 both ways, which centres it on the face, and the rune's
    // strokes stay inside it.
    img.frameRect(9, 9, 14, 14, shade(rgb(base), 0.6f));
    img.line(12, 12, 19, 19, r);
    img.line(19, 12, 12, 19, r);
    img.fillRect(15, 11, 2, 10, r);
    return img;
}

Image crate() {
    Image img(32, 32);
    planksFill(img, PixelRect{0, 0, 32, 32}, rgb(kTan), 8, true, 5);
    Rgba frame = rgb(kLightBrown);
    // Four bars, 4 texels wide, leave the planks showing in the 24 × 24 middle that the second
    // bevel outlines.
    img.fillRect(0, 0, 32, 4, frame);
    img.fillRect(0, 28, 32, 4, frame);
    img.fillRect(0, 0, 4, 32, frame);
    img.fillRect(28, 0, 4, 32, frame);
    for (int i = 3; i < 29; ++i) {  // the diagonal brace
        img.fillRect(i - 1, i - 1, 3, 3, shade(frame, 1.05f));
    }
    // The two factors swap between the outer rim and the inner panel, so their edges are shaded
    // the opposite way round. Both come after the brace and run over its ends.
    bevel(img, PixelRect{0, 0, 32, 32}, 0.6f, 1.2f);
    bevel(img, PixelRect{4, 4, 24, 24}, 1.2f, 0.6f);
    // The nails go on last, at texels 1 to 2 and 29 to 30, so the bevel does not tint them.
    for (int c : {1, 29})
        for (int d : {1, 29})
            img.fillRect(c, d, 2, 2, rgb(kSlate));
    return img;
}

Image lava(bool crust) {
    Image img(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            float n = fractalNoise(float(x), float(y), 8, 32, 31);
            // Distance from the middle value turns the noise into veins: they follow the lines
            // where it crosses 0.5. With n = 0.53 the distance is 0.03 and the texel is yellow;
            // with n = 0.8 it is 0.3, which is black crust if `crust` is set and plain orange if
            // not.
            float crack = std::fabs(n - 0.5f);
            Rgba c = crack < 0.05f ? rgb(kYellow) : (crack < 0.1f ? rgb(kAmber) : (crust ? rgb(kDarkRed) : rgb(kOrange)));
            if (crust && crack > 0.22f)
                c = rgb(kInk);
            img.set(x, y, c);
        }
    return img;
}

Image fire() {
    Image img(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Heat rises with y and the noise shifts it by up to 0.3 either way, which makes the
            // colour bands ragged. At noise 0.5, row 0 is red, row 16 has heat 0.5 and is amber,
            // and row 31 has 0.97 and is cream.
            float heat = y / 32.0f + (fractalNoise(float(x), float(y), 8, 32, 41) - 0.5f) * 0.6f;
            Rgba c = heat > 0.85f ? rgb(kCream) : heat > 0.6f ? rgb(kYellow) : heat > 0.35f ? rgb(kAmber)
                                                                  : heat > 0.1f ? rgb(kOrange) : rgb(kRed);
            img.set(x, y, c);
        }
    return img;
}

Image ice() {
    Image img(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Sampling along x + y and x - y turns the patches by 45 degrees. The second
            // coordinate goes down to -31, so the noise must accept negative input.
            float n = valueNoise(float(x + y), float(x - y), 8, 32, 51);
            img.set(x, y, n < 0.35f ? rgb(kBlue) : n < 0.7f ? rgb(kSky) : rgb(kIce));
        }
    // Each scratch ends 8 texels to the right of its start, in the column where the next one
    // begins, so they join up when the image repeats downwards.
    for (int i = 0; i < 32; i += 8)
        img.line(i, 0, i + 8, 31, rgb(kWhite));
    return img;
}

Image electric() {
    Image img(32, 32, rgb(kSky));
    for (int band = 0; band < 3; ++band) {
        // Each of the three bolts walks down in steps of 4 rows, going 3 texels left or right.
        // Carrying nx over into x starts a segment where the last one ended.
        int x = 4 + band * 10;
        for (int y = 0; y < 32; y += 4) {
            int nx = x + (hashNoise(band, y, 61) < 0.5f ? -3 : 3);
            img.line(x, y, nx, y + 4, rgb(kIce));
            img.line(x + 1, y, nx + 1, y + 4, rgb(kWhite));
            x = nx;
        }
    }
    // Sparks go on the background alone, which is recognised by its red value. A bolt colour with
    // the same red as kSky would be speckled too. Seed 62 picks the places and seed 63 the colour.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (img.get(x, y).r == rgb(kSky).r && hashNoise(x, y, 62) > 0.8f)
                img.set(x, y, hashNoise(x, y, 63) > 0.5f ? rgb(kYellow) : rgb(kBlue));
    return img;
}

// A single soft puff; burst() and cloudPuff() draw over it and count on the default size of 32.
Image particle(uint32_t centre, uint32_t edge, float radius, uint32_t seed, float lump, int size = 32) {
    Image img(size, size);
    puffFill(img, rgb(centre), rgb(edge), radius, seed, lump);
    return img;
}

Image burst(uint32_t core, uint32_t ray, uint32_t seed) {
    Image img = particle(core, ray, 0.55f, seed, 0.3f);
    for (int i = 0; i < 8; ++i) {
        // 0.785 is an eighth of a turn, and the noise turns each ray further by up to 0.4 so the
        // star looks uneven.
        float a = i * 0.785f + hashNoise(i, 0, seed) * 0.4f;
        // A length of 15 from the centre at 16 keeps the ends between 1 and 31. A ray at angle 0
        // ends at (31, 16).
        int x1 = 16 + int(std::cos(a) * 15.0f), y1 = 16 + int(std::sin(a) * 15.0f);
        img.line(16, 16, x1, y1, rgb(ray));
    }
    // Drawn last to hide the point where the eight rays meet.
    img.fillCircle(16, 16, 4, rgb(kWhite));
    return img;
}

Image heartShape(int size, uint32_t fill, uint32_t light) {
    Image img(size, size);
    // The shape is laid out on a 16 × 16 grid and scaled by s, so other sizes keep its
    // proportions.
    float s = size / 16.0f;
    img.fillCircle(5.0f * s, 6.0f * s, 3.6f * s, rgb(fill));
    img.fillCircle(11.0f * s, 6.0f * s, 3.6f * s, rgb(fill));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float fx = x / s, fy = y / s;
            // The point of the heart: a triangle below the two lobes. Its half width shrinks from
            // about 7.2 at fy = 6 to 0 at 14.5; at fy = 10 it is 3.8.
            if (fy >= 6.0f && fy <= 14.5f && std::fabs(fx - 8.0f) <= (14.5f - fy) * 0.85f)
                img.set(x, y, rgb(fill));
        }
    img.fillRect(int(4 * s), int(4 * s), int(2 * s), int(2 * s), rgb(light));
    return img;
}

Image clipping() {
    Image img(16, 16);
    for (int blade = 0; blade < 4; ++blade) {
        // Blades stand 4 texels apart with tops at differing heights. Odd ones lean right by 2,
        // even ones left by 1, and a lighter line beside each gives it thickness.
        int x = 2 + blade * 4, y = 2 + int(hashNoise(blade, 0, 71) * 4);
        Rgba c = blade % 2 ? rgb(kLightGreen) : rgb(kGreen);
        img.line(x, y + 10, x + (blade % 2 ? 2 : -1), y, c);
        img.line(x + 1, y + 10, x + 1 + (blade % 2 ? 2 : -1), y, shade(c, 1.15f));
    }
    return img;
}

Image woodchip() {
    Image img(16, 16);
    img.fillRect(3, 5, 10, 6, rgb(kTan));
    img.fillRect(3, 5, 10, 2, rgb(kSand));
    img.fillRect(4, 10, 9, 1, rgb(kLightBrown));
    // Clearing two opposite corners makes the chip less square; it has to follow the fills, which
    // would paint them again.
    img.set(3, 5, Rgba{0, 0, 0, 0});
    img.set(12, 10, Rgba{0, 0, 0, 0});
    return img;
}

Image cloudPuff(uint32_t centre, uint32_t edge, uint32_t seed) {
    Image img = particle(centre, edge, 0.95f, seed, 0.5f);
    // A second smaller puff gives the silhouette a lumpy, drawn look.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            float dx = x - 12.0f, dy = y - 11.0f;
            // A disc of radius about 4.5, up and left of the middle, is blended halfway to white.
            if (dx * dx + dy * dy < 20.0f)
                img.set(x, y, mix(img.get(x, y), rgb(kWhite, 255), 0.5f));
        }
    return img;
}

Image shadowMask(bool round) {
    Image img(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // The added 0.5 measures from texel centres, which makes the mask symmetric: columns 0
            // and 31 both give 15.5 / 16 = 0.97. That is beyond 0.92, so the whole border is
            // transparent in both shapes.
            float dx = std::fabs(x + 0.5f - 16.0f) / 16.0f, dy = std::fabs(y + 0.5f - 16.0f) / 16.0f;
            // The sixth powers bend the circle into a square with rounded corners. At texel (25,
            // 25) both distances are 0.59: the round mask gets d = 0.84 and opacity 0.35, the
            // square one d = 0.67 and 0.7.
            float d = round ? std::sqrt(dx * dx + dy * dy) : std::pow(std::pow(dx, 6.0f) + std::pow(dy, 6.0f), 1.0f / 6.0f);
            float a = d < 0.55f ? 1.0f : d < 0.75f ? 0.7f : d < 0.92f ? 0.35f : 0.0f;
            img.set(x, y, Rgba{255, 255, 255, uint8_t(a * 255.0f)});  // white: full shadow where opaque
        }
    return img;
}

Image switchTop(uint32_t colour, bool on) {
    Image img(32, 32);
    Rgba base = on ? rgb(colour) : shade(rgb(colour), 0.45f);
    // Both states use the same stone and seed, so pressing a switch changes the button and the
    // yellow frame but not the plate.
    stonesFill(img, PixelRect{0, 0, 32, 32}, rgb(kGrey), 32, 81);
    img.fillCircle(16, 16, 12, shade(base, 0.7f));
    img.fillCircle(16, 16, 10, base);
    img.fillCircle(13, 13, 3, on ? rgb(kWhite) : shade(base, 1.3f));
    if (on)
        img.frameRect(2, 2, 28, 28, rgb(kYellow));
    img.fillRect(0, 30, 32, 2, shade(rgb(kGrey), 0.7f));  // the rim the sides use
    return img;
}

// The top 48 rows are the paper and the bottom 16 the wood. Everything written on the paper must
// stay above row 48, as the planks are painted last.
Image parchment(bool news) {
    Image img(64, 64);
    ditherFill(img, PixelRect{0, 0, 64, 48}, rgb(kCream), 0.05f, 91);
    bevel(img, PixelRect{0, 0, 64, 48}, 0.8f, 0.9f);
    if (news) {
        img.fillRect(6, 4, 52, 6, rgb(kDarkRed));  // the headline
        img.fillRect(6, 13, 20, 16, rgb(kSand));
        img.frameRect(6, 13, 20, 16, rgb(kBrown));
        img.fillCircle(16, 21, 4, rgb(kLightBrown));
        scribbleLines(img, PixelRect{29, 12, 30, 20}, rgb(kInk), 3, 92);
        scribbleLines(img, PixelRect{5, 31, 54, 16}, rgb(kInk), 3, 93);
    } else {
        scribbleLines(img, PixelRect{6, 4, 52, 40}, rgb(kBrown), 4, 94);
        img.fillCircle(50, 40, 4, rgb(kRed));  // wax seal
    }
    planksFill(img, PixelRect{0, 48, 64, 16}, rgb(kLightBrown), 16, true, 95);
    return img;
}

Image bedSheet() {
    Image img(64, 64);
    PixelRect quilt = kQuad.rect(bed::kQuilt);
    for (int y = 0; y < quilt.h; ++y)
        for (int x = 0; x < quilt.w; ++x) {
            // Checks of 8 × 8 texels; the stitching below runs along their top and left edges.
            bool check = ((x / 8) + (y / 8)) % 2;
            img.set(quilt.x + x, quilt.y + y, check ? rgb(kRed) : rgb(kCream));
        }
    for (int i = 0; i < 32; i += 8) {
        img.line(quilt.x + i, quilt.y, quilt.x + i, quilt.y + 31, rgb(kDarkRed));
        img.line(quilt.x, quilt.y + i, quilt.x + 31, quilt.y + i, rgb(kDarkRed));
    }
    clothFill(img, kQuad.rect(bed::kPillow), rgb(kWhite), 101);
    planksFill(img, kQuad.rect(bed::kFrame), rgb(kBrown), 8, true, 102);
    clothFill(img, kQuad.rect(bed::kSheet), rgb(kDarkRed), 103);
    return img;
}

Image shelfSheet() {
    Image img(64, 64);
    const uint32_t spines[] = {kRed, kBlue, kGreen, kAmber, kPlum, kDarkRed, kNavy, kCream};
    for (int slot : {shelf::kBooks, shelf::kBooks2}) {
        PixelRect r = kQuad.rect(slot);
        img.fillRect(r.x, r.y, r.w, r.h, rgb(kInk));
        for (int x = 0; x < r.w;) {
            // A book is at least 3 texels wide, so the loop moves on. The spine takes w - 1 of
            // them and the last column stays dark as a gap. Hashing with the slot gives the two
            // shelves different books.
            int w = 3 + int(hashNoise(x, slot, 111) * 3);
            int top = 4 + int(hashNoise(x, slot, 112) * 8);
            // The remainder keeps the index inside the eight colours even if the noise reaches 1.
            Rgba c = rgb(spines[int(hashNoise(x, slot, 113) * 8) % 8]);
            img.fillRect(r.x + x, r.y + top, w - 1, r.h - top, c);
            img.fillRect(r.x + x, r.y + top + 4, w - 1, 1, rgb(kGold));
            x += w;
        }
    }
    planksFill(img, kQuad.rect(shelf::kWood), rgb(kBrown), 8, true, 114);
    planksFill(img, kQuad.rect(shelf::kBack), rgb(kDarkBrown), 16, false, 115);
    return img;
}

Image waveSheet(uint32_t crest, uint32_t body) {
    Image img(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            float foam = hashNoise(x, y, 131);
            Rgba c = y < 6 ? rgb(kWhite) : (foam > 0.85f ? rgb(crest) : rgb(body));
            // The foam rows have a steady 230; below them the wave fades from 194 in row 6 to 44
            // in row 31. An image of 40 rows would go below zero and wrap round to opaque.
            c.a = uint8_t(y < 6 ? 230 : 230 - y * 6);
            img.set(x, y, c);
        }
    return img;
}

Image puzzlePiece() {
    Image img(32, 32);
    ditherFill(img, PixelRect{0, 0, 32, 32}, rgb(kAmber), 0.1f, 141);
    // A swirl emblem: the joke of the set.
    for (int i = 0; i < 3; ++i)
        img.fillCircle(16, 22 - i * 5.5f, 8.0f - i * 2.2f, shade(rgb(kBrown), 1.0f + i * 0.12f));
    img.fillRect(11, 19, 3, 3, rgb(kWhite));
    img.fillRect(18, 19, 3, 3, rgb(kWhite));
    img.set(12, 20, rgb(kInk));
    img.set(19, 20, rgb(kInk));
    bevel(img, PixelRect{0, 0, 32, 32}, 0.7f, 1.2f);
    return img;
}

}  // namespace

std::vector<NamedImage> worldTextures() {
    std::vector<NamedImage> out;
    // Takes the image by value and moves it into the list.
    auto add = [&](const char* path, Image img) { out.push_back({path, std::move(img)}); };
    add("mats/bed.png", bedSheet());
    add("mats/blackrock.png", stone(kCharcoal, 8, 11));
    add("mats/clipping.png", clipping());
    add("mats/cloud.png", cloudPuff(kWhite, kLightGrey, 12));
    add("mats/crate.png", crate());
    add("mats/electric.png", electric());
    add("mats/electroblast.png", burst(kIce, kSky, 13));
    add("mats/evaporate.png", particle(kWhite, kViolet, 0.9f, 14, 0.7f));
    add("mats/explosion.png", burst(kYellow, kOrange, 15));
    add("mats/fire.png", fire());
    add("mats/ice_dk.png", ice());
    add("mats/lava.png", lava(true));
    add("mats/love.png", heartShape(16, kPink, kWhite));
    add("mats/rock-blue.png", runeRock(kBlue, kIce, 16));
    add("mats/rock-red.png", runeRock(kRed, kAmber, 17));
    add("mats/rock.png", stone(kGrey, 16, 18));
    add("mats/scroll-news.png", parchment(true));
    add("mats/scroll.png", parchment(false));
    add("mats/shelf.png", shelfSheet());
    add("mats/smask-circ.png", shadowMask(true));
    add("mats/smask-rect.png", shadowMask(false));
    add("mats/smoke.png", particle(kLightGrey, kSlate, 0.9f, 19, 0.6f));
    add("mats/switch_on_blue.png", switchTop(kSky, true));
    add("mats/switch_off_blue.png", switchTop(kSky, false));
    add("mats/switch_on_red.png", switchTop(kRed, true));
    add("mats/switch_off_red.png", switchTop(kRed, false));
    add("mats/wave.png", waveSheet(kIce, kSky));
    add("mats/wavelava.png", waveSheet(kYellow, kOrange));
    add("mats/white.png", Image(4, 4, rgb(0xffffff)));
    add("mats/woodboard.png", tiled(32, planksFill, rgb(kLightBrown), 8, 20));
    add("mats/woodchip.png", woodchip());
    add("mats/wooddarkb.png", tiled(32, planksFill, rgb(kBrown), 8, 21));
    add("mats/puzzle.png", puzzlePiece());
    return out;
}
