// The HUD drawn with the shipped fonts and pictures: its typewriter, its hurry key,
// the grading of a mission banner and the mini map.
#include "InterfaceDraw.h"
#include "core/InputManager.h"
#include "flow/GameUI.h"
#include "flow/Progress.h"
#include "flow/WorldMap.h"
#include "render/Textbox.h"
#include <cstring>

namespace {

using namespace interfacedraw;

constexpr float kStep = 0.001f;
constexpr float kLetter = 0.03f / 1.1f;

class HudDraw : public InterfaceDraw {
protected:
    void SetUp() override {
        InterfaceDraw::SetUp();
        savedFont = Textbox::defaultFont();
        // As the game sets it when it applies its settings.
        Textbox::setDefaultFont("fonts/body2");
        progress().reset();
        loadWorldMap(true);
    }
    void TearDown() override {
        Textbox::setDefaultFont(savedFont.c_str());
        pressHurryKey(SDL_KEYUP);
        progress().reset();
        InterfaceDraw::TearDown();
    }

    // The time the HUD takes until `count` characters show. A step that adds a letter
    // does not count down, so each letter takes up to one step longer.
    static float timeToType(GameUI& hud, uint16_t count, float step = kStep) {
        int steps = 0;
        for (; hud.typedCount < count && steps * step < 30.0f; ++steps) hud.update(step);
        return float(steps) * step;
    }
    static void pressHurryKey(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.key.type = type;
        e.key.keysym.scancode = SDL_SCANCODE_SPACE;
        e.key.keysym.sym = SDLK_SPACE;
        InputManager::instance().handleEvent(e);
        InputManager::instance().endFrame();
    }

    std::string savedFont;
};

TEST_F(HudDraw, MessageTypesLetterByLetterAndPausesAfterAFullStop) {
    const char* text = "Hi. Go on then";
    GameUI hud;
    hud.onAdded();
    hud.start();
    hud.showMessage(text, 3, GameUI::kStyleSay);
    // 'H' shows at once and 'i' with the first step; '.' one letter later.
    EXPECT_LE(timeToType(hud, 2), kStep * 1.5f);
    EXPECT_NEAR(timeToType(hud, 3), kLetter, 2 * kStep);

    // Drawn during the pause: "Hi." in the body font where the whole line puts it, nothing after.
    ASSERT_EQ(hud.typedCount, 3);
    hud.render();
    std::vector<Rgba> shown = pixels();
    clear();
    Textbox whole;
    whole.setFont("fonts/body2");
    whole.setTextSize(20);
    whole.setPivot({0.5f, 1.0f});
    whole.setWrapWidth(500);
    whole.position = {300, 310, 0};
    whole.setText(text);
    whole.onAdded();
    whole.render();
    std::vector<Rgba> full = pixels();
    // The left edge of 'G', the first letter after the pause.
    const float gLeft = whole.position.x + whole.mesh.positions[4 * 4].x;
    int ink = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const size_t at = size_t(y) * kW + size_t(x);
            if (x < gLeft) {
                ASSERT_EQ(shown[at], full[at]) << x << ", " << y;
                ink += lit(shown[at]);
            } else {
                ASSERT_FALSE(lit(shown[at])) << x << ", " << y;
            }
        }
    EXPECT_GT(ink, 40);

    // The blank after the full stop waits 25 letters; the rest has no marks.
    EXPECT_NEAR(timeToType(hud, 4) / kLetter, 25.0f, 0.5f);
    const size_t rest = std::strlen(text) - 4;
    EXPECT_NEAR(timeToType(hud, uint16_t(std::strlen(text))), rest * kLetter, (rest + 2) * kStep);
}

TEST_F(HudDraw, HoldingActionOneHurriesOnlyWhenAllowed) {
    const char* text = "abcdefghijklmnopqrstuvwxyz abcdefghijklm";
    const uint16_t length = uint16_t(std::strlen(text));
    constexpr float kFineStep = 0.0001f;
    auto typingTime = [&](bool allow, bool hold) {
        GameUI hud;
        hud.showMessage(text, 3, GameUI::kStyleSay);
        if (allow) hud.allowHurry();
        if (hold) pressHurryKey(SDL_KEYDOWN);
        const float t = timeToType(hud, length, kFineStep);
        pressHurryKey(SDL_KEYUP);
        return t;
    };
    const float normal = typingTime(false, false);
    // The first letter shows at once and the second with the first step.
    EXPECT_NEAR(normal, (length - 2) * kLetter, length * kFineStep);
    EXPECT_NEAR(typingTime(false, true), normal, 3 * kFineStep);
    EXPECT_NEAR(typingTime(true, true) / normal, 1.1f / 5.0f, 0.01f);
    EXPECT_NEAR(typingTime(true, false), normal, 3 * kFineStep);
}

TEST_F(HudDraw, MissionBannerGreysThePictureUntilTyped) {
    GraphicsContext& g = gl->graphics();
    GameUI hud;
    hud.showBanner("QUEST!", "The sword is yours", 1.0f, GameUI::kStyleBanner);
    EXPECT_EQ(vec3(g.gradeFirst, g.contrast, g.saturation), vec3(0.5f, 1.6f, 0.5f));
    timeToType(hud, 18);
    EXPECT_EQ(g.contrast, 1.6f);
    for (float t = 0.0f; t < 0.35f; t += kStep) hud.update(kStep);
    EXPECT_EQ(vec3(g.gradeFirst, g.contrast, g.saturation), vec3(1.0f));
}

// Where drawing with the position marker differs from drawing without it.
struct Area {
    int left = kW, top = kH, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
    vec2 centre() const { return vec2(left + right + 1, top + bottom + 1) * 0.5f; }
};

TEST_F(HudDraw, MiniMapMarksTheCurrentMapAtItsCentre) {
    progress().setPreviousMap("nortow3");
    progress().setCurrentMap("town");
    progress().setFlag("shotmap", true);
    GameUI hud;
    hud.onAdded();
    hud.start();
    // A heart and a half of two, the axe, 1.2 kg of chicken and three triangles.
    const uint8_t stats[8] = {3, 4, 12, 1, 44, 0, 0, 0};
    hud.setStats(stats, 3);
    auto draw = [&](bool marker, bool clock) {
        clear();
        hud.miniMap.map.showPosition = marker;
        hud.miniMap.reset();
        hud.setPlayClock(3723000, clock);
        hud.update(kStep);
        hud.render();
        return pixels();
    };
    for (bool clock : {false, true}) {
        std::vector<Rgba> plain = draw(false, clock);
        std::vector<Rgba> marked = draw(true, clock);
        if (clock) save(marked, "hud-screenshot.png");
        Area area;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                if (plain[size_t(y) * kW + size_t(x)] == marked[size_t(y) * kW + size_t(x)]) continue;
                area = {std::min(area.left, x), std::min(area.top, y), std::max(area.right, x),
                        std::max(area.bottom, y)};
            }
        ASSERT_FALSE(area.empty()) << "clock " << clock;
        // The marker is one and a half tiles (40 units at the small map's zoom, drawn at half size).
        const vec2 expected(540.0f, clock ? 79.0f : 47.0f);
        EXPECT_NEAR(area.centre().x, expected.x, 2.0f) << "clock " << clock;
        EXPECT_NEAR(area.centre().y, expected.y, 2.0f) << "clock " << clock;
        EXPECT_LE(area.right - area.left, 31);
        EXPECT_LE(area.bottom - area.top, 31);
    }
}

}  // namespace
