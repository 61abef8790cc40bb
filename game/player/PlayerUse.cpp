// Using things: cupboards to hide in, doors, scrolls, save fires, and the sequences of
// whatever the player uses.
#include "Player.h"
#include "PlayerLinks.h"
#include "actors/EngagedList.h"
#include "core/InputManager.h"
#include "core/Log.h"
#include "flow/GameUI.h"
#include "scene/Collider.h"
#include "world/EntityAxes.h"
#include "world/MapClasses.h"
#include "world/MapObject.h"

namespace {
constexpr int32_t kCupboard = 12, kSaveSwitch = 22;

bool isLockable(int32_t c) { return c == 7 || c == 16 || c == 17 || c == 25; }

bool isOpen(MapEntity* cupboard) {
    const PlayerLinks& links = playerLinks();
    return links.isOpen && links.isOpen(cupboard);
}

void setOpen(MapEntity* cupboard, bool open) {
    if (const PlayerLinks& links = playerLinks(); links.setOpen) links.setOpen(cupboard, open);
}

void openLockable(MapEntity* door) {
    const PlayerLinks& links = playerLinks();
    int result = links.open ? links.open(door) : PlayerLinks::kLocked;
    GameUI* hud = GameUI::instance();
    if (result == PlayerLinks::kOpened || !hud) return;
    hud->showMessage(result == PlayerLinks::kFrozen ? "It's frozen - scared stiff due to the presence of monsters."
                                                    : "It's locked.",
                     2.0f, GameUI::kStyleItem);
}
}  // namespace

void Player::use(MapObject* object) {
    if (!object) return;
    PlayerLinks& links = playerLinks();
    MapEntity* thing = isAlive(object->entity) ? object->entity : nullptr;
    int32_t c = object->kind == MapObject::kModel ? object->classNumber() : 0;
    if (thing && weaponType != kKey) {
        if (c == kCupboard) {
            hideout = thing;
            if (!isOpen(thing)) {
                setOpen(thing, true);
                actionLock = 0.2f;
                if (collider) collider->kind = Collider::kOff;
                return;
            }
            hideIn(thing);
        } else if (isLockable(c)) {
            openLockable(thing);
        } else if (c == MapClasses::kScroll && links.read) {
            links.read(thing);
        }
    }
    if (thing && c == kSaveSwitch && links.canUse && links.canUse(thing) && links.use) links.use(thing, this);
    if (glm::distance(position, lastUsePoint) < 0.1f) return;
    lastUsePoint = position;
    logMessage("Player use %i\n", int(object->id));
    if (object->commandCount > 0 && links.startSequence) {
        links.startSequence(object);
        messageTime = 0.0f;
    }
}

void Player::hideIn(MapEntity* cupboard) {
    visible = false;
    position = cupboard->position;
    setOpen(cupboard, false);
    promptTarget = nullptr;
    heading = forwardOf(*cupboard);
}

bool Player::stayHidden() {
    MapEntity* cupboard = hideout.get();
    if (!cupboard) return false;
    disengageAll();
    heading = forwardOf(*cupboard);
    if (isOpen(cupboard) && actionLock < 0.0f) use(cupboard->mapObject);
    if (!InputManager::instance().isActionPressed(1)) {
        moveInput = vec2(0.0f);
        moveVelocity = vec3(0.0f);
        return true;
    }
    visible = true;
    setOpen(cupboard, true);
    position = cupboard->position - heading * 1.5f;
    hideout.reset();
    moveVelocity = heading;
    strikeQueued = false;
    freshCollider();
    return true;
}
