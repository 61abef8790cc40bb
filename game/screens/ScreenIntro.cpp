/*
 * Plays the intro in three phases timed by the phase clock: the pretext, the crawl with the
 * shrinking logo, then the background lifting away. Starting the screen reads the intro file and
 * adds the pieces, with all but the pretext hidden. The update moves from phase to phase and ends
 * by handing the game a new play scene. A look without tilt changes where the crawl starts, how
 * far it runs and which music plays.
 */
#include "ScreenIntro.h"
#include "audio/MusicPlayer.h"
#include "core/Files.h"
#include "core/GraphicsContext.h"
#include "core/InputManager.h"
#include "core/Log.h"
#include "flow/OrvathGame.h"
#include "ui/UIArea.h"
#include "world/OrvathGameScene.h"
#include <tinyxml2.h>

namespace {
constexpr uint8_t kPretextSize = 20;
constexpr uint8_t kCrawlSize = 18;
constexpr float kLineSpacing = 1.4f;
constexpr float kLogoHeight = 0.85f * ui::kHeight;
constexpr float kLogoShrinkRate = 0.08f;
// The tilted crawl lies down towards a horizon above this anchor; the flat one rises
// from the bottom edge until it has left the top.
constexpr float kTiltedAnchorY = ui::kHeight - 10.0f;

// Without a graphics context this is false, so the crawl is tilted.
bool orthoLook() {
    const GraphicsContext* graphics = GraphicsContext::instance();
    return graphics && graphics->isOrthoMode();
}
}  // namespace

// The factor drops by 0.08 a second and is then squared: at 5 seconds 0.6 gives 0.36. It reaches
// zero at 12.5 seconds; without the clamp, squaring the negative values after that would make the
// logo grow again.
float ScreenIntro::logoShrink(float t) {
    float f = 1.0f - kLogoShrinkRate * t;
    return f > 0.0f ? f * f : 0.0f;
}

// The members are filled only after both checks have passed, so a failed read leaves them as they
// were.
bool ScreenIntro::read(const char* path) {
    std::string text = readWholeFile(path);
    tinyxml2::XMLDocument document;
    if (text.empty() || document.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS) {
        logMessage("Couldn't load music cues from %s\n", path);
        return false;
    }
    const tinyxml2::XMLElement* root = document.FirstChildElement("intro");
    if (!root) {
        logMessage("Couldn't find valid intro file %s\n", path);
        return false;
    }
    // A missing attribute comes back as null, which a std::string can't be built from, so it
    // becomes an empty string.
    background = root->Attribute("bg") ? root->Attribute("bg") : "";
    logoImage = root->Attribute("logo") ? root->Attribute("logo") : "";
    mainText.setText(root->Attribute("pretext") ? root->Attribute("pretext") : "");
    crawl.setText(root->GetText() ? root->GetText() : "");
    return true;
}

void ScreenIntro::start() {
    Screen::start();
    MusicPlayer::get().stopAll();
    mainText.setTextSize(kPretextSize);
    mainText.setPivot({0.5f, 0.5f});
    mainText.position = vec3(ui::kWidth * 0.5f, ui::kHeight * 0.5f, 0.0f);
    add(&mainText);
    crawl.setLook(kCrawlSize, kLineSpacing, kSpeedFactor);
    // Without a readable intro the crawl is empty and play follows the pretext.
    read(kIntroFile);
    backdrop.layer = kInterfaceLayer;
    backdrop.setSize(ui::kWidth, kBackgroundHeight);
    backdrop.setPivot({0.5f, 0.0f});
    backdrop.visible = false;
    logo.layer = kInterfaceLayer + 1;
    logo.setPivot({0.5f, 0.5f});
    logo.position = vec3(ui::kWidth * 0.5f, ui::kHeight * 0.45f, 0.0f);
    logo.visible = false;
    crawl.layer = kInterfaceLayer + 2;
    crawl.visible = false;
    // An empty name loads no image, and beginCrawl makes the same test to keep that sprite hidden.
    if (!background.empty()) backdrop.setImage(background.c_str());
    if (!logoImage.empty()) logo.setImage(logoImage.c_str());
    add(&backdrop);
    add(&logo);
    add(&crawl);
    // The crawl waits for the pretext.
    crawl.setActive(false);
}

void ScreenIntro::beginCrawl() {
    // The new phase restarts the phase clock, so the logo's shrinking is counted from the start of
    // the crawl and not of the screen.
    setPhase(1);
    mainText.visible = false;
    backdrop.visible = !background.empty();
    backdrop.position = vec3(ui::kWidth * 0.5f, 0.0f, 0.0f);
    logo.visible = !logoImage.empty();
    crawl.visible = true;
    const bool flat = orthoLook();
    crawl.setTilted(!flat);
    // The flat crawl starts at the bottom edge, 360, and the tilted one at 350.
    crawl.position = vec3(ui::kWidth * 0.5f, flat ? ui::kHeight : kTiltedAnchorY, 0.0f);
    crawl.tail = flat ? ui::kHeight : UIScrollingText::kTiltedReach;
    crawl.scroll = 0.0f;
    crawl.setActive(true);
    MusicPlayer::get().playFile(flat ? "data/intro8.it" : "data/intro.it");
}

void ScreenIntro::play() { OrvathGame::instance().setScene(new OrvathGameScene()); }

void ScreenIntro::update(float dt) {
    Screen::update(dt);
    if (state != kActive) return;
    if (OrvathGame::instance().timerShown() && InputManager::instance().isActionPressed(3)) {
        play();
        // Leaves at once, so no phase step runs after the next scene has been asked for.
        return;
    }
    const float t = float(phaseMs()) * 0.001f;
    switch (phase) {
        case 0:
            if (t >= kPretextSeconds) {
                beginCrawl();
            }
            break;
        case 1: {
            const vec2 size = logo.textureSize();
            const float height = kLogoHeight * logoShrink(t);
            // The width follows the image's proportions; a texture with no height gives a square
            // instead of a division by zero. At the start of the crawl the height is 0.85 * 360 =
            // 306.
            logo.setSize(size.y > 0.0f ? height * size.x / size.y : height, height);
            if (crawl.finished()) setPhase(2);
            break;
        }
        default:
            // Here t counts from the end of the crawl, so the steps begin near zero and grow: the
            // background sets off gently and speeds up.
            backdropOffset -= t * t * 0.5f;
            backdrop.position.y = backdropOffset;
            // By now the background has risen by more than its own height.
            if (backdropOffset < -kBackgroundHeight) play();
            break;
    }
}
