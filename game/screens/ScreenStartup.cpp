/*
 * Plays a fixed opening: the engine logo for five seconds, a short blank, then a credit line and
 * two logos while the first map preloads. The title follows only when both the time is up and the
 * preloader has no more work.
 */
#include "ScreenStartup.h"
#include "audio/MusicPlayer.h"
#include "flow/OrvathGame.h"
#include "ui/UIArea.h"
#include "world/MapPreloader.h"

namespace {
// Sets up a sprite without adding it to the scene; start() does that for all of them together.
void place(Sprite& sprite, const char* image, vec2 size, vec2 at, vec2 pivot, bool shown) {
    sprite.layer = Scene::kInterfaceLayer;
    sprite.setImage(image);
    sprite.setSize(size.x, size.y);
    sprite.setPivot(pivot);
    sprite.position = vec3(at, 0.0f);
    sprite.visible = shown;
}
}  // namespace

void ScreenStartup::start() {
    Screen::start();
    using namespace ui;
    mainText.setFont("fonts/body");
    mainText.setTextSize(24);
    mainText.setPivot({0.5f, 0.5f});
    mainText.position = vec3(kWidth * 0.5f, kHeight * 0.5f, 0.0f);
    mainText.setText("A Game & Engine\nby Ilsenmarr");
    mainText.visible = false;
    place(titleLogo, "mats/vantor.png", {158, 142}, {kWidth * 0.3f, kHeight * 0.5f}, {0.5f, 0.5f}, false);
    place(makerLogo, "mats/tarnwicklogo.png", {192, 160}, {kWidth * 0.7f, kHeight * 0.5f}, {0.5f, 0.5f}, false);
    place(engineLogo, "mats/vantor-engine.png", {256, 54}, {kWidth * 0.1f, kHeight * 0.4f}, {0.0f, 0.0f}, true);
    // The list type is spelled out because Textbox and Sprite pointers differ, and a bare braced
    // list could not deduce a common type.
    for (Entity* e : std::initializer_list<Entity*>{&mainText, &titleLogo, &makerLogo, &engineLogo}) add(e);
}

void ScreenStartup::update(float dt) {
    Screen::update(dt);
    // Read before the switch, so after setPhase() the value belongs to the old phase. The cases
    // therefore return and leave the new phase to the next update.
    const uint32_t t = phaseMs();
    switch (phase) {
        case 0:
            if (t <= kEngineLogoMs) return;
            MusicPlayer::get().play("theme");
            engineLogo.visible = false;
            setPhase(1);
            return;
        case 1:
            if (t <= kBeforePreloadMs) return;
            OrvathGame::instance().preloadStartMap();
            // Called after the preload has been started, so time spent in that call is not taken
            // from the credit line.
            setPhase(2);
            return;
        default: break;
    }
    mainText.visible = t < kCreditMs;
    // The gaps from 1000 to 1100 and from 2900 to 3000 milliseconds leave the screen without text
    // or logos.
    const bool logos = t > kLogosFromMs && t < kLogosToMs;
    titleLogo.visible = makerLogo.visible = logos;
    MapPreloader* preloader = currentPreloader();
    // A true result means loading goes on, and the title waits however long that takes. With no
    // preloader, time alone decides.
    if (preloader && preloader->advance()) return;
    if (t > kTitleAfterMs) OrvathGame::instance().showTitle();
}
