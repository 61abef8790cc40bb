/*
 * Shows the title menu over a live map. The map belongs to the current preloader, which is started
 * here if there is none; each update advances it, ticks its scene and moves the camera, and
 * rendering draws that scene before the screen's own pieces. With no preloader, the logo, menu and
 * version text are still drawn.
 */
#include "ScreenTitle.h"
#include "audio/MusicPlayer.h"
#include "core/GraphicsContext.h"
#include "flow/Missions.h"
#include "flow/OrvathGame.h"
#include "flow/SaveSlots.h"
#include "ui/UIArea.h"
#include "world/MapPreloader.h"
#include "world/TileMap.h"
#include <cmath>

namespace {
constexpr float kFieldOfView = 30.0f;
constexpr vec3 kLookOffset{0.0f, -10.0f, -13.0f};
constexpr float kOrbitRate = 0.2f;
constexpr float kOrbitHeight = 17.0f;
constexpr float kOrbitBack = 16.0f;
}  // namespace

void ScreenTitle::start() {
    Screen::start();
    OrvathGame& game = OrvathGame::instance();
    // A preloader that already exists is kept, along with the loading it has done.
    if (!currentPreloader()) game.preloadStartMap();
    reloadCurrentSlot();
    unloadMissions();
    camera.fov = kFieldOfView;
    logo.layer = kInterfaceLayer;
    logo.setImage("mats/logo-demo.png");
    logo.setSize(kLogoSize.x, kLogoSize.y);
    logo.position = vec3(kLogoAt, 0.0f);
    add(&logo);
    menus.add(&menu);
    add(&menus);
    mainText.setTextSize(9);
    mainText.setColour(vec3(0.5f));
    mainText.setPivot({0.0f, 1.0f});
    mainText.position = vec3(ui::kWidth * 0.05f, ui::kHeight * 0.95f, 0.0f);
    mainText.setText(kVersion);
    add(&mainText);
    game.graphics.setModeValue(1);
    MusicPlayer& music = MusicPlayer::get();
    // Music that is already playing carries on instead of starting over.
    if (!music.playing) music.play("start");
}

Scene* ScreenTitle::backdrop() const {
    MapPreloader* preloader = currentPreloader();
    return preloader ? preloader->scene() : nullptr;
}

vec3 ScreenTitle::orbitPoint(vec3 centre, float w, float h, float t) {
    return vec3(centre.x + std::sin(kOrbitRate * t) * (w - 7.0f) * 0.5f, kOrbitHeight,
                centre.z + std::cos(kOrbitRate * t) * (h - 5.0f) * 0.5f + kOrbitBack);
}

void ScreenTitle::update(float dt) {
    if (MapPreloader* preloader = currentPreloader()) {
        preloader->advance();
        preloader->scene()->update(dt);
        TileMap* map = preloader->tileMap();
        vec3 eye = orbitPoint(map->centre(), float(map->data.width), float(map->data.height), seconds());
        camera.transform.position = eye;
        // The direction of view is constant, so the camera shifts without turning. It is
        // normalised because quatLookAt expects a unit vector.
        camera.transform.rotation = glm::quatLookAt(glm::normalize(kLookOffset), vec3(0.0f, 1.0f, 0.0f));
    }
    Screen::update(dt);
}

void ScreenTitle::render(Game& game) {
    // The map goes first so that the interface is drawn over it.
    if (Scene* scene = backdrop()) {
        if (GraphicsContext* graphics = GraphicsContext::instance()) {
            graphics->setDepthMode(GraphicsContext::kDepthSolid);
            graphics->setDrawTarget(0);
        }
        scene->render(game);
    }
    Screen::render(game);
}

void ScreenTitle::reportState(StateReport& report) const { menus.reportTop(report); }
