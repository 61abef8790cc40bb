/*
 * Times a pretend load in whole stages while the map preloader really advances on each update.
 * Elapsed seconds times a speed give the stage: stage 1 reloads settings and environments, stage 2
 * announces readiness and allows the game scene to start. Brutal difficulty runs fastest, then the
 * timer setting, then the default.
 */
#include "ScreenLoadGame.h"
#include "LoadingTips.h"
#include "audio/SoundSystem.h"
#include "core/FrameClock.h"
#include "core/InputManager.h"
#include "flow/Missions.h"
#include "flow/OrvathGame.h"
#include "flow/Progress.h"
#include "flow/Settings.h"
#include "ui/UIArea.h"
#include "world/Environment.h"
#include "world/MapPreloader.h"
#include "world/OrvathGameScene.h"
#include <cmath>

namespace {
constexpr float kTitleY = ui::kHeight - 60.0f;
constexpr float kTipY = ui::kHeight - 40.0f;
constexpr float kBob = 4.0f;
constexpr float kTipDrift = 3.0f;
constexpr vec3 kPanelAt{360.0f, 60.0f, 0.0f};
constexpr float kTwoPi = 6.2831853f;
}  // namespace

void ScreenLoadGame::start() {
    Screen::start();
    const bool brutal = progress().difficulty >= Progress::kBrutal;
    // Readiness at stage 2 comes after 2.5 seconds at 0.8, about 3.3 at 0.6 and 5 at 0.4.
    speed = brutal ? 0.8f : OrvathGame::instance().timerShown() ? 0.6f : 0.4f;
    mainText.setTextSize(19);
    mainText.setPivot({0.0f, 1.0f});
    mainText.position = vec3(20.0f, kTitleY, 0.0f);
    mainText.setText(brutal ? "GET READY FOR BRUTALITY..." : "PRETENDING TO LOAD...");
    mainText.setWaviness(0.5f);
    secondText.setTextSize(15);
    secondText.setPivot({0.0f, 1.0f});
    secondText.position = vec3(tipX, kTipY, 0.0f);
    secondText.setTextf("TIP: %s", nextLoadingTip(progress().difficulty, FrameClock::programTicks()));
    // A fresh record shows neither tip nor panel and goes into play without a key press.
    waitsForKey = !progress().isFresh();
    secondText.visible = waitsForKey;
    panel.position = kPanelAt;
    panel.visible = waitsForKey;
    add(&mainText);
    add(&secondText);
    add(&panel);
    SoundSystem::get().playSound("sfx/thunder.wav", 1.0f, 0.0f, 0);
}

void ScreenLoadGame::update(float dt) {
    Screen::update(dt);
    if (state != kActive) return;
    if (MapPreloader* preloader = currentPreloader()) preloader->advance();
    const float t = seconds();
    const int32_t now = int32_t(t * speed);
    // The stage still holds the previous update's value, so each block runs once. A slow frame
    // that jumps from 0 straight to 2 enters both blocks, and the reloads are not missed.
    if (now >= 1 && stage < 1) {
        loadSettings();
        reloadEnvironments();
        unloadMissions();
    }
    if (now >= 2 && stage < 2) {
        mainText.setText("READY! PRESS TO START!");
        secondText.visible = false;
    }
    stage = now;
    const float period = stage < 2 ? 1.0f : 0.2f;
    // The title swings 4 units either way, once a second while loading and five times a second
    // when ready.
    mainText.position.y = kTitleY + kBob * std::sin(t * kTwoPi / period);
    if (stage < 2) {
        tipX -= kTipDrift * dt;
        secondText.position.x = tipX;
        return;
    }
    if (!waitsForKey || InputManager::instance().anyActionPressed()) OrvathGame::instance().setScene(new OrvathGameScene());
}
