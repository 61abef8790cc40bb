#include "WalkRunner.h"
#include "WalkRoute.h"
#include "actors/Actor.h"
#include "core/Log.h"
#include "core/NameHash.h"
#include "core/Scene.h"
#include "flow/GameUI.h"
#include "scene/Collider.h"
#include "screens/ScreenWon.h"
#include "sequences/CurrentSequence.h"
#include "world/MapClasses.h"
#include "world/MapEntity.h"
#include "world/OrvathGameScene.h"
#include "world/TileMap.h"
#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace {
// Close enough to a path cell's centre to aim for the next one.
constexpr float kWaypointReach = 0.5f;
// A walker that has not moved this far in kStuckFrames looks for another way.
constexpr float kStuckDistance = 0.05f;
constexpr uint32_t kStuckFrames = 40;
constexpr uint32_t kStrikeEvery = 8;
// Within about 30 degrees of it, a swing lands.
constexpr float kFacing = 0.85f;
// Walked into something this long, the walker is pressed against it.
constexpr uint32_t kTouchFrames = 8;
// Swinging this long without a blow telling, the walker steps in closer for a few frames:
// from the edge of its reach, off a corner, a swing may fall short.
constexpr uint32_t kCloserEvery = 120, kCloserFrames = 12;
constexpr int32_t kHut = 9;

MapEntity* findPlayer(Scene& scene) {
    for (Entity* e : scene.entities) {
        auto* entity = dynamic_cast<MapEntity*>(e);
        if (entity && entity->classId == MapClasses::kPlayer && isAlive(entity)) return entity;
    }
    return nullptr;
}

bool isGone(const MapEntity* e) { return !e || !isDrawable(e) || e->isDefeated(); }


// The cells around what stands there: a goal one step beside it.
WalkPath::Goal besides(const TileMap& map, const MapEntity& entity) {
    const TileMap::Cell c = map.cellAt(entity.position);
    const int reach = 1 + int(std::max(entity.scale.x, entity.scale.z) / 2.0f);
    // The ground it stands on: a pickup floats, a bird flies.
    return {c.x - reach, c.z - reach, 2 * reach + 1, 2 * reach + 1, true, map.cellHeight(c.x, c.z, 0.5f, 0.5f)};
}

// A hut is walked into through the door in the middle of its south face: from the first
// cell south of it whose middle is clear of the wall.
WalkPath::Goal beforeDoor(const TileMap& map, MapEntity& hut) {
    if (!hut.collider) {
        const TileMap::Cell c = map.cellAt(hut.position);
        return {c.x, c.z + 1, 1, 1};
    }
    const WalkRoute::Span span = WalkRoute::taken(map, *hut.collider);
    return {map.cellAt(hut.collider->centre).x, span.high.z + 1, 1, 1};
}

// A point past an exit: over the edge of the map it lies on, or its middle.
vec3 outwards(const MapObject& exit, const TileMap& map) {
    const int w = map.data.width, h = map.data.height;
    const float cx = float(exit.x) + float(exit.width - 1) * 0.5f, cz = float(exit.y) + float(exit.height - 1) * 0.5f;
    vec3 centre = map.cellPoint(int(cx), int(cz), cx - std::floor(cx) + 0.5f, cz - std::floor(cz) + 0.5f);
    vec3 out(0.0f);
    if (exit.x <= 0) out.x = -1.0f;
    if (exit.x + exit.width >= w) out.x = 1.0f;
    if (exit.y <= 0) out.z = -1.0f;
    if (exit.y + exit.height >= h) out.z = 1.0f;
    return centre + out * map.data.tileSize * 4.0f;
}

std::string cellText(const TileMap::Cell& c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.z) + ")"; }
}  // namespace

bool WalkRunner::keysFor(Scene* scene, std::vector<uint16_t>& keys) {
    keys.clear();
    if (failed() || stepIndex >= script.steps.size()) return false;
    const WalkScript::Step& step = script.steps[stepIndex];
    ++stepFrames;
    if (runStep(step, scene, keys)) {
        // Where each step ended, for reading a failed run's log.
        logMessage("Walk: %s done in %u frames\n", currentStepText().c_str(), stepFrames);
        nextStep();
        return true;
    }
    const bool timed = step.kind != WalkScript::kHold && step.kind != WalkScript::kWait;
    if (!failed() && timed && stepFrames >= step.frames) {
        const bool silent = step.kind == WalkScript::kTalk && !talk.hasHeard();
        fail((silent ? "nothing was said in " : "not done after ") + std::to_string(step.frames) + " frames");
    }
    return !failed();
}

std::string WalkRunner::currentStepText() const {
    if (stepIndex >= script.steps.size()) return "the end";
    const WalkScript::Step& step = script.steps[stepIndex];
    return "line " + std::to_string(step.line) + ": " + step.text;
}

void WalkRunner::nextStep() {
    ++stepIndex;
    stepFrames = 0;
    stepMap = 0;
    passing = false;
    path.clear();
    stuckFrames = 0;
    struckHealth = 0;
    unhurtFrames = 0;
    talk = WalkTalk();
    foes = WalkFoes();
}

void WalkRunner::fail(const std::string& why) {
    failure = currentStepText() + ": " + why;
}

bool WalkRunner::runStep(const WalkScript::Step& step, Scene* scene, std::vector<uint16_t>& keys) {
    switch (step.kind) {
        case WalkScript::kPress:
        case WalkScript::kHold:
            keys.push_back(step.key);
            return stepFrames >= step.frames;
        case WalkScript::kWait: return stepFrames >= step.frames;
        default: break;
    }
    auto* game = dynamic_cast<OrvathGameScene*>(scene);
    // A talk that ends the story hands over to the victory screen: what was said is seen
    // through. Any other screen (a death's) leaves it waiting, to fail at its limit.
    if (step.kind == WalkScript::kTalk && talk.hasHeard() && dynamic_cast<ScreenWon*>(scene)) return true;
    TileMap* map = game && !game->isLoading() ? game->map() : nullptr;
    // A map counts as arrived once it can be played: loaded and past its title.
    if (!map || map->phase() != TileMap::kLoaded || game->isShowingTitle()) return false;
    if (step.kind == WalkScript::kUntilFlag) return map->hasFlag(step.flag);
    if (step.kind == WalkScript::kTalk) return talkThrough(keys);
    const uint16_t mapKey = nameHash(map->data.name.str(""));
    if (step.kind == WalkScript::kUntilMap) return mapKey == nameHash(step.name.c_str());
    if (stepMap == 0) stepMap = mapKey;
    if (mapKey != stepMap) {
        // Only a walk through an exit or a door means to leave the map.
        if (!passing) fail("the way led off to " + std::string(map->data.name.str("")));
        return passing;
    }

    Target target;
    const uint16_t key = nameHash(step.name.c_str());
    const MapObject* object = map->objectByName(key);
    if (object) {
        target.found = true;
        target.entity = object->entity;
        target.passes = object->classNumber() == kHut;
        if (target.entity) target.goal = target.passes ? beforeDoor(*map, *target.entity) : besides(*map, *target.entity);
        if (target.entity) target.through = target.entity->position;
    } else if (const MapObject* area = map->areaByName(key)) {
        target.found = true;
        target.goal = {area->x, area->y, std::max<int>(area->width, 1), std::max<int>(area->height, 1)};
        target.passes = area->kind == MapObject::kMapExit;
        target.through = outwards(*area, *map);
    }
    if (!target.found) {
        fail("there is no " + step.name + " on " + map->data.name.str(""));
        return false;
    }
    const MapEntity* player = findPlayer(*game);
    if (!player) return false;
    if (step.kind == WalkScript::kStrike) {
        target.chases = true;
        return strikeAt(target, *map, *player, keys);
    }
    if (object && !target.entity) {
        fail(step.name + " is gone");
        return false;
    }
    return walkTo(target, *map, *player, keys);
}

bool WalkRunner::walkTo(const Target& target, TileMap& map, const MapEntity& player, std::vector<uint16_t>& keys) {
    const TileMap::Cell at = map.cellAt(player.position);
    const WalkPath::Goal& goal = target.goal;
    passing = passing || (target.passes && goal.contains(at.x, at.z));
    if (passing) {
        steer(target.through - player.position, keys);
        return false;
    }
    stuckFrames = WalkFoes::flatDistance(player.position, lastPosition) < kStuckDistance ? stuckFrames + 1 : 0;
    lastPosition = player.position;
    if (goal.contains(at.x, at.z) && (!goal.atHeight || std::fabs(player.position.y - goal.y) < 0.6f))
        return walkUpTo(target, player, keys);
    // Pushed off the way (walked in from an exit, knocked back), it finds the way again.
    const bool offPath = !(WalkPath::Cell{at.x, at.z} == plannedFrom) &&
                         std::find(path.begin(), path.end(), WalkPath::Cell{at.x, at.z}) == path.end();
    if (path.empty() || offPath || stuckFrames > kStuckFrames) {
        stuckFrames = 0;
        if (!plan(target, map, player)) {
            // Something that moves may stand where no path leads for a while: head for it.
            if (target.chases && target.entity) {
                steer(target.entity->position - player.position, keys);
                return false;
            }
            fail("no way there from " + cellText(at));
            return false;
        }
    }
    while (!path.empty() && WalkFoes::flatDistance(player.position, map.cellPoint(path.front().x, path.front().z, 0.5f, 0.5f)) <
                                kWaypointReach)
        path.erase(path.begin());
    if (!path.empty()) steer(map.cellPoint(path.front().x, path.front().z, 0.5f, 0.5f) - player.position, keys);
    return false;
}

bool WalkRunner::walkUpTo(const Target& target, const MapEntity& player,
                          std::vector<uint16_t>& keys) {
    if (!target.entity || target.passes) return true;
    // Someone to talk to or a sign to read offers itself only when walked into.
    if (stuckFrames > kTouchFrames) return true;
    steer(target.entity->position - player.position, keys);
    return false;
}

bool WalkRunner::strikeAt(const Target& target, TileMap& map, const MapEntity& player, std::vector<uint16_t>& keys) {
    if (isGone(target.entity)) return true;
    // A monster in the way or come at the walker is fought first: walked into, it is a hit taken.
    if (const MapEntity* foe = foes.atHand(target.entity, map, player)) {
        swingAt(*foe, player, keys);
        return false;
    }
    const vec3 towards = target.entity->position - player.position;
    if (!WalkFoes::withinReach(*target.entity, map, player)) {
        // Walk up to it, finding the way again as it moves.
        if (stepFrames % 30 == 0) path.clear();
        walkTo(target, map, player, keys);
        if (!failed() && keys.empty()) steer(towards, keys);
        return false;
    }
    const auto* actor = dynamic_cast<const Actor*>(target.entity);
    const uint8_t health = actor ? actor->health : 0;
    if (health != struckHealth) {
        struckHealth = health;
        unhurtFrames = 0;
    }
    if (++unhurtFrames % kCloserEvery >= kCloserEvery - kCloserFrames) steer(towards, keys);
    else swingAt(*target.entity, player, keys);
    return false;
}

void WalkRunner::swingAt(const MapEntity& thing, const MapEntity& player, std::vector<uint16_t>& keys) const {
    // Facing it, swing once every few frames; otherwise turn with a short step, since walking
    // on into a monster is a hit taken.
    const vec3 towards = thing.position - player.position;
    const vec2 way = glm::normalize(vec2(towards.x, towards.z) + vec2(1e-4f));
    if (glm::dot(vec2(player.heading.x, player.heading.z), way) > kFacing) {
        if (stepFrames % kStrikeEvery == 0) keys.push_back(SDL_SCANCODE_SPACE);
    } else if (stepFrames % 3 == 0) {
        steer(towards, keys);
    }
}

bool WalkRunner::plan(const Target& target, TileMap& map, const MapEntity& player) {
    const TileMap::Cell at = map.cellAt(player.position);
    // Just over the edge (chasing something, walked in from an exit) the way starts at the edge.
    plannedFrom = {std::clamp(at.x, 0, map.data.width - 1), std::clamp(at.z, 0, map.data.height - 1)};
    return WalkRoute::find(map, player.scene, plannedFrom, player.position.y, target.goal, path);
}

bool WalkRunner::talkThrough(std::vector<uint16_t>& keys) {
    WalkTalk::Hud seen;
    if (const GameUI* hud = GameUI::instance()) {
        seen.typing = hud->messageOpen;
        seen.banner = hud->messageStyle == GameUI::kStyleBanner;
        seen.hurried = hud->canHurry;
        seen.shown = hud->isMessageShowing();
        seen.busy = hud->noticeTime > 0.0f || hud->lettersTime > 0.0f;
    }
    seen.running = isSequenceRunning();
    seen.waiting = isSequenceWaitingForInterface();
    if (talk.spaceFor(seen)) keys.push_back(SDL_SCANCODE_SPACE);
    return talk.done();
}

void WalkRunner::steer(vec3 towards, std::vector<uint16_t>& keys) const {
    const vec2 d(towards.x, towards.z);
    const float length = glm::length(d);
    if (length < 0.001f) return;
    // Eight ways, as a player on a keyboard walks: each axis counts past about 22 degrees.
    const float lean = 0.38f * length;
    if (d.x > lean) keys.push_back(SDL_SCANCODE_RIGHT);
    if (d.x < -lean) keys.push_back(SDL_SCANCODE_LEFT);
    if (d.y > lean) keys.push_back(SDL_SCANCODE_DOWN);
    if (d.y < -lean) keys.push_back(SDL_SCANCODE_UP);
}
