// A map that cannot be read: the player is told which, once, and is left somewhere to play.
#include "MapObject.h"
#include "MapPaths.h"
#include "OrvathGameScene.h"
#include "TileMap.h"
#include "core/Log.h"
#include "player/Player.h"
#include <algorithm>
#include <cstdio>

namespace {
constexpr float kMessageSeconds = 4.0f;
constexpr float kHalfTurn = 3.1415927f;

bool inArea(const MapObject& area, int x, int z) {
    return x >= area.x && x < area.x + area.width && z >= area.y && z < area.y + area.height;
}
}  // namespace

void OrvathGameScene::mapLoadFailed(const char* fileName) {
    char text[128];
    snprintf(text, sizeof text, "The map %s could not be loaded.", fileName);
    if (arrivalName.empty()) {
        // Nothing to stand on: the notice stands alone, then the title offers the way on.
        logMessage("Couldn't start on map %s: back to the title\n", fileName);
        startFailed = true;
        hud.showNotice(text);
        return;
    }
    logMessage("Couldn't enter map %s: staying on %s\n", fileName, arrivalName.c_str());
    standBackFromExit(mapNameKey(fileName));
    hud.showMessage(text, kMessageSeconds, GameUI::kStyleSay);
}

void OrvathGameScene::standBackFromExit(uint16_t mapKey) {
    const MapObject* exit = player->currentArea;
    if (!exit || exit->kind != MapObject::kMapExit || exit->nameKey != mapKey) exit = tileMap->areaByName(mapKey);
    const int32_t wiped = int32_t(player->exitDirection);
    const int back = oppositeDirection(wiped ? wiped : nearestDirection(player->heading));
    const vec3 way = directionVector(back);
    const int width = tileMap->data.width, height = tileMap->data.height;
    const TileMap::Cell start = tileMap->cellAt(player->position);
    int x = start.x, z = start.z;
    // Back the way it came, off the map's edge or out of the exit, to the first cell on
    // the map that leads nowhere. A player walks at most a border's width off the map.
    for (int step = 0; step < 4 * MapData::kMaxSize; ++step) {
        bool onMap = x >= 0 && x < width && z >= 0 && z < height;
        if (onMap && !(exit && inArea(*exit, x, z))) break;
        x += int(way.x);
        z += int(way.z);
    }
    player->exitDirection = 0;
    if (x == start.x && z == start.z && start.inside) return;
    x = std::clamp(x, 0, std::max(width - 1, 0));
    z = std::clamp(z, 0, std::max(height - 1, 0));
    player->enterMap(tileMap->cellPoint(x, z, 0.5f, 0.5f), uint32_t(back));
    if (wiped) {
        // The wipe towards the exit had darkened the screen: the map fades back in.
        wipeAngle = directionAngle(back) + kHalfTurn;
        fadeInClock = 0.0f;
    }
}
