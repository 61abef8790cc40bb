// Strikes, rolls, the tools and elemental swords, the combo, being hurt and dying.
#include "Player.h"
#include "actors/EngagedList.h"
#include "audio/MusicPlayer.h"
#include "audio/SoundSystem.h"
#include "core/GraphicsContext.h"
#include "flow/GameService.h"
#include "flow/GameUI.h"
#include "flow/OrvathGame.h"
#include "flow/Progress.h"
#include "flow/SaveSlots.h"
#include "objects/EffectPool.h"
#include "props/PropDoor.h"
#include "props/PropObelisk.h"
#include "props/PropTree.h"
#include "render/Camera.h"
#include <algorithm>

namespace {
// Turns the player's strikes into blows or tool effects and handles being hurt and dying. attack
// picks the effect from the weapon and the victim, and a landed blow on a hostile actor can feed
// the combo through onKill. takeHit adds the player's reactions to the basic hit. Death runs
// deathEffects at once, while vanish later restores the save and records the death.
constexpr int32_t kGrass = 21, kObelisk = 20, kBlob = 62;
constexpr uint8_t kComboBonus = 8;

void playFlat(const char* path, float volume, uint8_t flags = 0) {
    SoundSystem::get().playSound(path, volume, 0.0f, flags);
}
}  // namespace

void Player::strike() {
    promptTarget = nullptr;
    ++MapEntity::strikeCounter;
    if (wearsDress()) {
        // The dress strikes a pose instead of a blow.
        playAnim(kPose, 1.0f, 30.0f);
        controlFactor = 0.0f;
        hurtCooldown = 1.0f;
        heading = moveVelocity = vec3(0.0f, 0.0f, 1.0f);
        moveInput = vec2(0.0f);
        spawnEffect(this, EffectType::kLove, vec3(0.0f));
        return;
    }
    // roll refuses while actionCooldown is above zero, so a strike also holds back a roll for 0.3
    // seconds.
    if (!OrvathGame::isGameMode(1)) actionCooldown = 0.3f;
    Actor::strike();
}

void Player::roll() {
    if (!OrvathGame::isGameMode(1)) {
        if (actionCooldown > 0.0f) return;
        actionCooldown = 0.6f;
    }
    Actor::roll();
}

// The order decides the result: an axe on a tree and any weapon on grass deal a fixed 1, ahead of
// the tools and the ordinary blow. Grass therefore never reaches the burn test in useTool.
bool Player::attack(MapEntity* victim, uint8_t damage, float force) {
    promptTarget = nullptr;
    if (!victim) return false;
    if (weaponType == kAxe && dynamic_cast<PropTree*>(victim)) return victim->takeHit(this, 1.0f, 1.0f);
    if (weaponType != 0 && victim->classId == kGrass) return victim->takeHit(this, 1.0f, 1.0f);
    if (useTool(victim)) return true;
    bool landed = Actor::attack(victim, damage, force);
    Actor* foe = asActor(victim);
    // The points are capped by the health read here: damage 4 against 3 health gives 3.
    if (landed && foe && foe->categoryMask == kHostileSide && damage > 0 && foe->health > 0)
        onKill(std::min(damage, foe->health));
    return landed;
}

// Returns true when the tool has acted, and attack then deals no ordinary blow. An obelisk that is
// already on falls through to the blow.
bool Player::useTool(MapEntity* victim) {
    if (weaponType == kKey && isLockable(victim->classId)) {
        if (auto* door = dynamic_cast<PropDoor*>(victim)) door->unlock();
        // True even when the lockable thing is no PropDoor, so the key deals it no damage.
        return true;
    }
    if (weaponType == kFireSword && isBurnable(victim->classId)) {
        victim->leaveWorld();
        return true;
    }
    auto* obelisk = victim->classId == kObelisk ? dynamic_cast<PropObelisk*>(victim) : nullptr;
    if (weaponType == kElectricSword && obelisk && !obelisk->isOn()) {
        obelisk->power();
        // The charge is spent: the electric sword becomes the regular one.
        setWeapon(kSword);
        if (GameUI* hud = GameUI::instance()) hud->showMessage("Somehow, the power is drained from your sword.", 3.0f, 1);
        playAnim(kGet, 1.0f, 15.0f);
        return true;
    }
    return false;
}

// Points must be at least 1, since combo - 1 would wrap to 255 on an empty combo. Points that come
// within 0.2 seconds of the last ones are dropped.
void Player::onKill(uint8_t points) {
    if (comboCooldown > 0.0f || OrvathGame::isGameMode(1)) return;
    // Capped at 8: a combo of 6 plus 3 points reaches 8, gives the bonus and starts again from 0.
    combo = uint8_t(std::min<int>(combo + points, kComboBonus));
    if (combo < kComboBonus) {
        // Combos 1 to 7 pick sounds 0 to 6.
        if (const char* step = comboSounds.pick(uint8_t(combo - 1))) playFlat(step, 0.3f);
    } else {
        combo = 0;
        spawnEffect(this, EffectType::kHeart, vec3(0.0f));
        playFlat("sfx/multigain.wav", 0.6f);
        if (Camera* camera = Camera::active()) {
            camera->holdShake(0.5f, 1.0f);
            camera->shake(0.5f);
        }
    }
    comboCooldown = 0.2f;
}

bool Player::takeHit(Entity* source, float amount, float force) {
    promptTarget = nullptr;
    if (!Actor::takeHit(source, amount, force)) return false;
    // Below height 0 the hit is reported as not landed and the reactions are skipped.
    if (position.y < 0.0f) return false;
    disengageAll();
    Camera::shakeActive(amount);
    if (Actor* attacker = asActor(source)) {
        attacker->knockFrom(this, force);
        if (attacker->classId == kBlob && weapon) {
            setWeapon(0);
            if (GameUI* hud = GameUI::instance()) hud->showMessage("It got your sword!", 3.0f, 1);
        }
    }
    playFlat("sfx/hurt2.wav", 1.0f);
    if (health > 0) playFlat("sfx/multilose.wav", 0.7f);
    return true;
}

// Shared by die and by a deadly fall in onFellOut. The corpse timer it starts makes update stop
// before any control is read.
void Player::deathEffects() {
    promptTarget = nullptr;
    corpseTimer = corpseTime;
    playFlat("sfx/dead.wav", 0.5f, SoundSystem::kReservedFlag);
    MusicPlayer& music = MusicPlayer::get();
    music.stopOverlay();
    music.stopAll();
    if (GraphicsContext* graphics = GraphicsContext::instance()) graphics->setModeValue(1);
}

void Player::die() {
    // onFellOut sets health to 0 and runs the effects itself, so this keeps them from running
    // twice.
    if (health == 0) return;
    combo = 0;
    deathEffects();
    Actor::die();
}

void Player::vanish() {
    OrvathGame& game = OrvathGame::instance();
    // Read before the reload, which puts the saved progress back. It is in milliseconds: 125500 is
    // stored as 125 seconds.
    uint32_t played = game.playTime();
    // What happened since the last save is lost; the death and the time played are not.
    reloadCurrentSlot();
    Progress& p = progress();
    // The death must be added after the reload and before the save, or it would be lost with the
    // rest.
    p.addDeath();
    p.setPlaySeconds(played / 1000);
    saveGame();
    game.died();
}
