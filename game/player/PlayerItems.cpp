// Items: weapons taken in hand, pickups held up, hearts, coins and the esky.
#include "Player.h"
#include "audio/MusicPlayer.h"
#include "audio/SoundSystem.h"
#include "flow/GameService.h"
#include "flow/GameUI.h"
#include "flow/Progress.h"
#include "flow/ProgressKeys.h"
#include "flow/SaveSlots.h"
#include "pickups/Pickup.h"
#include "world/MapClasses.h"
#include "world/MapObject.h"
#include "world/TileMap.h"
#include <algorithm>
#include <cstdio>

namespace {
constexpr uint32_t kHeart = 35, kHalfHeart = 36, kDragonCoin = 37, kEsky = 39;
constexpr size_t kItemNameSize = 48;

// The range also takes in the key (42), the axe (44) and the dress (48), not only swords.
bool isHeldItem(uint32_t c) { return c >= 42 && c <= 49; }

void playReserved(const char* path, float volume) {
    SoundSystem::get().playSound(path, volume, 0.0f, SoundSystem::kReservedFlag);
}

void message(const char* text) {
    if (GameUI* hud = GameUI::instance()) hud->showMessage(text, 3.0f, GameUI::kStyleItem);
}

// A main slot with no module loaded counts as not persistent, so the fanfare may pause the music.
bool mainCueIsPersistent() {
    const MusicSlot& main = MusicPlayer::get().slots[ModMusicPlayer::kMainSlot];
    return main.module && main.cue.persistent;
}

// The weapon fanfare: the music pauses unless the map's own tune must not be cut.
void fanfare(uint32_t code) {
    MusicPlayer& music = MusicPlayer::get();
    // Tested first, so this sword pauses even a persistent tune.
    if (code == Player::kVelmireSword) {
        music.pauseFor(5.0f);
        playReserved("sfx/swordvelmire.wav", 0.9f);
    } else if (mainCueIsPersistent()) {
        playReserved("sfx/sword.wav", 0.5f);
    } else {
        music.pauseFor(2.5f);
        playReserved("sfx/sword.wav", 0.7f);
    }
}
}  // namespace

// Hearts raise maxHealth by 2 or 1, refill health and return before the weapon in hand is touched.
// The sum is capped to fit its byte: 254 + 2 becomes 255.
void Player::setWeapon(uint32_t code) {
    itemShowTimer = 0.0f;
    if (code == kHeart || code == kHalfHeart) {
        maxHealth = uint8_t(std::min(255, maxHealth + (code == kHeart ? 2 : 1)));
        health = maxHealth;
        return;
    }
    // Remembered before the switch, so that taking the same item again does not bring the last
    // pickup back onto the map.
    uint32_t before = weaponType;
    if (code == kDress) {
        if (!wearsDress()) {
            // The hand is emptied first and the type written afterwards, so the dress is what
            // weaponType ends up holding.
            Actor::setWeapon(0);
            weaponType = kDress;
        }
    } else {
        Actor::setWeapon(code);
    }
    // The weapon put down lies again where it was taken.
    if (isHeldItem(code) && code != before && lastItemObject && map)
        if (MapObject* o = map->objectById(lastItemObject); o && o->entity) o->entity->setActive(true);
    if (model.loaded) loadModel();
}

void Player::holdUp(uint32_t animation, float speed, vec3 facing) {
    playAnim(uint8_t(animation), 1.0f, speed);
    heading = moveVelocity = facing;
}

void Player::announceItem(uint32_t code) {
    // Hearts get past this each time, because setWeapon() does not store them in weaponType.
    if (code == weaponType) return;
    setWeapon(code);
    GameUI* hud = GameUI::instance();
    if (isHeldItem(code)) {
        fanfare(code);
        // The longest text needs 21 + 48 + 2 characters and a terminator, 72 bytes of the 80 here.
        char text[kItemNameSize + 32];
        if (code == kSword)
            snprintf(text, sizeof text, "You got a regular sword!");
        else
            snprintf(text, sizeof text, "You got the Sword of %.48s!\n", heldItemName(uint8_t(code)));
        message(text);
        if (hud) hud->setMessageWaviness(0.3f);
        holdUp(code == kDress ? kPose : kGet, 10.0f, vec3(0.0f, 0.0f, 1.0f));
    } else if (code == kHeart) {
        message("You got a whole new heart! No idea whose...");
        MusicPlayer::get().pauseFor(2.5f);
        playReserved("sfx/sword.wav", 0.5f);
        holdUp(kGet, 15.0f, vec3(0.0f, 0.0f, -1.0f));
    } else if (code == kHalfHeart) {
        message("You got half a heart! Additional half-hearted efforts abound!");
        holdUp(kGet, 15.0f, vec3(0.0f, 0.0f, -1.0f));
    }
    moveInput = vec2(0.0f);
}

// Held items are only switched off, so setWeapon() can lay them out again when they are swapped.
// Other pickups also set their object's flag on the map, and are shown in the hand for a moment
// while the real weapon type is kept.
void Player::pickUp(MapEntity* pickup) {
    uint32_t code = uint32_t(pickup->classId);
    MapObject* object = pickup->mapObject;
    if (isHeldItem(code)) {
        pickup->setActive(false);
        announceItem(code);
        if (object->commandCount > 0) use(object);
        // Stored last because setWeapon(), called through announceItem(), still needs the previous
        // id. Taking a sword from object 5 and then an axe from object 9 reactivates 5 before 9 is
        // stored; storing 9 earlier would bring back the axe just taken.
        lastItemObject = object->id;
        return;
    }
    uint8_t id = object->id;
    uint16_t nameKey = object->nameKey;
    std::string name = object->name.str("");
    // Out of play but still the map's, which frees it when it unloads.
    pickup->setActive(false);
    // Id 0 is treated as no id, so such an object gets no flag.
    if (id != 0 && map) map->setFlag(id, true);
    if (code != weaponType) {
        holdUp(kGet, 10.0f, vec3(0.0f, 0.0f, 1.0f));
        moveInput = vec2(0.0f);
        auto* item = dynamic_cast<Pickup*>(pickup);
        if (item) item->collect(this);
        // The pickup is only displayed, so the real type is saved here and put back below. The
        // base setWeapon() is called by name because the player's own version would grant a
        // heart's health or swap weapons.
        uint32_t inHand = weaponType;
        if (MapEntity* copy = item ? item->heldCopy() : nullptr)
            carry(copy, code);
        else
            Actor::setWeapon(code);
        weaponType = inHand;
        itemShowTimer = 1.1f;
    }
    if (code == kDragonCoin) {
        SoundSystem::get().playSound("sfx/sword.wav", 0.5f, 0.0f, 0);
        message("You got a DragonCoin!\nPause to check your progress!");
        // The flag is set before saveGame() so that the save includes the coin.
        progress().setFlag(nameKey, true);
        saveGame();
        gameService().unlockAchievement(name.c_str());
    } else if (code == kEsky) {
        raiseEsky(nameKey);
    }
}

void Player::raiseEsky(uint16_t flag) {
    eskyLevel = uint8_t(std::min(255, eskyLevel + 1));
    playReserved("sfx/sword.wav", 0.5f);
    int c = coolerCapacity(eskyLevel);
    char text[96];
    // Capacity is in tenths of a kilogram: 250 gives the maxed-out text with 25kg, while 249 would
    // still read 24kg in the other.
    if (c > 249)
        snprintf(text, sizeof text, "You've maxed out your esky, it's now %dkg!\nThat's as big as they get!", c / 10);
    else
        snprintf(text, sizeof text, "You got a bigger esky!\nIt now holds %dkg of chicken!", c / 10);
    message(text);
    uint8_t stats[kStatsSize];
    // Read after eskyLevel has risen, and stored together with the flag before saving, so the save
    // holds both the new level and the taken pickup.
    readStats(stats);
    progress().storeInventory(stats);
    progress().setFlag(flag, true);
    saveGame();
}
