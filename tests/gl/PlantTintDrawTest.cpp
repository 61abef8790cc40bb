// Trees and grass across a map, each with the tint its place gives it, drawn with the
// shipped plant shader: every one of them still reads as green.
#include "RenderFixtures.h"
#include "props/PropGrass.h"
#include "props/PropTree.h"
#include "support/PropWorld.h"
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace {

using fixtures::Rgba;
constexpr Rgba kSky{0, 0, 0, 255};
// Leaves are green from a warm yellow-green to a cool blue-green, and so is a plant's
// leaves' mean hue, in the narrower band of a leafy green.
constexpr float kGreenFrom = 60.0f, kGreenTo = 160.0f;
constexpr float kLeafyFrom = 75.0f, kLeafyTo = 150.0f;

float hueOf(Rgba p) {
    float r = p.r / 255.0f, g = p.g / 255.0f, b = p.b / 255.0f;
    float hi = std::max({r, g, b}), lo = std::min({r, g, b}), span = hi - lo;
    if (span < 1e-4f) return -1.0f;
    float h = hi == r ? std::fmod((g - b) / span, 6.0f) : hi == g ? (b - r) / span + 2.0f : (r - g) / span + 4.0f;
    return h < 0.0f ? h * 60.0f + 360.0f : h * 60.0f;
}

bool isGreen(Rgba p) {
    float h = hueOf(p);
    // Coloured, not grey: the channels lie apart by a fifth of the brightest.
    int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
    return h >= kGreenFrom && h <= kGreenTo && (hi - lo) * 5 > hi;
}

struct PlantCase {
    const char* name;
    float height;  // framed from the ground to here
};

class PlantTintDraw : public PropWorld, public ::testing::WithParamInterface<PlantCase> {
protected:
    void SetUp() override {
        PropWorld::SetUp();
        gl = GlTestContext::get();
        ASSERT_NE(gl, nullptr) << "no OpenGL 3.3 core context";
    }
    MapEntity* plantAt(int x, int z, uint8_t id, float*& tint) {
        if (std::string(GetParam().name) == "tree") {
            auto* tree = spawn<PropTree>(x, z, id);
            tint = &tree->tint;
            return tree;
        }
        auto* grass = spawn<PropGrass>(x, z, id);
        tint = &grass->tint;
        return grass;
    }
    // From the follow camera's side, framed close.
    std::vector<Rgba> picture(MapEntity* plant) {
        gl->beginFrame(kSky);
        vec3 at = plant->position + vec3(0.0f, GetParam().height * 0.5f, 0.0f);
        gl->graphics().viewMatrix = glm::lookAt(at + vec3(0.0f, 20.0f, 20.0f), at, vec3(0, 1, 0));
        float fov = 2.0f * std::atan(GetParam().height * 0.6f / 28.0f);
        gl->graphics().projectionMatrix = glm::perspective(fov, 1.0f, 0.1f, 1000.0f);
        plant->shadowSize = 0.0f;
        plant->render();
        return gl->readPixels();
    }

    GlTestContext* gl = nullptr;
};

TEST_P(PlantTintDraw, EveryPlantOfAFieldStaysGreen) {
    float lowest = 0.0f, highest = 0.0f;
    uint8_t id = 1;
    for (int x = 0; x < 16; x += 2)
        for (int z = 1; z < 16; z += 4) {
            float* tint = nullptr;
            MapEntity* plant = plantAt(x, z, id++, tint);
            lowest = std::min(lowest, *tint);
            highest = std::max(highest, *tint);
            const float own = *tint;
            // Its leaves, found in the picture without a tint.
            *tint = 0.0f;
            std::vector<Rgba> plain = picture(plant);
            *tint = own;
            std::vector<Rgba> tinted = picture(plant);
            size_t leaves = 0, green = 0;
            float hues = 0.0f;
            for (size_t i = 0; i < plain.size(); ++i) {
                if (!isGreen(plain[i])) continue;
                ++leaves;
                green += isGreen(tinted[i]);
                hues += hueOf(tinted[i]);
            }
            ASSERT_GT(leaves, plain.size() / 20) << "cell " << x << ", " << z;
            const float hue = hues / float(leaves);
            SCOPED_TRACE(std::string(GetParam().name) + " on cell " + std::to_string(x) + ", " + std::to_string(z) +
                         " with tint " + std::to_string(own));
            EXPECT_GT(green, leaves * 9 / 10) << green << " of " << leaves << " leaf pixels green";
            EXPECT_GE(hue, kLeafyFrom);
            EXPECT_LE(hue, kLeafyTo);
            destroy(plant);
        }
    EXPECT_LT(lowest, -0.9f) << "the field spans the cool tints";
    EXPECT_GT(highest, 0.9f) << "and the warm ones";
}

// Two plants of different places differ a little, so a forest is not one flat green.
TEST_P(PlantTintDraw, PlantsOfDifferentPlacesDiffer) {
    float* tint = nullptr;
    MapEntity* plant = plantAt(4, 4, 1, tint);
    uint64_t sums[2] = {0, 0};
    int i = 0;
    for (float t : {-1.2f, 1.2f}) {
        *tint = t;
        for (const Rgba& p : picture(plant))
            if (!(p == kSky)) sums[i] += uint64_t(p.r) * 4 / (uint64_t(p.b) + 1);
        ++i;
    }
    EXPECT_GT(sums[1], sums[0] * 11 / 10) << "the warm one is redder against its blue";
}

INSTANTIATE_TEST_SUITE_P(Plants, PlantTintDraw, ::testing::Values(PlantCase{"tree", 4.0f}, PlantCase{"grass", 1.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
