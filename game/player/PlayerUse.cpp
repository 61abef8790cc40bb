// Using things: cupboards to hide in, doors, scrolls, save fires, and the sequences of
// whatever the player uses.
#include "Player.h"
#include "actors/EngagedList.h"
#include "core/InputManager.h"
#include "core/Log.h"
#include "flow/GameUI.h"
#include "props/PropCupboard.h"
#include "props/PropDoor.h"
#include "props/PropSaveSwitch.h"
#include "props/PropScroll.h"
#include "scene/Collider.h"
#include "sequences/CurrentSequence.h"
#include "sequences/MapSequence.h"
#include "world/EntityAxes.h"
#include "world/MapClasses.h"
#include "world/MapObject.h"
#include "world/TileMap.h"

namespace {
// Does nothing when there is no HUD, so callers need not check for one.
void message(const char* text) {
    if (GameUI* hud = GameUI::instance()) hud->showMessage(text, 2.0f, GameUI::kStyleItem);
}
}  // namespace

void Player::openDoor(PropDoor* door) {
    // A door whose flag is the map's cleared flag stays shut while monsters are about.
    bool heldByMonsters = map && door->mapObject->flag == TileMap::kClearedFlag && !map->hasFlag(TileMap::kClearedFlag);
    // This test comes before the one for monsters, so a locked door that canOpen allows opens even
    // while they hold it. After it, a locked or held door only gives a message, a closed one is
    // opened, and an open one is left alone.
    if (door->isLocked() && door->canOpen()) {
        door->unlock();
    } else if (door->isLocked() || heldByMonsters) {
        message(heldByMonsters ? "It's frozen - scared stiff due to the presence of monsters." : "It's locked.");
    } else if (!door->isOpen()) {
        door->unlock();
    }
}

void Player::use(MapObject* object) {
    if (!object) return;
    MapEntity* thing = isAlive(object->entity) ? object->entity : nullptr;
    // With the key in hand, cupboards, doors and scrolls are passed over, but the save fire and
    // the object's sequence below still run.
    if (thing && weaponType != kKey) {
        if (auto* cupboard = dynamic_cast<PropCupboard*>(thing)) {
            hideout = cupboard;
            // Hiding takes two calls. The first opens the doors, sets a 0.2 lock and turns the
            // collider off; once the lock has run out, stayHidden calls use again, finds the
            // cupboard open and so reaches hideIn.
            if (!cupboard->isOpen()) {
                cupboard->setOpen(true);
                actionLock = 0.2f;
                if (collider) collider->kind = Collider::kOff;
                return;
            }
            hideIn(cupboard);
        } else if (auto* door = dynamic_cast<PropDoor*>(thing)) {
            openDoor(door);
        } else if (auto* scroll = dynamic_cast<PropScroll*>(thing)) {
            scroll->read();
        }
    }
    if (auto* fire = dynamic_cast<PropSaveSwitch*>(thing); fire && fire->canUse()) fire->use();
    // A second use within 0.1 units of the last one starts no new sequence. The props above have
    // had their turn by then, so they do respond again.
    if (glm::distance(position, lastUsePoint) < 0.1f) return;
    lastUsePoint = position;
    logMessage("Player use %i\n", int(object->id));
    if (object->commandCount > 0 && map) {
        startSequence(new MapSequence(object, map));
        messageTime = 0.0f;
    }
}

// Leaves hideout set, since stayHidden needs it to hold the player here and to let it out again.
void Player::hideIn(PropCupboard* cupboard) {
    visible = false;
    position = cupboard->position;
    cupboard->setOpen(false);
    promptTarget = nullptr;
    heading = forwardOf(*cupboard);
}

// Returns true on each call that handled a hidden player, including the one that lets it out, and
// false when there is no live cupboard.
bool Player::stayHidden() {
    PropCupboard* cupboard = hideout.live();
    if (!cupboard) {
        hideout.reset();
        return false;
    }
    disengageAll();
    heading = forwardOf(*cupboard);
    if (cupboard->isOpen() && actionLock < 0.0f) use(cupboard->mapObject);
    if (!InputManager::instance().isActionPressed(1)) {
        moveInput = vec2(0.0f);
        moveVelocity = vec3(0.0f);
        return true;
    }
    visible = true;
    cupboard->setOpen(true);
    // Comes out 1.5 times the heading away from the cupboard's centre, on the side opposite its
    // forward direction.
    position = cupboard->position - heading * 1.5f;
    hideout.reset();
    moveVelocity = heading;
    strikeQueued = false;
    freshCollider();
    return true;
}
