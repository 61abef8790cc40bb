// Leaving a map and arriving on the next: the wipe, the map state kept in the progress
// record, and where the player stands when the new map is ready.
#include "MapClasses.h"
#include "MapEntity.h"
#include "MapPaths.h"
#include "OrvathGameScene.h"
#include "TileMap.h"
#include "actors/EngagedList.h"
#include "audio/MusicPlayer.h"
#include "core/Files.h"
#include "core/GraphicsContext.h"
#include "core/Log.h"
#include "core/NameHash.h"
#include "flow/OrvathGame.h"
#include "flow/Progress.h"
#include "flow/SaveSlots.h"
#include "objects/EffectPool.h"
#include "player/Party.h"
#include "player/Player.h"
#include "sequences/CurrentSequence.h"
#include <algorithm>

namespace {
constexpr const char* kDemoEndMap = "maps/far41.tmx";
constexpr int32_t kSaveFireClass = 22;
constexpr int32_t kSouth = 3;
constexpr float kHalfTurn = 3.1415927f;
constexpr float kArrivalHold = 0.6f;

}  // namespace

// Only records the request: the map name and direction wait on the player until followMapChange
// acts on them, so the current map stays whole for the rest of the caller's work. The path is cut
// to its stem here and made a path again there.
void OrvathGameScene::leaveMap(const std::string& path, int32_t direction) {
    player->pendingMap.set(fileStem(path.c_str(), false).c_str());
    player->exitDirection = uint32_t(direction);
}

// Does nothing while a load is under way or before the first arrival, when there is no map name to
// load again. The place is kept before the request because arrivalPoint hands it back once the map
// has loaded.
void OrvathGameScene::reloadMap() {
    if (isLoading() || arrivalName.empty()) return;
    reloading = true;
    reloadPlace = player->position;
    player->resetMotion();
    // A file that does not parse leaves the map as it was.
    if (!tileMap->requestLoad(mapPath(arrivalName.c_str()).c_str(), 0, this)) reloading = false;
}

// With a map pending, each call either moves the wipe on by dt or, once transitionElapsed has
// reached transitionTime, starts the load. Without an exit direction the wipe is skipped. A
// transition of 1.2 seconds fed 0.1 per call wipes for about twelve calls.
void OrvathGameScene::followMapChange(float dt) {
    if (player->pendingMap.empty()) return;
    GraphicsContext* graphics = GraphicsContext::instance();
    if (transitionElapsed < transitionTime && player->exitDirection) {
        transitionElapsed += dt;
        if (graphics) graphics->setFade(directionAngle(int32_t(player->exitDirection)), transitionElapsed / transitionTime);
        return;
    }
    transitionElapsed = 0.0f;
    std::string path = mapPath(player->pendingMap.str());
    // Cleared ahead of the returns below, so that one exit makes one attempt and is not tried
    // again on the next call.
    player->pendingMap.set(nullptr);
    if (mapNameKey(path) == nameHash(tileMap->data.name.str(""))) return;
    player->resetMotion();
    if (path == kDemoEndMap) {
        OrvathGame::instance().showDemoCredits();
        return;
    }
    tileMap->requestLoad(path.c_str(), 0, this);
    if (graphics) graphics->skipNextPresent();
}

// Must run while the old map's data and the player's place on it still stand, because the flags,
// the name to come back to and the exit offsets are read from them. With no map loaded, only the
// effects and the engaged list are cleared.
void OrvathGameScene::mapUnloading() {
    deactivateAllEffects();
    clearEngaged();
    const char* name = tileMap->data.name.str();
    if (!name) return;
    logMessage("Unloading map %s\n", name);
    keepMapState();
    Progress& p = progress();
    logMessage("Saving position\n");
    p.setPreviousMap(previousMapName().c_str());
    fadeInClock = 0.0f;
    // arriveByLinkArea adds these to the corner of the next map's link area: an offset of 2 puts
    // the player in its third row or column.
    p.setEntryBytes(player->exitOffset[0], player->exitOffset[1]);
    logMessage("Unloading party\n");
    party().clearMembers();
    logMessage("Unloading sequence\n");
    stopSequence();
}

void OrvathGameScene::keepMapState() {
    const char* name = tileMap->data.name.str();
    if (!name) return;
    Progress& p = progress();
    p.storeMapState(name, tileMap->flags);
    p.setPlaySeconds(OrvathGame::instance().playTime() / 1000);
    // The inventory goes with the flags: a pickup's flag says it was taken, the inventory
    // what it gave.
    logMessage("Saving inventory\n");
    uint8_t stats[Player::kStatsSize];
    player->readStats(stats);
    p.storeInventory(stats);
}

// The next map is searched for this name, as a link area or an object, to place the player. The
// first kEnter command with a valid string index wins; otherwise it is the map's own name.
std::string OrvathGameScene::previousMapName() const {
    // An area the player stands in may name the map to come back to.
    if (const MapObject* area = tileMap->areaAt(player->position)) {
        uint8_t count = 0;
        const MapCommand* commands = tileMap->data.commandsOf(*area, count);
        for (uint8_t i = 0; i < count; ++i)
            if (commands[i].code == MapCommand::kEnter && commands[i].value < tileMap->data.strings.size())
                return tileMap->data.strings[commands[i].value].str("");
    }
    return tileMap->data.name.str("");
}

// The order matters: the current map is set before saveGame so that the save names the new map,
// and the player is placed before the camera rig starts from the follow point.
void OrvathGameScene::mapLoaded(const char* fileName) {
    logMessage("Loaded map %s\n", fileName);
    OrvathGame& game = OrvathGame::instance();
    game.applySettings();
    const char* name = tileMap->data.name.str("");
    Progress& p = progress();
    p.setCurrentMap(name);
    saveGame();
    p.loadMapState(name, tileMap->flags);
    game.setPaused(false);
    fadeInClock = 0.0f;

    int32_t direction = kSouth;
    vec3 position = arrivalPoint(direction);
    player->enterMap(position, uint32_t(direction));
    arrivalName = fileStem(fileName, false);
    logMessage("Loaded map as %s\n", arrivalName.c_str());

    rig.init(camera, *tileMap, followPoint());
    wipeAngle = directionAngle(direction) + kHalfTurn;
    if (GraphicsContext* graphics = GraphicsContext::instance()) graphics->setFade(wipeAngle, 1.0f);
    party().setLeader(player);
    party().takeMap(tileMap);
    playMapMusic();
    // Cleared only now, since arrivalPoint reads both to choose the place; left set, they would
    // steer the next ordinary arrival too.
    respawning = false;
    reloading = false;
    // Length in seconds of the next exit's wipe. A border of 2 gives 0.8, raised to 1; 3 gives
    // 1.2; 6 gives 2.4, cut to 2.
    transitionTime = p.difficulty == Progress::kBrutal ? 0.2f : std::clamp(float(tileMap->data.border) * 0.4f, 1.0f, 2.0f);
    // Resets the hud, so it has to come before the message below, and it builds its flag from
    // arrivalName, set above.
    showTitleOnFirstVisit(p);
    if (p.hasFlag("ending") && !p.hasFlag("newgame+")) {
        p.setFlag("newgame+", true);
        hud.showMessage("Somehow, after Rovazazidavov was defeated, the enemies all grew in strength.", 3.0f, GameUI::kStyleSay);
    }
}

void OrvathGameScene::playMapMusic() {
    MusicPlayer& music = MusicPlayer::get();
    const char* cue = tileMap->data.music.str();
    if (cue && music.hasCue(cue))
        music.play(cue);
    else
        music.playForEnvironment(tileMap->data.environment);
}

// Tries the places from the most to the least exact, ending at the map's centre. A reload or
// respawn sets direction to 0; otherwise the caller's value stands unless a link area or the exit
// direction replaces it.
vec3 OrvathGameScene::arrivalPoint(int32_t& direction) {
    const MapData& data = tileMap->data;
    if (reloading) {
        direction = 0;
        return reloadPlace;
    }
    vec3 position = tileMap->cellPoint(data.width / 2, data.height / 2, 0.5f, 0.5f);
    if (respawning) {
        direction = 0;
        arriveAtSaveFire(position);
        return position;
    }
    if (arriveByLinkArea(position, direction)) return position;
    if (const MapObject* o = tileMap->objectByName(progress().previousMap)) {
        player->freezeTimer = kArrivalHold;
        return tileMap->cellPoint(o->x + 1, o->y + 1, 0.0f, 0.5f);
    }
    if (int32_t exitDirection = int32_t(player->exitDirection)) {
        direction = exitDirection;
        // Negated because a player who left eastwards comes in on the western side.
        if (const MapObject* o = tileMap->objectInDirection(-directionVector(exitDirection)))
            return tileMap->cellPoint(o->x, o->y, 0.5f, 0.5f);
    }
    return position;
}

// Leaves position alone when no save fire is alive, so a respawn then uses the centre already put
// there.
bool OrvathGameScene::arriveAtSaveFire(vec3& position) {
    for (const MapObject& o : tileMap->data.objects)
        if (o.classNumber() == kSaveFireClass && isAlive(o.entity)) {
            position = tileMap->cellPoint(o.x, o.y, 0.5f, 0.5f);
            return true;
        }
    return false;
}

bool OrvathGameScene::arriveByLinkArea(vec3& position, int32_t& direction) {
    const MapObject* area = tileMap->areaByName(progress().previousMap);
    if (!area) return false;
    uint8_t count = 0;
    const MapCommand* commands = tileMap->data.commandsOf(*area, count);
    for (uint8_t i = 0; i < count; ++i)
        if (commands[i].code == MapCommand::kDir) direction = commands[i].value;
    const int width = tileMap->data.width, height = tileMap->data.height;
    const int cx = area->x + area->width / 2, cy = area->y + area->height / 2;
    // A link on a map edge always leads inwards from it.
    if (cx <= 0 || cx > width - 2)
        direction = cx <= 0 ? 2 : 4;
    else if (cy <= 0 || cy > height - 2)
        direction = cy <= 0 ? 3 : 1;
    vec3 way = direction ? directionVector(direction) : directionVector(nearestDirection(player->heading));
    int dx = int(way.x), dz = int(way.z);
    int x = area->x + area->width * (dx + 1) / 2;
    int z = area->y + area->height * (dz + 1) / 2;
    const uint8_t* entry = progress().entryBytes;
    if (dz != 0) x = area->x + entry[0];
    if (dx != 0) z = area->y + entry[1];
    // Steps two cells back from the side the player heads for, without leaving the area. An area
    // at x -2, 4 wide and entered eastwards, has its far side at 2, so the player stands at 0.
    x = std::clamp(x - 2 * dx, int(area->x), area->x + area->width - 1);
    z = std::clamp(z - 2 * dz, int(area->y), area->y + area->height - 1);
    position = tileMap->cellPoint(x, z, 0.5f, 0.5f);
    return true;
}

void OrvathGameScene::showTitleOnFirstVisit(Progress& p) {
    hud.reset();
    const char* title = tileMap->data.title.str("");
    if (!*title) return;
    // One flag per map remembers that its name was shown.
    uint16_t seen = uint16_t(nameHash(arrivalName.c_str()) + nameHash("TITLE"));
    if (p.hasFlag(seen)) return;
    p.setFlag(seen, true);
    hud.showNotice(title);
}
