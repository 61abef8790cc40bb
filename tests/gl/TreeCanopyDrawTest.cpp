// A tree drawn through the real renderer: while the hero stands behind it (north, as the
// camera looks north), its crown is drawn thinned so the hero shows through.
#include "RenderFixtures.h"
#include "props/PropTree.h"
#include "support/PropWorld.h"
#include <glm/gtc/matrix_transform.hpp>

namespace {

using fixtures::Rgba;

class TreeCanopyDraw : public PropWorld {
protected:
    void SetUp() override {
        PropWorld::SetUp();
        gl = GlTestContext::get();
        ASSERT_NE(gl, nullptr) << "no OpenGL 3.3 core context";
    }
    // The pixels the tree covers around its crown, seen from the south and above as the
    // game's camera sees it; framed close, so each leaf face spans many pixels.
    int covered(PropTree* tree) {
        gl->beginFrame({0, 0, 0, 255});
        vec3 at = tree->position + vec3(0.0f, 3.2f, 0.0f);
        gl->graphics().viewMatrix = glm::lookAt(at + vec3(0.0f, 12.0f, 12.0f), at, vec3(0.0f, 1.0f, 0.0f));
        gl->graphics().projectionMatrix = glm::ortho(-1.6f, 1.6f, -1.6f, 1.6f, 0.1f, 100.0f);
        tree->render();
        int n = 0;
        for (const Rgba& p : gl->readPixels()) n += p == Rgba{0, 0, 0, 255} ? 0 : 1;
        return n;
    }

    GlTestContext* gl = nullptr;
};
}  // namespace

TEST_F(TreeCanopyDraw, TheCrownThinsWhileTheHeroStandsBehindIt) {
    PropTree* tree = spawn<PropTree>(4, 6, 0);
    tree->shadowSize = 0.0f;
    TestActor* hero = actorAt(cell(4, 9));  // south of the tree, in plain view
    frame();
    int full = covered(tree);
    ASSERT_GT(full, 1000) << "the crown fills the view";

    hero->position = cell(4, 5);  // just north of the trunk, under the crown as seen
    frame();
    int thinned = covered(tree);
    EXPECT_LT(thinned, full * 6 / 10) << "crown thinned from " << full << " to " << thinned << " pixels";
    EXPECT_GT(thinned, full / 10) << "some leaves still show";

    hero->position = cell(4, 9);
    frame();
    EXPECT_GT(covered(tree), full * 9 / 10) << "whole again once the hero walks on";
}
