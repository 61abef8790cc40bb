#pragma once
#include "VoiceSlot.h"
#include "render/Model3D.h"
#include "scene/EntityRef.h"
#include "world/LazyMaterial.h"
#include "world/MapClasses.h"
#include "world/MapEntity.h"
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class ActorBehaviour;

// An animated character with health and combat: the player, the townsfolk and the
// monsters. Timers counted down each frame drive its animation, strikes, rolls, blocks,
// hit stun and death; a stack of behaviours steers it.
class Actor : public MapEntity {
public:
    static constexpr uint16_t kActorTypeId = 2000;
    enum Anim : uint8_t {
        kIdle, kRun, kPushWalk, kStrikeFore, kStrikeBack, kTalk, kJump, kAir,
        kLand, kHit1, kDie, kBlockVert, kGet, kRoll, kPose, kWave, kAnimCount
    };
    enum Voice : uint8_t { kVoiceIdle = 0, kVoiceAttack = 1, kVoiceHurt = 2, kVoiceTalk = 3, kVoiceCount = 4 };
    enum Side : uint8_t { kPlayerSide = 1, kTownSide = 2, kHostileSide = 4 };
    static constexpr float kNoWalkTarget = -100000.0f;
    static const char* const kAnimNames[kAnimCount];

    explicit Actor(int32_t classId);
    ~Actor() override;
    void onAdded() override;
    void start() override;
    void update(float dt) override;
    void render() override;
    void onCollide(Entity* other) override;
    bool isType(uint16_t id) const override { return id == actorTypeId || MapEntity::isType(id); }
    void resetMotion() override;
    void setSpawn(vec3 at) override;
    void respawn() override;
    bool takeHit(Entity* source, float amount, float force) override;
    vec3 wantedVelocity(float dt) override;
    void afterMove(float dt) override;
    void onFellOut() override;
    bool isDefeated() const override { return health == 0; }

    virtual void loadModel();
    virtual void setWeapon(uint32_t type);
    virtual void strike();
    virtual bool attack(MapEntity* victim, uint8_t damage, float force);
    // Points of damage a player-side actor dealt to monsters (1 for a kill).
    virtual void onKill(uint8_t) {}
    virtual void roll();
    virtual void block();
    virtual void disengage();
    virtual void die();
    virtual void jump(float strength);
    virtual void vanish();
    virtual void spawnStrikeEffect();
    virtual void loadStepSounds();

    // Loads the model file (animations from `animationFile`) for `loadModel`; the texture
    // with the shader is given on the first draw.
    bool loadModelFile(const char* file, const char* animationFile, float scale, const char* texture,
                       const char* shader = "shaders/actor.dsh");
    // Another texture for the model from the next draw on.
    void setTexture(const char* texture, const char* shader = "shaders/actor.dsh");
    // Carries `item` (owned from now on) as the weapon of class `type`; null empties the hand.
    void carry(MapEntity* item, uint32_t type);

    // Behaviours. The actor owns those on its stack; a popped or cleared one is released
    // once nobody else holds it, so whoever waits on one keeps the returned weak handle.
    std::weak_ptr<ActorBehaviour> pushBehaviour(ActorBehaviour* behaviour, bool clear);
    ActorBehaviour* behaviour() const { return currentBehaviour.get(); }
    size_t behaviourCount() const { return behaviours.size(); }

    uint8_t playSound(uint8_t slot);
    void setSound(uint8_t slot, const char* soundName, uint8_t variants, float gain);
    // Footsteps every `spacing` (compared with the squared distance walked), at `gain`.
    void setFootsteps(float spacing, float gain, const char* sound, uint8_t variants);
    void setHealth(uint8_t base, bool scaleForDifficulty);
    void playAnim(uint8_t index, float lock, float speed);
    void blendAnim(uint8_t index, float blendTime, float lock, float speed);
    void holdAnim(uint8_t index, float startFrame, float hold);
    const AnimationInfo* anim(uint8_t index) const { return index < kAnimCount ? anims[index] : nullptr; }

    void faceToward(const Entity* e);
    Actor* findOpponent() const;
    void setTarget(Actor* a);
    Actor* getTarget() const { return target.get(); }
    bool hasFreshTarget(float maxAge, uint8_t mask) const;
    bool inReach(vec3 point, float range, float minCos) const;
    bool inReach(const Entity* e, float range, float minCos) const;
    bool hasWalkTarget() const { return walkTarget.x != kNoWalkTarget; }

    uint16_t actorTypeId = kActorTypeId;
    Model3D model;
    std::unique_ptr<MapEntity> weapon;
    std::array<const AnimationInfo*, kAnimCount> anims{};
    const JointPose* weaponBone = nullptr;
    float actionLock = 0.0f;
    float controlFactor = 1.0f;
    float bumpCooldown = 0.0f;
    float rollTimer = 0.0f;
    bool strikeQueued = false;
    bool evadeQueued = false;
    float strikeEffectDelay = 0.0f;
    uint8_t strikeIndex = 0;
    vec3 walkTarget{kNoWalkTarget};
    float hurtCooldown = 0.0f;
    float corpseTimer = 0.0f;
    float corpseTime = 1.0f;
    std::vector<std::shared_ptr<ActorBehaviour>> behaviours;
    std::shared_ptr<ActorBehaviour> currentBehaviour;
    float behaviourTime = 0.0f;
    uint8_t strikeAnimCount = 2;
    float walkSpeed = 6.0f;
    float animHold = 0.0f;
    bool staysDead = false;
    uint8_t dropsLoot = 1;
    uint8_t dropCount = 1;
    EntityRef<Actor> lastAttacker;
    EntityRef<Actor> target;
    float targetTime = 0.0f;
    float hurtStunScale = 0.5f;
    std::array<VoiceSlot, kVoiceCount> sounds{};
    uint8_t soundCounter = 0;
    float flashTimer = 0.0f;
    vec3 lastStepPoint{0.0f};
    float stepDistance = 0.0f;
    float stepGain = 0.5f;
    NamePool stepSounds;
    NamePool rollSounds{"sfx/roll%d.wav", 3};
    uint8_t health = 1;
    uint8_t maxHealth = 4;
    uint8_t chicken = 0;
    uint8_t eskyLevel = 0;
    uint32_t weaponType = 0;
    bool removable = true;

private:
    void stepBehaviours(float dt);
    void turnToHeading(float dt);
    void advanceModel(float dt);
    void stepFootsteps();
    void dropLoot();
    // Both play nothing for an animation the model lacks; a negative speed keeps the speed.
    void restartAnim(uint8_t index, float speed = -1.0f);
    void fadeToAnim(uint8_t index, float blendTime, float speed);
    bool alive() const { return health > 0; }

    // The weapon joint as this actor's last pose left it: models that share a file
    // share its joints, which hold whichever model was posed last.
    JointPose weaponPose;
    // Named in the messages about missing clips and joints.
    const char* modelFile = "(a model loaded without its name)";
    LazyMaterial material;
};

// Actors of the hostile side fight the others: exactly one of two opponents is hostile.
bool areOpponents(const Entity& a, const Entity& b);
// An actor still in a scene, or null.
Actor* asActor(Entity* e);
bool isActor(const Entity* e);
bool isLivingActor(const Entity* e);
