/*
 * Draws one map entity from straight above in three states: no shadow size, a size, and inactive.
 * Pixels read at the centre and in a corner show whether the blob was drawn and stayed local.
 */
#include "RenderFixtures.h"
#include "world/MapEntity.h"
#include <glm/gtc/matrix_transform.hpp>

namespace {
using ShadowDraw = fixtures::GlTest;

TEST_F(ShadowDraw, MapEntityDrawsItsBlobOnlyWhenItHasASize) {
    MapEntity entity(0);
    entity.state = Entity::kRunning;
    gl->beginFrame({200, 200, 200, 255});
    // Looking straight down at the ground under the entity.
    gl->graphics().viewMatrix = glm::rotate(mat4(1.0f), glm::radians(90.0f), vec3(1, 0, 0));
    gl->graphics().projectionMatrix = glm::ortho(-1.0f, 1.0f, -1.0f, 1.0f, -10.0f, 10.0f);
    entity.render();
    EXPECT_EQ(gl->readPixel(32, 32).r, 200);
    entity.shadowSize = 1.0f;
    entity.render();
    EXPECT_LT(gl->readPixel(32, 32).r, 170);
    EXPECT_EQ(gl->readPixel(1, 1).r, 200);
    entity.setActive(false);
    // The blob drawn above is still in the picture until a new frame starts.
    gl->beginFrame({200, 200, 200, 255});
    entity.render();
    EXPECT_EQ(gl->readPixel(32, 32).r, 200);
}
}  // namespace
