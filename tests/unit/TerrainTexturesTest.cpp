// The baked terrain textures: each environment's rock keeps a structure of its own.
#include "Image.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
// The layers that make an environment's raised rock, and so its cliffs.
const char* const kRockLayers[] = {"grassland-stone", "forest-earth", "snow-rock", "cold-rock",
                                   "hot-basalt", "hot-rock", "black-rock", "tower-wall"};

struct Grey {
    int w = 0, h = 0;
    std::vector<double> v;
};

Grey grey(const std::string& path) {
    Image img = Image::loadPng(path);
    Grey g{img.width(), img.height(), {}};
    for (const Rgba& p : img.pixels()) g.v.push_back(0.299 * p.r + 0.587 * p.g + 0.114 * p.b);
    return g;
}

// Pearson correlation of the greyscale, highest over every wrap-around shift: a layout
// recoloured or slid along still counts as the same layout.
double worstCorrelation(const Grey& a, const Grey& b) {
    auto centred = [](const Grey& g) {
        double mean = 0;
        for (double x : g.v) mean += x;
        mean /= double(g.v.size());
        std::vector<double> c;
        double norm = 0;
        for (double x : g.v) c.push_back(x - mean), norm += (x - mean) * (x - mean);
        return std::make_pair(c, std::sqrt(norm));
    };
    auto [ca, na] = centred(a);
    auto [cb, nb] = centred(b);
    if (na == 0 || nb == 0) return 1.0;  // a flat texture has no structure of its own
    double worst = -1.0;
    for (int dy = 0; dy < a.h; ++dy)
        for (int dx = 0; dx < a.w; ++dx) {
            double sum = 0;
            for (int y = 0; y < a.h; ++y)
                for (int x = 0; x < a.w; ++x)
                    sum += ca[size_t(y * a.w + x)] * cb[size_t(((y + dy) % a.h) * a.w + (x + dx) % a.w)];
            worst = std::max(worst, sum / (na * nb));
        }
    return worst;
}

class RockTextures : public ::testing::TestWithParam<const char*> {};
}  // namespace

TEST_P(RockTextures, EveryPairOfEnvironmentsDiffers) {
    std::vector<Grey> rocks;
    for (const char* layer : kRockLayers) {
        rocks.push_back(grey(std::string(ORVATH_BIN_DIR) + "/mats/terrain-" + layer + GetParam() + ".png"));
        ASSERT_EQ(rocks.back().w, 32) << layer;
        ASSERT_EQ(rocks.back().h, 32) << layer;
    }
    for (size_t i = 0; i < rocks.size(); ++i)
        for (size_t j = i + 1; j < rocks.size(); ++j)
            EXPECT_LT(worstCorrelation(rocks[i], rocks[j]), 0.4) << kRockLayers[i] << " and " << kRockLayers[j];
}

// The surfaces on top and the cliff faces under them.
INSTANTIATE_TEST_SUITE_P(TerrainTextures, RockTextures, ::testing::Values("", "-edge"),
                         [](const auto& info) { return std::string(info.param[0] ? "Cliffs" : "Surfaces"); });
