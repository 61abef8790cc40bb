/*
 * Spawns what a removed monster leaves behind, called from vanish() with the counts that
 * setHealth() stored. The game mode decides between one effect per drop and every second one, and
 * the last attacker's health decides about hearts.
 */
#include "Actor.h"
#include "flow/OrvathGame.h"
#include "flow/Progress.h"
#include "objects/EffectPool.h"
#include "world/MapObject.h"

void Actor::dropLoot() {
    if (!dropsLoot) return;
    Actor* killer = asActor(lastAttacker.get());
    bool hacks = OrvathGame::isGameMode(1);
    for (uint8_t i = 0; i < dropCount; ++i) {
        if (hacks) {
            // A killer with 4 or more health depends on the parity of id + x, so a given map
            // object gives the same answer each time: id 10 at x 3 makes 13, no heart.
            bool heartAllowed = (killer && killer->health < 4) || (mapObject->id + mapObject->x) % 2 == 0;
            bool heart = i == 0 && killer && killer->health < killer->maxHealth && heartAllowed;
            // Only the first drop can be a heart.
            spawnEffect(this, heart ? EffectType::kHeart : EffectType::kChicken, vec3(0.0f));
        } else if (i % 2 == 0) {
            spawnEffect(this, EffectType::kChicken, vec3(0.0f));
        }
    }
    // A hurt player on the gentler settings gets a heart on top.
    if (!hacks && progress().difficulty < Progress::kBrutal && isLivingActor(killer) && killer->health < 2)
        spawnEffect(this, EffectType::kHeart, vec3(0.0f));
}
