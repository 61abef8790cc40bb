/*
 * Carries a blow from attacker to victim and on to death and removal. attack() checks the sides
 * and calls the victim's takeHit(), which subtracts health or calls die(). die() starts the death
 * clip and corpse timer, and vanish() later takes the body away and drops loot. Both ask the map
 * to check whether it is cleared.
 */
#include "Actor.h"
#include "ActorBehaviour.h"
#include "EngagedList.h"
#include "flow/OrvathGame.h"
#include "flow/Progress.h"
#include "objects/EffectPool.h"
#include "render/Camera.h"
#include "scene/Collider.h"
#include "world/TileMap.h"
#include <algorithm>
#include <limits>

namespace {
// Subtracting frame time from infinity leaves infinity, so a lock or hold of this length never
// runs out by itself.
constexpr float kForever = std::numeric_limits<float>::infinity();
constexpr uint32_t kFireSword = 45;
}  // namespace

bool Actor::attack(MapEntity* victim, uint8_t damage, float force) {
    if (!victim || !areOpponents(*this, *victim)) return false;
    if (isActorType(victim->classId) && victim->isType(kActorTypeId)) {
        Actor* foe = static_cast<Actor*>(victim);
        // The fire sword burns a monster it kills away at once, loot and all.
        if (damage >= foe->health && weaponType == kFireSword) {
            foe->vanish();
            return true;
        }
    }
    return victim->takeHit(this, damage, force);
}

bool Actor::takeHit(Entity* source, float amount, float force) {
    if (knockTime > 0.0f || hurtCooldown > 0.0f || !alive()) return false;
    // Stored before any damage, because die() reads it to credit the kill and dropLoot() to choose
    // the loot.
    lastAttacker = asActor(source);
    knockFrom(source, force);
    uint8_t volume = playSound(kVoiceHurt);
    // A silent hurt voice returns 0 and so adds no shake; a volume of 255 gives the full 1.5.
    Camera::shakeActive(1.5f * float(volume) / 255.0f);
    restartAnim(anims[kHit1] ? kHit1 : kIdle);
    // Fractions are cut off: 0.9 becomes 0, which still staggers the actor but takes no health and
    // causes no flash.
    uint8_t damage = uint8_t(std::clamp(amount, 0.0f, 255.0f));
    if (health > damage) {
        health = uint8_t(health - damage);
        if (std::shared_ptr<ActorBehaviour> b = currentBehaviour) b->onHurt(lastAttacker.get());
    } else {
        die();
    }
    actionLock = hurtCooldown = hurtStunScale * knockDecay;
    if (damage > 0) flashTimer = 0.5f;
    return true;
}

void Actor::die() {
    if (!alive()) return;
    // Empties the behaviour stack, so nothing steers the body.
    pushBehaviour(nullptr, true);
    if (const AnimationInfo* dying = anims[kDie]) {
        if (state == kAdded) {
            // Dead before its first frame: it lies still at the end of the fall.
            model.speed = 1.0f;
            holdAnim(kDie, float(dying->frameCount), kForever);
        } else {
            playAnim(kDie, kForever, 300.0f);
        }
    }
    // Must follow the clip calls above, since playAnim() and holdAnim() ignore a dead actor. It
    // must also precede checkCleared(), so that isDefeated() already holds.
    health = 0;
    corpseTimer = corpseTime;
    if (collider) collider->kind = Collider::kOff;
    if (staysDead && map) map->setFlag(mapObject->id, true);
    if (categoryMask == kHostileSide) {
        if (map) map->checkCleared();
        Actor* killer = lastAttacker.get();
        if (isLivingActor(killer) && killer->categoryMask == kPlayerSide) killer->onKill(1);
    }
    playSound(kVoiceHurt);
}

void Actor::vanish() {
    health = 0;
    // die() leaves the actor on the engaged list, where count() skips it for having no health; the
    // entry goes here.
    disengageFromList(this);
    if (removable) {
        if (categoryMask == kHostileSide) {
            spawnEffect(this, EffectType::kEvaporate, vec3(0.0f));
            dropLoot();
        }
        setActive(false);
    }
    if (categoryMask == kHostileSide && map) map->checkCleared();
}

void Actor::setHealth(uint8_t base, bool scaleForDifficulty) {
    // The bonuses add up: all three give a factor of 6, so base 4 becomes 24. The product is
    // stored in eight bits, so at that factor a base above 42 wraps. categoryMask must be set
    // before the call.
    int m = 1;
    if (scaleForDifficulty && categoryMask == kHostileSide) {
        if (progress().hasFlag("newgame+")) m += 1;
        if (progress().difficulty >= Progress::kIntended) m += 1;
        if (progress().difficulty >= Progress::kBrutal) m += 3;
    }
    health = maxHealth = dropsLoot = uint8_t(base * m);
    // Outside game mode 1, base 4 gives 4 / 2 + 1 = 3 drops and base 0 gives none.
    dropCount = OrvathGame::isGameMode(1) ? base : (base ? uint8_t(base / 2 + 1) : 0);
}

void Actor::disengage() {
    if (!alive()) return;
    disengageFromList(this);
    if (std::shared_ptr<ActorBehaviour> b = currentBehaviour) b->disengage();
}
