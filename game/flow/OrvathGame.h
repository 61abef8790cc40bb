#pragma once
#include "SaveSlots.h"
#include "SlotSummary.h"
#include "core/Game.h"
#include <cstdint>
#include <memory>
#include <string>

class MapPreloader;
class Scene;

// The game's application object: settings, play time and the way between the screens.
class OrvathGame : public Game {
public:
    static OrvathGame& instance();

    int32_t init() override;
    void update(float dt) override;
    void quit() override;
    void sceneEnded(Scene* scene) override;
    void setFullscreen(bool on) override;
    // Ends the screens and the title's backdrop and gives the sound devices back; the
    // program calls it once before returning from main, while the caches their models,
    // materials and sounds come from still live.
    void shutdown();

    // Screen changes.
    void startup();
    void showTitle();
    void startNewGame(uint8_t difficulty, bool ogMode);
    // A new game straight onto a map, past the screens before play (the test driver).
    void startNewGameOn(const std::string& mapPath, uint8_t difficulty);
    // A new game that starts where the opening crawl ends (the walkthrough runner, which
    // cannot hurry a crawl that only gives way to a key with the clock setting on).
    void startNewGameAfterIntro(uint8_t difficulty);
    void continueGame();
    void loadGame(const char* path);
    void startGame();
    void died();
    void won();
    void showCredits();
    void showDemoCredits();
    // There is no store: the page about the game that ships beside it.
    void openStorePage();

    // Reloads the current slot and starts loading its save-point map, or the town, in the
    // background, for the title to show and the game to start on.
    void preloadStartMap();
    void preloadMap(uint16_t mapKey);

    void applySettings();
    void scanSaveSlots();
    const SlotSummary& slotSummary(uint8_t slot) const;
    static std::string formatPlayTime(uint32_t milliseconds);
    // The post-processing mode a game shows for the saved choice: on "Brutal" the first
    // flat overhead mode from the saved one on, in list order.
    static uint16_t chooseModeIndex(const GraphicsContext& graphics, uint8_t saved, bool gameRunning,
                                    uint8_t difficulty);

    // 0 normal, 1 "oghacks", 2 "chooksdoor".
    static int gameMode();
    static bool isGameMode(int mode) { return gameMode() == mode; }

    bool timerShown() const { return clockShown; }
    bool isGameRunning() const { return gameRunning; }
    uint32_t playTime() const { return playTimeMs; }
    void setPaused(bool on) { paused = on; }
    bool anySlotUsed() const { return slotUsed; }
    bool anySlotFinished() const { return slotFinished; }

private:
    OrvathGame();

    bool initialised = false;
    bool slotUsed = false;
    bool slotFinished = false;
    SlotSummary slotSummaries[kSaveSlotCount];
    bool gameRunning = false;
    bool clockShown = false;
    uint32_t playTimeMs = 0;
    bool paused = false;
    // The map the next game starts on instead of the saved one; empty for the saved one.
    std::string firstMap;
    bool skipIntro = false;
    std::unique_ptr<MapPreloader> preloader;
    uint16_t preloadedKey = 0;
};
