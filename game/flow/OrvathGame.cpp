/*
 * Moves the player between screens and keeps what outlives a single screen: settings in effect,
 * play time, slot summaries and the map being loaded behind the title. Each way into play prepares
 * the progress first and then goes through startGame(), which applies the settings and picks the
 * first scene. firstMap and skipIntro are one-time requests that steer that pick. gameRunning
 * affects which post-processing mode applySettings() chooses, so it has to be right before that
 * call. shutdown() takes everything down in order, even after an init() that failed early.
 */
#include "OrvathGame.h"
#include "GameService.h"
#include "GameUI.h"
#include "Progress.h"
#include "SaveFolder.h"
#include "SaveSlots.h"
#include "Settings.h"
#include "audio/MusicPlayer.h"
#include "audio/SoundSystem.h"
#include "core/Files.h"
#include "core/InputManager.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "render/Textbox.h"
#include "core/NameHash.h"
#include "screens/ScreenCredits.h"
#include "screens/ScreenDemoCredits.h"
#include "screens/ScreenDied.h"
#include "screens/ScreenIntro.h"
#include "screens/ScreenLoadGame.h"
#include "screens/ScreenStartup.h"
#include "screens/ScreenTitle.h"
#include "screens/ScreenWon.h"
#include "world/MapPaths.h"
#include "world/MapPreloader.h"
#include "world/OrvathGameScene.h"
#include <algorithm>
#include <cstdio>
#include <utility>

namespace {
constexpr const char* kMusicFile = "data/music.xml";
constexpr const char* kChiptuneFile = "data/music8.xml";
constexpr const char* kAboutPage = "data/about.html";
constexpr const char* kDefaultFont = "fonts/body2";
constexpr const char* kWindowIcon = "icon.png";
constexpr const char* kTownMap = "maps/town.tmx";
// Where a new game begins, and what the title shows while the town is not there.
constexpr const char* kHomeMap = "maps/home.tmx";
constexpr int kPreloadFlags = 3;
constexpr uint8_t kDefaultTextSize = 18;
// Values of the kSettingsSound byte. Music is silent for kMusicOff and kAllOff, effects only for
// kAllOff; kChiptune keeps both and swaps the cue file.
enum SoundSetting : uint8_t { kSoundOn = 0, kMusicOff = 1, kAllOff = 2, kChiptune = 3 };

constexpr float kSaveFailureTime = 5.0f;

// A save that failed is told on the HUD, unless it is saying something else.
void tellOnTheHud(const char* text) {
    GameUI* hud = GameUI::instance();
    if (hud && !hud->isMessageShowing()) hud->showMessage(text, kSaveFailureTime, GameUI::kStyleSay);
}

// A file path as a URL: everything but plain characters percent-encoded.
std::string fileUrl(const std::string& path) {
    std::string url = "file://";
    // The unsigned type matters: a signed byte above 127 would be widened to a negative int and
    // print more than two hex digits. A space becomes "%20", and a UTF-8 letter one escape for
    // each of its bytes.
    for (unsigned char c : path) {
        if (isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += char(c);
        } else {
            char escaped[4];
            snprintf(escaped, sizeof escaped, "%%%02X", c);
            url += escaped;
        }
    }
    return url;
}
}  // namespace

OrvathGame::OrvathGame() : Game("Orvath of Velmire") { setSaveFailureTeller(tellOnTheHud); }

OrvathGame& OrvathGame::instance() {
    static OrvathGame game;
    return game;
}

int32_t OrvathGame::init() {
    trace("------\nINIT\n------\n");
    int32_t status = Game::init();
    if (status != 0) return status;
    initialised = true;
    graphics.setIcon(kWindowIcon);
    // Beside the file in the working folder, the one in the player's data folder is read.
    std::string playerFolder = playerDataFolder();
    if (!playerFolder.empty())
        InputManager::instance().addControllerMappings(joinPath(playerFolder, InputManager::kMappingFile).c_str());
    targetFrameRate = 60;
    MusicPlayer::get().setFlagQuery([](uint16_t key) { return progress().hasFlag(key); });
    applySettings();
    return gameService().init();
}

void OrvathGame::update(float dt) {
    if (!paused) playTimeMs += uint32_t(dt * 1000.0f);
}

void OrvathGame::quit() {
    gameRunning = false;
    Game::quit();
    gameService().shutdown();
}

void OrvathGame::shutdown() {
    gameRunning = false;
    // The member is already null while the scene is being deleted. A pending scene is deleted
    // without a stop() call.
    delete std::exchange(pendingScene, nullptr);
    if (Scene* scene = std::exchange(currentScene, nullptr)) {
        // A scene that has already ended is not stopped a second time.
        if (scene->state != Scene::kEnded) {
            scene->state = Scene::kEnded;
            scene->stop();
        }
        delete scene;
    }
    preloader.reset();
    // The sound players are made by the rest of init; a start that failed made none.
    if (!initialised) return;
    MusicPlayer::get().closeDevice();
    SoundSystem::get().shutdown();
}

// The scene is deleted here, so the caller must not use the pointer afterwards. Fade and mode
// value are put back so that nothing carries over to the next screen.
void OrvathGame::sceneEnded(Scene* scene) {
    graphics.setFade(0.0f, 0.0f);
    graphics.setModeValue(0);
    delete scene;
}

void OrvathGame::setFullscreen(bool on) {
    Game::setFullscreen(on);
    // Stores the state the window really has, not the one asked for, so a switch that did not take
    // place is not saved. 0 stands for fullscreen, as applySettings() reads it.
    settings()[kSettingsWindow] = isFullscreen() ? 0 : 1;
    saveSettings();
}

void OrvathGame::startup() {
    trace("------\nSTARTUP\n------\n");
    setScene(new ScreenStartup());
}

void OrvathGame::showTitle() {
    trace("------\nTITLE\n------\n");
    if (gameRunning) {
        MusicPlayer::get().stopAll();
        gameRunning = false;
    }
    setScene(new ScreenTitle());
    graphics.setModeValue(1);
}

void OrvathGame::startNewGame(uint8_t difficulty, bool ogMode) {
    progress().reset();
    progress().setDifficulty(difficulty);
    progress().setRespawnRule(difficulty);
    if (ogMode)
        progress().setFlag("shotmap", false);
    else if (difficulty < Progress::kBrutal)
        progress().setFlag("shotmap", true);
    // Must be set before startGame(), which asks isGameMode(1) to choose the first screen.
    if (ogMode) progress().setFlag("oghacks", true);
    startGame();
}

void OrvathGame::startNewGameOn(const std::string& mapPath, uint8_t difficulty) {
    firstMap = mapPath;
    startNewGame(difficulty, false);
}

void OrvathGame::startNewGameAfterIntro(uint8_t difficulty) {
    // Needed only during the call, because startGame() picks the scene before it returns; lowering
    // it afterwards keeps later new games on the normal intro.
    skipIntro = true;
    startNewGame(difficulty, false);
    skipIntro = false;
}

void OrvathGame::continueGame() {
    // The title shows a slot that does not read whole as damaged; no game starts from it.
    if (!reloadCurrentSlot()) {
        logMessage("Couldn't continue: %s cannot be read\n", saveSlotPath(kCurrentSlot).c_str());
        showTitle();
        return;
    }
    // Written before startGame() so that its applySettings() already loads the chiptune cues. This
    // replaces the player's stored sound choice for good.
    if (progress().hasFlag("newgame+")) {
        settings()[kSettingsSound] = kChiptune;
        saveSettings();
    }
    startGame();
}

void OrvathGame::loadGame(const char* path) {
    // A null path is tried as an empty one. On failure the present screen stays, whereas
    // continueGame() goes back to the title.
    if (!loadGameFile(path ? path : "")) {
        logMessage("Couldn't load save %s\n", path ? path : "");
        return;
    }
    startGame();
}

void OrvathGame::startGame() {
    trace("------\nSTART GAME\n------\n");
    // Set before applySettings(), because chooseModeIndex() restricts the mode on "Brutal" only
    // while a game runs.
    gameRunning = true;
    if (preloader) preloader->finish();
    graphics.setModeValue(0);
    applySettings();
    settings()[kSettingsLastSlot] = saveSlot();
    saveSettings();
    // slotFinished is as of the last scanSaveSlots(), and one finished slot is enough to mark a
    // game in any other slot.
    if (slotFinished) progress().setFlag("haswon", true);
    MusicPlayer::get().stopAll();
    // The title's backdrop has done its work once play begins.
    preloader.reset();
    // A requested map wins over everything else. Progress that is not fresh, or the "oghacks" mode
    // even when fresh, goes to the load screen; only what remains is a new game that may show the
    // intro.
    if (!firstMap.empty())
        setScene(new OrvathGameScene(std::move(firstMap)));
    else if (!progress().isFresh() || isGameMode(1))
        setScene(new ScreenLoadGame());
    else if (skipIntro)
        setScene(new OrvathGameScene());
    else
        setScene(new ScreenIntro());
    // A moved-from string has no guaranteed content, and a leftover name would send the next game
    // to this map too.
    firstMap.clear();
    playTimeMs = progress().playSeconds * 1000;
}

void OrvathGame::died() {
    trace("------\nDIED\n------\n");
    // Progress counts whole seconds: 90500 ms is stored as 90, and startGame() would take it up
    // again as 90000 ms.
    progress().setPlaySeconds(playTimeMs / 1000);
    MusicPlayer::get().stopAll();
    setScene(new ScreenDied());
}

void OrvathGame::won() {
    trace("------\nWON\n------\n");
    setScene(new ScreenWon());
}

void OrvathGame::showCredits() { setScene(new ScreenCredits()); }

void OrvathGame::showDemoCredits() { setScene(new ScreenDemoCredits()); }

void OrvathGame::preloadStartMap() {
    reloadCurrentSlot();
    uint16_t key = progress().savePointMap;
    // Key 0 or a key without a map file falls back to the town, and the next line falls back from
    // the town to the home map in the same way.
    if (key == 0 || mapPathByHash(key).empty()) key = nameHash(fileStem(kTownMap, false).c_str());
    if (mapPathByHash(key).empty()) key = nameHash(fileStem(kHomeMap, false).c_str());
    preloadMap(key);
}

void OrvathGame::preloadMap(uint16_t mapKey) {
    // The key alone would not do: startGame() drops the preloader but leaves preloadedKey as it
    // was.
    if (preloader && preloadedKey == mapKey) return;
    // Released first so that the old and the new preloader never exist together; plain assignment
    // would build the new one before destroying the old.
    preloader.reset();
    preloader = std::make_unique<MapPreloader>(mapKey, kPreloadFlags);
    preloadedKey = mapKey;
}

void OrvathGame::openStorePage() {
    std::string url = fileUrl(fullPath(kAboutPage));
    if (SDL_OpenURL(url.c_str()) != 0) logMessage("Couldn't open %s: %s\n", url.c_str(), SDL_GetError());
}

uint16_t OrvathGame::chooseModeIndex(const GraphicsContext& graphics, uint8_t saved, bool running,
                                     uint8_t difficulty) {
    uint16_t index = saved;
    if (!running) return index;
    uint16_t count = graphics.modeCount();
    for (uint16_t i = 0; i < count; ++i) {
        // Starts at the saved mode and wraps round. With 5 modes and 3 saved, the order is 3, 4,
        // 0, 1, 2. Below "Brutal" the first try is taken. If no mode is flat, the last one tried
        // is returned, here 2; with no modes at all the saved value comes back unchanged.
        index = uint16_t((saved + i) % count);
        if (difficulty < Progress::kBrutal || graphics.isOrthoMode(index)) break;
    }
    return index;
}

void OrvathGame::applySettings() {
    const uint8_t* s = settings();
    // The effects mixer opens before the music takes a device of its own: where the
    // audio driver has a single device, the music, which only logs, goes without.
    SoundSystem::get().setDisabled(s[kSettingsSound] == kAllOff);
    graphics.setModeIndex(chooseModeIndex(graphics, s[kSettingsPostMode], gameRunning, progress().difficulty));
    // Reads the mode set on the line above, so the order matters: a flat mode brings the chiptune
    // cues whatever the sound setting says.
    bool chiptune = graphics.isOrthoMode() || s[kSettingsSound] == kChiptune;
    MusicPlayer& music = MusicPlayer::get();
    music.loadCues(chiptune ? kChiptuneFile : kMusicFile);
    Textbox::setDefaultFont(kDefaultFont);
    Textbox::setDefaultTextSize(kDefaultTextSize);
    clockShown = s[kSettingsClock] == 1;
    music.setDisabled(s[kSettingsSound] == kMusicOff || s[kSettingsSound] == kAllOff);
    graphics.setFullscreen(s[kSettingsWindow] == 0);
}

void OrvathGame::scanSaveSlots() {
    slotUsed = slotFinished = false;
    for (uint8_t slot = 0; slot < kSaveSlotCount; ++slot) {
        // Each slot is read into a temporary object, so scanning leaves the progress of the
        // current game alone.
        Progress scratch;
        slotSummaries[slot] = slotSummaryOf(readSlot(scratch, slot), scratch);
        // A damaged slot counts: the title must offer the page that shows it.
        slotUsed = slotUsed || slotSummaries[slot].used || slotSummaries[slot].damaged;
        slotFinished = slotFinished || slotSummaries[slot].finished;
    }
    if (!slotFinished) return;
    // Only ever set here, never cleared, so the ending stays recorded even if the finished slot is
    // later gone.
    settings()[kSettingsEnding] = 1;
    saveSettings();
}

const SlotSummary& OrvathGame::slotSummary(uint8_t slot) const {
    // Static, so the reference returned for a slot out of range stays valid after the call.
    static const SlotSummary empty{};
    return slot < kSaveSlotCount ? slotSummaries[slot] : empty;
}

std::string OrvathGame::formatPlayTime(uint32_t milliseconds) {
    uint32_t seconds = milliseconds / 1000;
    // Two digits each: past 99 hours the clock stays full.
    uint32_t hours = std::min<uint32_t>(milliseconds / 3600000, 99);
    // Gives 99:59:59 for anything from 100 hours on. Below that, 3725000 ms is 3725 s: 1 hour, 125
    // s left over for 2 minutes, and 5 s, shown as "01:02:05".
    if (milliseconds / 3600000 > 99) seconds = 99 * 3600 + 3599;
    char text[16];
    snprintf(text, sizeof text, "%02u:%02u:%02u", hours, seconds % 3600 / 60, seconds % 60);
    return text;
}

int OrvathGame::gameMode() {
    // Asked first, so "chooksdoor" wins when both flags are set.
    if (progress().hasFlag("chooksdoor")) return 2;
    if (progress().hasFlag("oghacks")) return 1;
    return 0;
}
