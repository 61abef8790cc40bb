/*
 * Runs the pause menu beside a progress panel. open() and done() are a pair: the first sets the
 * picture mode, lowers the music and pauses the game, and the second undoes all three before
 * telling closedHandler. In between, choices in the list open an overlay, push a sub-menu or call
 * the game. The list is built when the menu is added and once more when the hidden entries are
 * revealed.
 */
#include "UIPause.h"
#include "UIWorldMapScreen.h"
#include "audio/MusicPlayer.h"
#include "core/InputManager.h"
#include "flow/OrvathGame.h"

namespace {
constexpr vec3 kRowsAt{110.0f, 120.0f, 0.0f};
constexpr vec3 kPanelAt{330.0f, 70.0f, 0.0f};
}  // namespace

UIPause::UIPause() {
    options.position = kRowsAt;
    panel.position = kPanelAt;
}

void UIPause::onAdded() {
    if (options.container != this) add(&options);
    if (panel.container != this) add(&panel);
    build();
}

void UIPause::build() {
    // clear() sends the highlight back to the first row, so its index is saved here and restored
    // once the options exist again.
    size_t at = options.highlighted();
    options.clear();
    options.setTitle("PAUSE", this, this);
    options.addOption(kResume, "Resume", "Back to the game.");
    options.addOption(kMap, "Map", "View the world map.");
    options.addOption(kGameplay, "Gameplay", "Difficulty settings and more.");
    options.addOption(kSettings, "Settings", "Visuals and audio.");
    if (revealed()) {
        options.addOption(kMusic, "Music");
        options.addOption(kCredits, "Credits");
    }
    options.addOption(kQuit, "Quit To Title", "Leave your game.");
    options.highlight(at);
}

void UIPause::open() {
    opened = true;
    OrvathGame& game = OrvathGame::instance();
    game.graphics.setModeValue(1);
    MusicPlayer::get().setVolumeFactor(kMusicVolume);
    game.setPaused(true);
    panel.refresh();
    // Holds input back for a moment, so the press that paused the game does not choose a row as
    // well.
    options.openTime = 0.0f;
}

void UIPause::update(float dt) {
    // Presses under an overlay are not counted, because the && chain stops before the increment.
    // Testing for equality rebuilds the list once, on press 20, though the count goes on rising.
    if (!options.hasOverlay() && InputManager::instance().isActionPressed(2) && ++backPresses == kRevealPresses)
        build();
    UIContainer::update(dt);
}

void UIPause::render() {
    // Drawing the list alone leaves out the progress panel, so it does not show along with the
    // overlay.
    if (options.hasOverlay())
        options.render();
    else
        UIContainer::render();
}

void UIPause::optionSelected(uint8_t id) {
    OrvathGame& game = OrvathGame::instance();
    switch (id) {
        case kResume: done(); break;
        case kMap: options.openOverlay(std::make_unique<UIWorldMapScreen>()); break;
        case kSettings: push(settingsMenu); break;
        case kGameplay: push(gameplayMenu); break;
        case kMusic: playNextCue(); break;
        case kCredits: game.showCredits(); break;
        case kQuit: game.showTitle(); break;
        default: break;
    }
}

void UIPause::playNextCue() {
    MusicPlayer& music = MusicPlayer::get();
    if (music.cueCount() == 0) return;
    // The modulo wraps to the first cue: with 4 cues, index 3 leads to (3 + 1) % 4 = 0.
    uint16_t name = music.cueName((music.currentCueIndex() + 1) % music.cueCount());
    if (name == 0) return;
    for (const MusicCue& cue : music.cues)
        if (cue.name == name) {
            music.playCue(&cue);
            return;
        }
}

void UIPause::done() {
    // Makes a second call harmless: the handler hears once for each open().
    if (!opened) return;
    opened = false;
    OrvathGame& game = OrvathGame::instance();
    game.graphics.setModeValue(0);
    MusicPlayer::get().setVolumeFactor(1.0f);
    game.setPaused(false);
    if (closedHandler) closedHandler->done();
}
