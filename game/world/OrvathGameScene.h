#pragma once
#include "FollowCamera.h"
#include "MapEntityFactory.h"
#include "TileMapLoadListener.h"
#include "core/Scene.h"
#include "flow/GameUI.h"
#include "flow/ReportSource.h"
#include "render/Camera.h"
#include "scene/CollisionChecker.h"
#include "ui/UIDoneHandler.h"
#include "ui/UIPause.h"
#include "ui/UIStack.h"
#include <string>

class Progress;

class MapEntity;
class Player;
class TileMap;
struct MapObject;

// The scene the game is played in: the current map with its entities, the camera that
// follows the player, collisions, music and the wipes between maps.
class OrvathGameScene : public Scene, public TileMapLoadListener, public ReportSource, public UIDoneHandler {
public:
    // firstMap, when given, is loaded instead of the map the progress record names.
    explicit OrvathGameScene(std::string firstMap = {});
    ~OrvathGameScene() override;

    void start() override;
    void update(float dt) override;
    void render(Game& game) override;
    void stop() override;

    void mapUnloading() override;
    void keepMapState() override;
    void mapLoaded(const char* fileName) override;
    // A map that cannot be read is told on screen: on the first, the player goes back to
    // the title; on the way to another, the player stays and stands back from its exit.
    void mapLoadFailed(const char* fileName) override;
    // Runs the commands of a load area or of the trigger of a cleared map.
    bool runSequence(const MapObject& area) override;
    void reportState(StateReport& report) const override;
    // The pause menu has closed: play goes on.
    void done() override;

    // Leaves for another map: the screen wipes towards exitDirection (1 north ... 4 west,
    // 0 none), then the map loads.
    void leaveMap(const std::string& path, int32_t exitDirection);
    // Loads the map being played again from its file (its author has changed it): the
    // player stays where it stands; the rest goes as for any arrival.
    void reloadMap();
    // What the camera follows.
    vec3 followPoint() const;
    Player& thePlayer() const { return *player; }

    TileMap* map() const { return tileMap; }
    bool isLoading() const;
    // A map's title stands alone on the screen; the world waits behind it.
    bool isShowingTitle() const { return hud.noticeText.visible; }
    const std::string& arrivalMap() const { return arrivalName; }
    float fadeAngle() const { return wipeAngle; }
    // The intensity of the fight music playing: 0 for none, up to 2.
    uint8_t fightMusicLevel() const { return musicFightLevel; }

    static float directionAngle(int32_t direction);

private:
    // OrvathGameScenePause.cpp
    void setUpPause();
    void updatePause(float dt);

    std::string startMapPath() const;
    void cullToView();
    void followMapChange(float dt);
    void updateFightMusic();
    // The fight music's intensity from the monsters near the player (0 to 2).
    uint8_t nearbyFightLevel() const;
    // Where a player arriving on the freshly loaded map stands, and which way it goes.
    vec3 arrivalPoint(int32_t& direction);
    bool arriveByLinkArea(vec3& position, int32_t& direction);
    // After an exit led nowhere: the player steps back out of it, the way it came.
    void standBackFromExit(uint16_t mapKey);
    bool arriveAtSaveFire(vec3& position);
    std::string previousMapName() const;
    // A map's title shows alone the first time the map is entered.
    void showTitleOnFirstVisit(Progress& p);
    void playMapMusic();
    void givePlayerInventory();
    std::string entityLine(const MapEntity& entity) const;
    // The map flags, the current sequence (state and object) and the message on screen.
    void reportSequence(StateReport& report) const;
    // What the player carries, the story so far and who walks along.
    void reportInventory(StateReport& report) const;

    TileMap* tileMap;
    Player* player;
    Camera camera;
    FollowCamera rig;
    MapEntityFactory factory;
    CollisionChecker collisions;
    GameUI hud;
    std::string firstMap;
    bool continueAtSavePoint = false;
    std::string arrivalName;
    bool respawning = false;
    bool reloading = false;
    vec3 reloadPlace{0.0f};
    // The first map could not be read: its notice shows, then the title.
    bool startFailed = false;
    float transitionTime = 0.0f;
    float transitionElapsed = 0.0f;
    float wipeAngle = 0.0f;
    float fadeInClock = 0.0f;
    // The last count of engaged attackers, and the intensity of the fight music playing.
    uint8_t fightLevel = 0;
    uint8_t musicFightLevel = 0;
    UIStack menuStack;
    UIPause pauseMenu;
    bool paused = false;
};
