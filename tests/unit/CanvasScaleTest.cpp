/*
 * Scaling a Canvas down must weigh source pixels by the area a target pixel covers, including
 * fractions of a pixel, and must weigh colour by alpha.
 */
#include "Canvas.h"
#include <gtest/gtest.h>

TEST(CanvasScale, ReductionAveragesTheAreaEachPixelCovers) {
    Canvas c(4, 2);
    c.fillRect(0, 0, 2, 2, {200, 0, 0, 255});
    c.fillRect(2, 0, 2, 2, {0, 0, 100, 255});
    Canvas half = c.scaledTo(2, 1);
    ASSERT_EQ(2, half.width());
    ASSERT_EQ(1, half.height());
    // Scaled straight from the 4 by 2 source: half its pixels have red 200 and half blue 100, so
    // the means are 100 and 50.
    Canvas one = c.scaledTo(1, 1);
    Colour left = half.pixel(0, 0), right = half.pixel(1, 0), mean = one.pixel(0, 0);
    EXPECT_EQ(200, left.r);
    EXPECT_EQ(100, right.b);
    EXPECT_EQ(100, mean.r);
    EXPECT_EQ(50, mean.b);
    EXPECT_EQ(255, mean.a);
}

// Transparent pixels carry no colour: mixing them in must thin the alpha, not darken.
TEST(CanvasScale, TransparentPixelsThinTheAlphaWithoutDarkening) {
    Canvas c(3, 3);
    c.fillRect(0, 0, 1, 3, {240, 120, 60, 255});
    Canvas small = c.scaledTo(2, 2);
    Colour p = small.pixel(0, 0);
    EXPECT_EQ(240, p.r);
    EXPECT_EQ(120, p.g);
    EXPECT_EQ(60, p.b);
    // The left target pixel covers 1.5 source columns, one of them painted.
    EXPECT_EQ(170, p.a);
    // The right target pixel covers source columns 1.5 to 3, which are empty throughout.
    EXPECT_EQ(0, small.pixel(1, 0).a);
}

TEST(CanvasScale, AnEvenPictureKeepsItsColourAtEverySize) {
    const Colour gold{210, 160, 40, 255};
    // Neither side divides evenly: at size 16 a target pixel covers 19.75 by 17.75 source pixels,
    // so the partial weights at the edges must still add up to the whole.
    Canvas logo(316, 284);
    logo.clear(gold);
    for (int size : {16, 24, 48, 256}) {
        Canvas icon = logo.scaledTo(size, size);
        for (auto [x, y] : {std::pair{0, 0}, {size - 1, size - 1}, {size / 2, size / 3}}) {
            Colour p = icon.pixel(x, y);
            EXPECT_EQ(gold.r, p.r) << size;
            EXPECT_EQ(gold.a, p.a) << size;
        }
    }
}
