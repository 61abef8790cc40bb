/*
 * Walks up to the victim, moves its weapon to the actor and waits half a second.
 */
#include "TakeBehaviour.h"
#include "actors/Actor.h"
#include "flow/Progress.h"
#include <cstring>

TakeBehaviour::TakeBehaviour(Actor* actor, Actor* victim) : InteractBehaviour(actor, victim) {}

uint8_t TakeBehaviour::act() {
    Actor* victim = subject.get();
    uint32_t item = victim ? victim->weaponType : 0;
    // An unarmed or vanished victim gives 0, and the actor keeps the weapon it has.
    if (item != 0) {
        victim->setWeapon(0);
        if (victim->classId == MapClasses::kPlayer) {
            // The player's stats are its saved inventory: the item is gone for good.
            uint8_t stats[Progress::kInventorySize] = {victim->health, victim->maxHealth, victim->chicken,
                                                       victim->eskyLevel};
            // Copied after setWeapon(0), so the saved inventory no longer holds the item. The four
            // stats fill bytes 0 to 3 and weaponType starts at 4.
            memcpy(stats + 4, &victim->weaponType, sizeof victim->weaponType);
            progress().storeInventory(stats);
        }
        actor->setWeapon(item);
    }
    return kFollowThrough;
}

uint8_t TakeBehaviour::followThrough(float) { return modeTime > 0.5f ? kDone : kFollowThrough; }
