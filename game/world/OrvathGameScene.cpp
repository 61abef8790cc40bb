/*
 * Runs the game proper: start puts the tile map, the player and the hud into the scene and
 * requests the first map, and update then carries it through loading, the map's title and play.
 * Those stages exclude one another, each returning before the next is reached. In play the
 * entities move first, then the sequence, the camera and the collision pass, with a check after
 * the steps that may end the scene. The report methods at the end write the current state out as
 * lines of words.
 */
#include "OrvathGameScene.h"
#include "MapEntity.h"
#include "MapPaths.h"
#include "TileMap.h"
#include "actors/EngagedList.h"
#include "audio/MusicPlayer.h"
#include "core/GraphicsContext.h"
#include "core/Log.h"
#include "flow/GameService.h"
#include "flow/OrvathGame.h"
#include "flow/Progress.h"
#include "flow/StateReport.h"
#include "objects/EffectPool.h"
#include "player/Party.h"
#include "player/Player.h"
#include "player/SequenceLinks.h"
#include "sequences/CollectSequence.h"
#include "sequences/CurrentSequence.h"
#include "sequences/MapSequence.h"
#include "sequences/Sequence.h"
#include <algorithm>
#include <cstdlib>

namespace {
constexpr const char* kHomeMap = "maps/home.tmx";
// The view: entities further than this from the camera are not drawn.
constexpr float kCullSide = 18.0f;
constexpr float kCullFar = 36.0f;
constexpr float kCullNear = 4.0f;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeInWatch = 2.0f;
const vec3 kPlayerStart(10.0f, 1.0f, 10.0f);
constexpr uint8_t kLeastHealth = 4;

// One word for a report line.
std::string reportWord(const char* text) {
    // Blanks separate the words of a line, so a text must not contain any: "old key" becomes
    // "old_key", and a null or empty text becomes "-" to keep its place.
    std::string word = text && *text ? text : "-";
    for (char& c : word)
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') c = '_';
    return word;
}
}  // namespace

OrvathGameScene::OrvathGameScene(std::string map)
    : tileMap(new TileMap()), player(new Player()), firstMap(std::move(map)) {}

OrvathGameScene::~OrvathGameScene() {
    // The pooled effects outlive the scene; the engaged list must not name its actors.
    stopSequence();
    EffectPool::get().withdrawAll();
    clearEngaged();
    party().clearMembers();
    tileMap->clear();
    if (tileMap->scene == this) remove(tileMap);
    // The hud is a member and is destroyed before the base Scene, so it has to be off the list by
    // then; it is not deleted like the two entities made with new.
    if (hud.scene == this) remove(&hud);
    delete tileMap;
    // Deleting an entity takes it out of the scene's list.
    delete player;
}

vec3 OrvathGameScene::followPoint() const { return player->position; }

std::string OrvathGameScene::startMapPath() const {
    // A map given to the constructor beats the saved progress. Otherwise the saved key is looked
    // up among the map files, and the home map steps in when the rule asks for it or no file
    // matches.
    if (!firstMap.empty()) return firstMap;
    const Progress& p = progress();
    std::string path = mapPathByHash(continueAtSavePoint ? p.savePointMap : p.currentMap);
    if (p.respawnRule == Progress::kRespawnHome || path.empty()) path = kHomeMap;
    return path;
}

void OrvathGameScene::start() {
    installCollectSequence();
    rig.init(camera, *tileMap, followPoint());
    tileMap->setFactory(&factory);
    add(tileMap);
    add(player);
    add(&hud);
    // The random sound and slide choices of a game start from the same seed.
    srand(0);
    player->map = tileMap;
    player->position = kPlayerStart;
    linkPlayerToSequences();
    // Must be settled before startMapPath runs below, which chooses between the save point's map
    // and the current one by it.
    continueAtSavePoint = progress().respawnRule == Progress::kRespawnSavePoint && firstMap.empty();
    respawning = continueAtSavePoint;
    givePlayerInventory();
    tileMap->requestLoad(startMapPath().c_str(), 0, this);
    setUpPause();
    gameService().syncAchievements();
}

void OrvathGameScene::givePlayerInventory() {
    uint8_t stats[Player::kStatsSize];
    progress().loadInventory(stats);
    player->writeStats(stats);
    // Health starts full whatever the stored stats held: a stored maximum of 3 gives 4 of 4, one
    // of 6 gives 6 of 6.
    player->maxHealth = std::max(player->maxHealth, kLeastHealth);
    player->health = player->maxHealth;
}

void OrvathGameScene::stop() {
    party().clearMembers();
    clearEngaged();
}

bool OrvathGameScene::isLoading() const {
    // Relies on the order of the phases: a loading phase has to lie strictly between kIdle and
    // kLoaded.
    return tileMap->phase() > TileMap::kIdle && tileMap->phase() < TileMap::kLoaded;
}

void OrvathGameScene::update(float dt) {
    if (state != kActive) return;
    GraphicsContext* graphics = GraphicsContext::instance();
    // One load step per frame, and nothing else in the scene moves until loading ends.
    if (isLoading()) {
        if (graphics) graphics->skipNextPresent();
        tileMap->advanceLoad();
        return;
    }
    const OrvathGame& game = OrvathGame::instance();
    hud.setPlayClock(game.playTime(), game.timerShown());
    if (isShowingTitle()) {
        // The map's name stands alone on black; the world waits behind it.
        hud.update(dt);
        if (graphics) graphics->setFade(wipeAngle, 1.0f);
        return;
    }
    if (startFailed) {
        OrvathGame::instance().showTitle();
        return;
    }
    fadeInClock += dt;
    // The black is half gone after 0.25 s and fully after 0.5 s. Writing 0 goes on until 2 s, so a
    // slow frame that jumps past the end of the fade still clears it.
    if (fadeInClock <= kFadeInWatch && graphics)
        graphics->setFade(wipeAngle, clamp01(1.0f - fadeInClock / kFadeInSeconds));
    cullToView();
    if (!paused) {
        Scene::update(dt);
        // An entity's update can end the scene, and the steps below must not run on after that.
        if (state != kActive) return;
        tickSequence();
    }
    if (state != kActive) return;
    updatePause(dt);
    if (state != kActive) return;
    // Comes after the entities have moved, so the camera follows this frame's position of the
    // player, not the last one.
    rig.update(dt, followPoint());
    camera.update(dt);
    // Contacts found here are noted by the entities and take effect in their next update. The pass
    // also runs while paused.
    collisions.check(*this);
    updateFightMusic();
    MusicPlayer::get().update(dt);
    followMapChange(dt);
}

void OrvathGameScene::cullToView() {
    vec3 eye = camera.transform.position;
    for (Entity* e : entities) {
        // Only entities owned by the tile map are culled, which leaves out the player and the hud.
        // The list can hold nulls and the removed marker.
        if (!e || e == &kRemovedEntity || e->owner != tileMap || !e->autoCull) continue;
        if (e->state != Entity::kRunning && e->state != Entity::kPaused) continue;
        vec3 p = e->position;
        // Sets the flag both ways on each frame, so an entity that manages its own visibility
        // needs autoCull off. The view lies towards lower z: an eye at x 20, z 50 shows x from 2
        // to 38 and z from 14 to 46.
        e->visible = eye.x - kCullSide < p.x && p.x < eye.x + kCullSide && eye.z - kCullFar < p.z && p.z < eye.z - kCullNear;
    }
}

void OrvathGameScene::render(Game& game) {
    if (GraphicsContext* graphics = GraphicsContext::instance()) {
        graphics->setDepthMode(GraphicsContext::kDepthSolid);
        graphics->setDrawTarget(isShowingTitle() ? 1 : 0);
    }
    if (isShowingTitle())
        hud.render();
    else
        Scene::render(game);
}

bool OrvathGameScene::runSequence(const MapObject& area) {
    startSequence(new MapSequence(&area, tileMap));
    return true;
}

float OrvathGameScene::directionAngle(int32_t direction) {
    // Direction 2 is a quarter turn in radians, 3 a half turn and 4 a quarter turn the other way;
    // 0, 1 and unknown values give 0.
    switch (direction) {
        case 2: return 1.5707964f;
        case 3: return 3.1415927f;
        case 4: return -1.5707964f;
        default: return 0.0f;
    }
}

void OrvathGameScene::reportState(StateReport& report) const {
    report.set("map", arrivalName.empty() ? "-" : arrivalName);
    report.set("player", StateReport::position(player->position));
    report.set("health", std::to_string(player->health) + " " + std::to_string(player->maxHealth));
    reportInventory(report);
    reportSequence(report);
    if (paused) menuStack.reportTop(report);
    // Only what is in play: a taken pickup, a vanished monster or cut grass is paused.
    for (const Entity* e : entities)
        if (e && e != &kRemovedEntity && isAlive(e) && isDrawable(e) && e->isType(MapEntity::kMapEntityTypeId))
            report.addEntity(entityLine(*static_cast<const MapEntity*>(e)));
}

void OrvathGameScene::reportSequence(StateReport& report) const {
    std::vector<std::string> flags;
    // Flags that are 0 are left out along with their position: 0, 3, 0, 5 is reported as 3 and 5.
    for (uint8_t f : tileMap->flags)
        if (f) flags.push_back(std::to_string(f));
    report.setWords("mapflags", flags);
    const Sequence* s = currentSequence();
    const auto* m = dynamic_cast<const MapSequence*>(s);
    const MapObject* at = m ? m->currentObject() : nullptr;
    // State 2 at object 17 reads "2 17", a sequence without a map object "2 -", and no sequence at
    // all "-".
    report.set("sequence", s ? std::to_string(s->state) + " " + (at ? std::to_string(at->id) : "-") : "-");
    // One line: the text's own line breaks become blanks.
    std::string message = hud.isMessageShowing() ? hud.message.text() : "-";
    std::replace(message.begin(), message.end(), '\n', ' ');
    report.set("message", message);
    report.set("notice", isShowingTitle() ? hud.noticeText.text() : "-");
}

std::string OrvathGameScene::entityLine(const MapEntity& e) const {
    // Map entities without health say "-"; fighters give theirs.
    const std::string health = e.isType(Actor::kActorTypeId) ? std::to_string(static_cast<const Actor&>(e).health) : "-";
    return reportWord(mapClassName(e.classId)) + " " + reportWord(e.name) + " " + StateReport::position(e.position) +
           " " + health;
}
