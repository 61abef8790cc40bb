// What the player touches: monsters that hurt, pickups, things that offer a prompt,
// crates and boulders to push, and huts to walk into.
#include "Player.h"
#include "actors/EngagedList.h"
#include "flow/GameUI.h"
#include "flow/OrvathGame.h"
#include "props/PropSaveSwitch.h"
#include "props/PushableProp.h"
#include "scene/Collider.h"
#include "world/MapClasses.h"
#include "world/MapObject.h"
#include <cmath>

namespace {
// Sorts what the player touches by what it is: a hostile thing with contact damage hits, a pickup
// is taken, and the rest goes to promptOrPush. showPromptFor stores the object and the cell, and
// normalPlay later uses the object or drops it. Touch can repeat over many frames, so repeated
// prompts are held back by promptTarget and readTile.
constexpr int32_t kCrate = 2, kBoulder = 8, kHut = 9, kCupboard = 12, kSaveSwitch = 22;

// The grid axis nearest to v; zero when it lies along x with no x at all.
vec3 axisSnap(vec3 v) {
    // An equal split goes to z: (3,0,-1) gives +x, while (2,0,2) gives +z.
    if (std::fabs(v.x) > std::fabs(v.z)) return vec3(v.x > 0 ? 1.0f : -1.0f, 0.0f, 0.0f);
    if (v.z == 0.0f) return vec3(0.0f);
    return vec3(0.0f, 0.0f, v.z > 0 ? 1.0f : -1.0f);
}
}  // namespace

void Player::onCollide(Entity* other) {
    if (hideout) return;
    Actor::onCollide(other);
    // A touch ends a scripted walk, so the player does not keep pressing against what stands in
    // the way.
    walkTarget = vec3(kNoWalkTarget);
    if (!isMapEntity(other)) return;
    MapEntity* e = static_cast<MapEntity*>(other);
    if (e->categoryMask == kHostileSide && e->contactDamage > 0) {
        takeHit(e, float(e->contactDamage), 1.0f);
        // takeHit does this only for a hit that lands; here it also happens for one that was
        // refused.
        disengageAll();
        return;
    }
    if (e->classId > MapClasses::kCount) return;
    if (MapClasses::isPickup(e->classId))
        pickUp(e);
    else
        promptOrPush(e);
}

bool Player::showPromptFor(const char* verb, MapObject* object) {
    if (wearsDress() || hideout) {
        promptTarget = nullptr;
        promptTile = cell();
        return true;
    }
    GameUI* hud = GameUI::instance();
    if (object == promptTarget || !hud) return true;
    // A prompt replaces the message; one being said is offered again once it has gone.
    if (hud->isMessageShowing()) return false;
    promptTarget = object;
    hud->showPrompt(verb);
    promptTile = cell();
    return true;
}

void Player::promptOrPush(MapEntity* other) {
    MapObject* object = other->mapObject;
    int32_t c = other->classId;
    if (MapClasses::isTownsfolk(c)) {
        showPromptFor("Talk", object);
    } else if (isLockable(c)) {
        if (weaponType != kKey) showPromptFor("Open", object);
    } else if (c == MapClasses::kScroll || c == MapClasses::kSign) {
        CellPair here = cell();
        if (here != readTile && showPromptFor("Read", object)) readTile = here;
    } else if (c == kSaveSwitch) {
        auto* fire = dynamic_cast<PropSaveSwitch*>(other);
        if (!OrvathGame::isGameMode(1) && fire && fire->canUse()) showPromptFor("Light", object);
    } else if (!pushFrom(other)) {
        if (c == kHut && other->collider) {
            // The door is the middle of the hut's south face, walked into heading north.
            const Collider& box = *other->collider;
            vec3 door = vec3(box.centre.x, position.y, box.centre.z + box.half.z) - position;
            if (glm::dot(heading, vec3(0.0f, 0.0f, -1.0f)) > 0.5f && glm::dot(door, door) < 3.0f) leaveBy(object);
        } else if (c == kCupboard) {
            showPromptFor("Use", object);
        }
    }
}

bool Player::pushFrom(MapEntity* other) {
    vec3 v = other->position - position;
    vec3 d = axisSnap(v);
    // The heading must lie within about 26 degrees of the axis toward the object. If the object is
    // straight above or below, the axis is zero and this fails.
    if (glm::dot(heading, d) <= 0.9f || std::fabs(v.y) >= 0.7f) return false;
    if (other->classId != kCrate && other->classId != kBoulder) return false;
    // Past the 0.9 test the heading snaps to the same axis as the offset, so the push goes away
    // from the player.
    if (auto* pushable = dynamic_cast<PushableProp*>(other)) pushable->push(axisSnap(heading), false);
    blendAnim(kPushWalk, 0.08f, 0.3f, -1.0f);
    // wantedVelocity multiplies by this while actionLock runs, which slows the walk to a fifth.
    controlFactor = 0.2f;
    slideVelocity = vec3(0.0f);
    return true;
}
