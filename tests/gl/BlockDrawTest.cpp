// A rising block drawn through the real renderer: it shows at the height its flag gives
// it, and the hero standing on it is drawn on top.
#include "RenderFixtures.h"
#include "props/PropBlockRaise.h"
#include "support/PropWorld.h"
#include <glm/gtc/matrix_transform.hpp>

namespace {

using fixtures::Rgba;

class BlockDraw : public PropWorld {
protected:
    void SetUp() override {
        PropWorld::SetUp();
        gl = GlTestContext::get();
        ASSERT_NE(gl, nullptr) << "no OpenGL 3.3 core context";
    }
    // Seen from the south, level with the ground: one unit is kWidth / 8 pixels.
    void look(vec3 at) {
        gl->beginFrame({0, 0, 0, 255});
        gl->graphics().viewMatrix = glm::translate(mat4(1.0f), -vec3(at.x, at.y, at.z + 20.0f));
        gl->graphics().projectionMatrix = glm::ortho(-4.0f, 4.0f, -4.0f, 4.0f, 0.1f, 100.0f);
    }
    // The highest pixel row with anything drawn, in world units above `at`.
    float topOf(const std::vector<Entity*>& drawn, vec3 at) {
        look(at);
        for (Entity* e : drawn) e->render();
        std::vector<Rgba> pixels = gl->readPixels();
        for (int row = GlTestContext::kHeight - 1; row >= 0; --row)
            for (int x = 0; x < GlTestContext::kWidth; ++x)
                if (!(pixels[size_t(row * GlTestContext::kWidth + x)] == Rgba{0, 0, 0, 255}))
                    return (float(row) + 1.0f) * 8.0f / GlTestContext::kHeight - 4.0f;
        return -100.0f;
    }

    GlTestContext* gl = nullptr;
};

TEST_F(BlockDraw, ARaisedBlockIsDrawnAtItsNewHeightWithTheHeroOnTop) {
    raise(4, 4, 4);  // 2.25 up: lowered by 1.5 it still shows
    PropBlockRaise* block = spawn<PropBlockRaise>(4, 4, 80, 23);
    block->shadowSize = 0.0f;
    vec3 at = cell(4, 4);
    float low = topOf({block}, at);
    ASSERT_GT(low, -4.0f) << "the lowered block shows above its cell";

    map.setFlag(23, true);
    run(1.0f);
    float high = topOf({block}, at);
    EXPECT_NEAR(high - low, 1.5f, 0.2f) << "drawn 1.5 higher: from " << low << " to " << high;

    TestActor* hero = actorAt(at + vec3(0.0f, 2.0f, 0.0f));
    hero->loadModel();
    run(1.0f);
    EXPECT_GT(hero->position.y, block->position.y + 1.0f) << "the hero stands on the block";
    float withHero = topOf({block, hero}, at);
    EXPECT_GT(withHero, high + 1.0f) << "the hero is drawn above the block's top";
}

}  // namespace
