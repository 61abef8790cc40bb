/*
 * Starts an actor's moves by restarting a clip and loading timers that afterMove() later counts
 * down. strike(), roll() and block() do nothing for a dead actor; otherwise they set actionLock,
 * controlFactor and hurtCooldown together, and takeHit() refuses hits while hurtCooldown runs.
 * onCollide() cuts a roll short when it meets something solid.
 */
#include "Actor.h"
#include "ActorBehaviour.h"
#include "audio/SoundSystem.h"
#include "flow/OrvathGame.h"
#include "objects/EffectPool.h"
#include "render/Camera.h"

void Actor::strike() {
    if (!alive()) return;
    restartAnim(uint8_t(kStrikeFore + strikeIndex), 30.0f);
    actionLock = 0.35f;
    controlFactor = 0.3f;
    // afterMove() runs this down and then calls spawnStrikeEffect(), so the effect appears partway
    // into the swing.
    strikeEffectDelay = 0.1f;
    hurtCooldown = 0.25f;
    // With two strike clips the index goes 0, 1, then (1 + 1) % 2 = 0 again. The floor of 1 avoids
    // a division by zero when strikeAnimCount is 0.
    strikeIndex = uint8_t((strikeIndex + 1) % std::max<uint8_t>(strikeAnimCount, 1));
    playSound(kVoiceAttack);
}

void Actor::spawnStrikeEffect() {
    if (!alive()) return;
    uint8_t type = EffectType::kStrikeUnarmed;
    switch (weaponType) {
        case 42: type = EffectType::kStrikeKey; break;
        case 43:
        case 49: type = EffectType::kStrikeSword; break;
        case 44: type = EffectType::kStrikeAxe; break;
        case 45: type = EffectType::kFireball; break;
        case 46: type = EffectType::kElectric; break;
        case 47: type = EffectType::kIceball; break;
        default: break;
    }
    spawnEffect(this, type, vec3(0.0f));
}

void Actor::roll() {
    if (!alive()) return;
    restartAnim(kRoll, 30.0f);
    rollTimer = 0.5f;
    actionLock = 0.3f;
    controlFactor = 1.7f;
    hurtCooldown = 0.4f;
    SoundSystem::get().playSoundAt(rollSounds.pickRandom(), position, 0.19f);
}

void Actor::block() {
    if (!alive()) return;
    restartAnim(kBlockVert, 30.0f);
    rollTimer = 0.0f;
    actionLock = 0.25f;
    controlFactor = 0.0f;
    hurtCooldown = 0.4f;
}

void Actor::jump(float strength) {
    fallSpeed = -10.0f * strength;
    grounded = false;
    position.y -= 0.1f;
}

void Actor::onCollide(Entity* other) {
    MapEntity::onCollide(other);
    // The local shared_ptr keeps the behaviour alive through onContact(), even if that call
    // changes the stack.
    if (std::shared_ptr<ActorBehaviour> b = currentBehaviour) b->onContact(other);
    if (rollTimer <= 0.0f || !moving || !isMapEntity(other)) return;
    MapEntity* obstacle = static_cast<MapEntity*>(other);
    // For an actor at height 1.0, an obstacle at 0.7 or lower doesn't stop the roll.
    bool solid = isSolidType(obstacle->classId) && obstacle->position.y > position.y - 0.3f;
    if (!solid || OrvathGame::isGameMode(1)) return;
    // A roll into something solid stops short with a bump.
    restartAnim(kHit1);
    obstacle->bumpFrom(this);
    rollTimer = 0.0f;
    controlFactor = 0.0f;
    actionLock = 0.5f;
    bumpCooldown = 0.5f;
    spawnEffect(this, EffectType::kDust, vec3(0.0f));
    Camera::shakeActive(0.5f);
}
