// Props seen as the game's follow camera sees them, 28 units off: the blob shadow under a
// prop darkens the floor around it and never covers the prop itself.
#include "RenderFixtures.h"
#include "props/PropBed.h"
#include "props/PropShelf.h"
#include "props/PropTable.h"
#include "support/PropWorld.h"
#include <glm/gtc/matrix_transform.hpp>

namespace {

using fixtures::Rgba;
constexpr Rgba kFloor{120, 80, 60, 255};

class PropShadowDraw : public PropWorld, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        PropWorld::SetUp();
        gl = GlTestContext::get();
        ASSERT_NE(gl, nullptr) << "no OpenGL 3.3 core context";
    }
    // The camera's offset and near plane; a narrow view so the prop fills the picture.
    std::vector<Rgba> picture(Prop* prop, float shadowSize) {
        gl->beginFrame(kFloor);
        vec3 at = prop->position + vec3(0.0f, 0.6f, 0.0f);
        gl->graphics().viewMatrix = glm::lookAt(at + vec3(0.0f, 20.0f, 20.0f), at, vec3(0, 1, 0));
        gl->graphics().projectionMatrix = glm::perspective(glm::radians(5.0f), 1.0f, 0.1f, 1000.0f);
        prop->shadowSize = shadowSize;
        prop->render();
        return gl->readPixels();
    }
    Prop* placed(const std::string& name) {
        if (name == "table") return spawn<PropTable>(4, 4, 1);
        if (name == "bed") return spawn<PropBed>(4, 4, 1);
        return spawn<PropShelf>(4, 4, 1);
    }

    GlTestContext* gl = nullptr;
};

TEST_P(PropShadowDraw, TheShadowLeavesEveryPixelOfThePropAsItWas) {
    Prop* prop = placed(GetParam());
    const float shadowSize = prop->shadowSize;
    ASSERT_GT(shadowSize, 0.0f);
    std::vector<Rgba> bare = picture(prop, 0.0f);
    std::vector<Rgba> shaded = picture(prop, shadowSize);
    size_t propPixels = 0, hidden = 0, darkened = 0;
    for (size_t i = 0; i < bare.size(); ++i) {
        if (bare[i] == kFloor) {
            darkened += shaded[i].r < kFloor.r - 10;
            continue;
        }
        ++propPixels;
        hidden += !(bare[i] == shaded[i]);
    }
    ASSERT_GT(propPixels, bare.size() / 8) << "the prop fills the view";
    EXPECT_EQ(hidden, 0u) << "of " << propPixels << " pixels of the " << GetParam();
    EXPECT_GT(darkened, 0u) << "the shadow shows on the floor around it";
}

INSTANTIATE_TEST_SUITE_P(Props, PropShadowDraw, ::testing::Values("table", "bed", "shelf"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
