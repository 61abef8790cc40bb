// An actor drawn with the forged blacksmith and a sword in its hand through the real
// MeshRenderer: the sword follows the hand joint, a hit flashes the body red, and a dark
// outline rings the figure.
#include "RenderFixtures.h"
#include "support/ActorWorld.h"
#include "world/EntityAxes.h"
#include <glm/gtc/matrix_transform.hpp>
#include <tuple>
#include <utility>

namespace {

using fixtures::Rgba;

// A plain model standing in for the sword pickup in the hand.
class HeldModel : public MapEntity {
public:
    HeldModel() : MapEntity(43) {
        model.load("models/swordsword.iqm", 0.3f);
        model.setMaterial("models/sword.png", "shaders/standard.dsh");
    }
    void render() override { model.draw(entityMatrix(*this)); }
    Model3D model;
};

struct Pixel {
    float x, y;
};

class ActorDraw : public fixtures::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        actor.shadowSize = 0.0f;
        actor.state = Entity::kRunning;
        actor.health = 3;
        actor.loadModel();
        ASSERT_NE(actor.weaponBone, nullptr);
        actor.carry(new HeldModel(), 43);
    }
    // The actor seen from the front (+z), framed from its feet to above its head.
    void look(Rgba background = {0, 0, 0, 255}) {
        gl->beginFrame(background);
        gl->graphics().viewMatrix = mat4(1.0f);
        gl->graphics().projectionMatrix = projection;
    }
    Pixel project(vec3 world) const {
        vec4 clip = projection * vec4(world, 1.0f);
        return {(clip.x * 0.5f + 0.5f) * GlTestContext::kWidth, (clip.y * 0.5f + 0.5f) * GlTestContext::kHeight};
    }
    vec3 hand() const {
        return vec3(entityMatrix(actor) * actor.model.attachmentMatrix(*actor.weaponBone, false) * vec4(0, 0, 0, 1));
    }
    // Pixels where the full draw differs from the body alone: the sword's.
    std::vector<Pixel> swordPixels() {
        look();
        actor.render();
        std::vector<Rgba> full = gl->readPixels();
        look();
        actor.model.draw(entityMatrix(actor));
        std::vector<Rgba> body = gl->readPixels();
        std::vector<Pixel> sword;
        for (size_t i = 0; i < full.size(); ++i)
            if (!(full[i] == body[i]))
                sword.push_back({float(i % GlTestContext::kWidth) + 0.5f, float(i / GlTestContext::kWidth) + 0.5f});
        return sword;
    }
    static Pixel centre(const std::vector<Pixel>& pixels) {
        Pixel c{0, 0};
        for (const Pixel& p : pixels) {
            c.x += p.x / float(pixels.size());
            c.y += p.y / float(pixels.size());
        }
        return c;
    }
    static float nearest(const std::vector<Pixel>& pixels, Pixel to) {
        float best = 1e9f;
        for (const Pixel& p : pixels) best = std::min(best, std::hypot(p.x - to.x, p.y - to.y));
        return best;
    }

    TestActor actor;
    mat4 projection = glm::ortho(-1.5f, 1.5f, -0.5f, 2.5f, -100.0f, 100.0f);
};

TEST_F(ActorDraw, TheSwordMovesWithTheHandBetweenTwoPoses) {
    actor.holdAnim(Actor::kIdle, 0.0f, 1.0f);
    Pixel handA = project(hand());
    std::vector<Pixel> swordA = swordPixels();
    actor.holdAnim(Actor::kStrikeFore, 5.0f, 1.0f);
    Pixel handB = project(hand());
    std::vector<Pixel> swordB = swordPixels();

    ASSERT_GT(swordA.size(), 10u);
    ASSERT_GT(swordB.size(), 10u);
    EXPECT_LT(nearest(swordA, handA), 3.0f) << "the sword sits in the hand";
    EXPECT_LT(nearest(swordB, handB), 3.0f) << "the sword sits in the hand";
    Pixel a = centre(swordA), b = centre(swordB);
    vec2 swordMove(b.x - a.x, b.y - a.y), handMove(handB.x - handA.x, handB.y - handA.y);
    // This also keeps normalize below from dividing by a zero length.
    ASSERT_GT(glm::length(handMove), 3.0f) << "the two poses move the hand";
    EXPECT_GT(glm::length(swordMove), 3.0f);
    // A dot product above 0.3 allows up to about 72 degrees between the two moves. The sword turns
    // as well as shifts, so its centre need not follow the hand exactly.
    EXPECT_GT(glm::dot(glm::normalize(swordMove), glm::normalize(handMove)), 0.3f)
        << "sword (" << swordMove.x << ", " << swordMove.y << ") hand (" << handMove.x << ", " << handMove.y << ")";
}

TEST_F(ActorDraw, AHitFlashesTheBodyRed) {
    // Empty the hand, so that the sword's colours stay out of the ratio.
    actor.carry(nullptr, 0);
    actor.holdAnim(Actor::kIdle, 0.0f, 1.0f);
    // Sums red over green for the whole picture. The black background adds to neither, and the
    // floor of 1 avoids dividing by zero when nothing green is drawn.
    auto redness = [&] {
        look();
        actor.render();
        double red = 0, green = 0;
        for (const Rgba& p : gl->readPixels()) {
            red += p.r;
            green += p.g;
        }
        return red / std::max(green, 1.0);
    };
    double plain = redness();
    actor.flashTimer = 0.5f;
    // A step of zero seconds lets the actor take up the new timer value without time passing.
    actor.update(0.0f);
    double flashed = redness();
    EXPECT_GT(flashed, plain * 1.5) << plain << " then " << flashed;
    actor.flashTimer = 0.0f;
    actor.update(0.0f);
    // With the timer back at zero the ratio must return to within 1% of the first, so the flash
    // leaves no tint behind.
    EXPECT_NEAR(redness(), plain, plain * 0.01);
}

TEST_F(ActorDraw, ADarkOutlineRingsTheFigure) {
    actor.carry(nullptr, 0);
    actor.holdAnim(Actor::kIdle, 0.0f, 1.0f);
    const Rgba white{255, 255, 255, 255};
    // The picture is the test's small target, not the game's canvas.
    GraphicsContext& graphics = gl->graphics();
    const auto canvas = std::make_pair(graphics.renderWidth, graphics.renderHeight);
    graphics.renderWidth = GlTestContext::kWidth;
    graphics.renderHeight = GlTestContext::kHeight;
    // Turned a little and seen from a little above, as the game's camera sees a figure.
    actor.rotation = glm::angleAxis(0.5f, vec3(0, 1, 0)) * actor.rotation;
    auto drawnWith = [&](const char* shader) {
        actor.setTexture("models/blacksmith2.png", shader);
        look(white);
        graphics.viewMatrix = glm::rotate(mat4(1.0f), 0.5f, vec3(1, 0, 0));
        actor.render();
        return gl->readPixels();
    };
    // The same figure without an outline pass.
    std::vector<Rgba> bare = drawnWith("shaders/standard.dsh");
    std::vector<Rgba> outlined = drawnWith("shaders/actor.dsh");
    std::tie(graphics.renderWidth, graphics.renderHeight) = canvas;
    int figure = 0, ring = 0;
    double ringLight = 0;
    for (size_t i = 0; i < bare.size(); ++i) {
        if (!(bare[i] == white)) ++figure;
        if (bare[i] == white && !(outlined[i] == white)) {
            ++ring;
            ringLight += (outlined[i].r + outlined[i].g + outlined[i].b) / 3.0;
        }
    }
    ASSERT_GT(figure, 200);
    EXPECT_GT(ring, 40) << "a pixel's ring about a figure of " << figure;
    EXPECT_LT(ringLight / std::max(ring, 1), 70.0) << "and a dark one";
}

}  // namespace
