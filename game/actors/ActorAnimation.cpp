/*
 * Binds a loaded model's clips and weapon joint to the actor, then drives them frame by frame.
 * loadModel() fills anims, and the play, blend and hold methods look clips up there, so a missing
 * clip plays nothing. afterMove() is the per-frame step: it runs down the corpse, action, roll,
 * hold, effect and hurt timers, picks run or idle when nothing locks the actor, starts queued
 * moves, and then turns and poses the model.
 */
#include "Actor.h"
#include "core/Log.h"
#include "world/EntityAxes.h"
#include <limits>
#include <string>
#include <unordered_set>

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kForever = std::numeric_limits<float>::infinity();
// Indexed by Anim, so it must keep the order of the enum and of kAnimNames. Idle, Run, PushWalk,
// Talk and Wave loop.
constexpr bool kLoops[Actor::kAnimCount] = {true,  true,  true,  false, false, true,  false, false,
                                            false, false, false, false, false, false, false, true};
// The first slot number after the clips, so a missing joint never shares a report key with a
// missing clip.
constexpr uint8_t kWeaponJointSlot = Actor::kAnimCount;

// Says once per model file which name it lacks, however many actors wear it.
void reportMissing(uint16_t modelKey, uint8_t slot, const char* file, const char* what) {
    static std::unordered_set<uint32_t> told;
    // The slot fills the low eight bits: model key 3 with slot 9 gives 3 * 256 + 9 = 777. insert()
    // reports true just the first time a key is seen.
    if (told.insert(uint32_t(modelKey) << 8 | slot).second)
        logMessage("Couldn't find %s in model %s\n", what, file);
}

// The reader keeps its animations shared; looping is marked on its own record.
void markLooping(Model3D& model, const AnimationInfo* info) {
    for (AnimationInfo& a : model.reader.instance->animations)
        if (&a == info) a.loop = 1;
}
}  // namespace

const char* const Actor::kAnimNames[kAnimCount] = {"Idle", "Run",  "PushWalk",  "StrikeFore", "StrikeBack", "Talk",
                                                   "Jump", "Air",  "Land",      "Hit1",       "Die",        "BlockVert",
                                                   "Get",  "Roll", "Pose",      "Wave"};

void Actor::loadModel() {
    // Cleared before the loaded check, so a failed load leaves no pointers into an earlier model.
    anims.fill(nullptr);
    weaponBone = nullptr;
    if (!model.loaded) return;
    model.speed = 80.0f;
    model.transform.rotation = glm::angleAxis(kPi, vec3(0, 1, 0));
    for (uint8_t i = 0; i < kAnimCount; ++i) {
        anims[i] = model.findAnimation(kAnimNames[i]);
        if (!anims[i]) {
            std::string what = std::string("animation ") + kAnimNames[i];
            reportMissing(model.key, i, modelFile, what.c_str());
        } else if (kLoops[i]) {
            markLooping(model, anims[i]);
        }
    }
    weaponBone = model.findJoint("B_Weapon.L");
    if (!weaponBone) weaponBone = model.findJoint("B_Hand.L");
    if (!weaponBone) reportMissing(model.key, kWeaponJointSlot, modelFile, "joint B_Weapon.L or B_Hand.L");
    advanceModel(0.0f);
}

void Actor::playAnim(uint8_t index, float lock, float speed) {
    if (!alive()) return;
    restartAnim(index, speed);
    actionLock = lock;
    animHold = 0.0f;
}

void Actor::blendAnim(uint8_t index, float blendTime, float lock, float speed) {
    if (!alive()) return;
    fadeToAnim(index, blendTime, speed);
    actionLock = lock;
    animHold = 0.0f;
}

void Actor::holdAnim(uint8_t index, float startFrame, float hold) {
    if (!alive()) return;
    // The clock counts frames in 30ths of a second.
    if (anim(index)) model.playFrom(anim(index), startFrame / 30.0f);
    // While animHold runs, afterMove() doesn't advance the model, so the chosen frame has to be
    // posed right here.
    animHold = actionLock = hold;
    advanceModel(0.0f);
}

void Actor::restartAnim(uint8_t index, float speed) {
    if (!anim(index)) return;
    if (speed < 0.0f)
        model.playFrom(anim(index), 0.0f);
    else
        model.playFrom(anim(index), 0.0f, speed);
}

void Actor::fadeToAnim(uint8_t index, float blendTime, float speed) {
    if (anim(index)) model.play(anim(index), blendTime, speed);
}

void Actor::advanceModel(float dt) {
    model.advance(dt);
    // Copied straight after posing, before another actor that shares the joints can overwrite
    // them.
    if (weaponBone) weaponPose = *weaponBone;
}

void Actor::afterMove(float dt) {
    // A running corpse timer comes first: action locks stand still and no idle or run clip starts.
    // die() sets it from corpseTime, and a corpseTime of zero means this branch never calls
    // vanish().
    if (corpseTimer > 0.0f) {
        corpseTimer -= dt;
        if (corpseTimer < 0.0f) {
            corpseTimer = 0.0f;
            vanish();
        }
    } else if (actionLock > 0.0f) {
        actionLock -= dt;
    } else if (alive()) {
        if (moving) {
            bool sliding = glm::dot(slideVelocity, slideVelocity) > 0.01f;
            // The clip speed follows the movement: a velocity of length 5 gives 5 * 0.017 * 400 =
            // 34, and four times that, 136, while sliding.
            fadeToAnim(kRun, 0.05f, glm::length(moveVelocity) * 0.017f * (sliding ? 1600.0f : 400.0f));
        } else {
            fadeToAnim(kIdle, 0.1f, 15.0f);
        }
        if (strikeQueued) strike();
    }
    if (rollTimer > 0.0f) {
        rollTimer -= dt;
        // roll() sets a lock of 0.3 s but a roll timer of 0.5 s. For the remaining 0.2 s the lock
        // is renewed in short steps with little control, which keeps run, idle and queued strikes
        // out until the roll ends.
        if (actionLock < 0.0f) {
            actionLock = 0.05f;
            controlFactor = 0.1f;
        }
    } else if (evadeQueued) {
        if (glm::dot(moveVelocity, moveVelocity) > 0.3f)
            roll();
        else
            block();
    }
    turnToHeading(dt);
    if (animHold > 0.0f)
        animHold -= dt;
    else
        advanceModel(dt);
    if (strikeEffectDelay > 0.0f) {
        strikeEffectDelay -= dt;
        if (strikeEffectDelay <= 0.0f) {
            strikeEffectDelay = 0.0f;
            spawnStrikeEffect();
        }
    }
    hurtCooldown = std::max(0.0f, hurtCooldown - dt);
    stepFootsteps();
}

void Actor::turnToHeading(float dt) {
    if (glm::dot(heading, heading) <= 0.3f) return;
    vec3 flat(heading.x, 0.0f, heading.z);
    // A heading straight up or down (a knock without direction) leaves the facing alone.
    if (glm::dot(flat, flat) < 1e-8f) return;
    quat goal = lookAlong(flat, rotation);
    rotation = glm::slerp(rotation, goal, damp(0.3f, dt));
}
