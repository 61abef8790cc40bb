#pragma once
#include "actors/Actor.h"
#include "audio/NamePool.h"
#include "props/PropCupboard.h"
#include "world/MapStr.h"
#include <cstdint>

struct MapObject;
class PropDoor;

// A map cell by its column and row; kNoCell is no real cell.
struct CellPair {
    int16_t x = INT16_MIN, z = INT16_MIN;
    bool valid() const { return x != INT16_MIN; }
    bool operator==(const CellPair&) const = default;
};
inline constexpr CellPair kNoCell{};

// The blacksmith the user controls: walks the maps, fights, rolls and blocks, talks,
// opens, pushes and hides, picks things up, falls and dies, and walks off the edges of
// a map into the next one. The game scene creates one, places it on every map it loads
// and reads from it the map to load next.
class Player : public Actor {
public:
    static constexpr size_t kStatsSize = 8;
    static constexpr uint32_t kKey = 42, kSword = 43, kAxe = 44, kFireSword = 45, kElectricSword = 46;
    static constexpr uint32_t kDress = 48, kVelmireSword = 49;

    Player();
    void start() override;
    void update(float dt) override;
    void onCollide(Entity* other) override;
    void setSpawn(vec3 at) override;
    void respawn() override;
    bool takeHit(Entity* source, float amount, float force) override;
    void onBlocked(vec3 direction) override;
    vec3 wantedVelocity(float dt) override;
    void onFellOut() override;
    void onEnterWater() override;
    void loadModel() override;
    void setWeapon(uint32_t type) override;
    void strike() override;
    bool attack(MapEntity* victim, uint8_t damage, float force) override;
    void onKill(uint8_t points) override;
    void roll() override;
    void die() override;
    void vanish() override;

    void enterMap(vec3 at, uint32_t direction);
    void leaveBy(MapObject* area);
    void use(MapObject* object);
    // False when the prompt has to wait: something is being said.
    bool showPromptFor(const char* verb, MapObject* object);
    void announceItem(uint32_t code);

    // The inventory record: health, maximum health, chicken, esky level, item (4 bytes).
    void readStats(uint8_t* out) const;
    void writeStats(const uint8_t* in);
    bool wearsDress() const { return weaponType == kDress; }
    CellPair cell() const;

    vec2 moveInput{0.0f};
    MapObject* spawnArea = nullptr;
    MapObject* currentArea = nullptr;
    MapObject* promptTarget = nullptr;
    float messageTime = 0.0f;
    CellPair promptTile;
    vec3 areaEntryPoint{0.0f};
    uint32_t entryDirection = 0;
    EntityRef<PropCupboard> hideout;
    CellPair safeTile;
    CellPair lastGroundTile;
    vec3 lastUsePoint{0.0f};
    float actionCooldown = 0.0f;
    float itemShowTimer = 0.0f;
    uint8_t combo = 0;
    uint8_t lastItemObject = 0;
    NamePool comboSounds{"sfx/multi%02d.wav", 7};
    float comboCooldown = 0.0f;
    CellPair readTile;
    float freezeTimer = 0.0f;
    MapName pendingMap;
    uint8_t exitOffset[2] = {0, 0};
    uint32_t exitDirection = 0;

private:
    // PlayerControl.cpp
    bool interfaceHolds();
    void answerSequence();
    bool normalPlay(float dt);
    // PlayerUse.cpp
    bool stayHidden();
    void hideIn(PropCupboard* cupboard);
    void openDoor(PropDoor* door);
    // PlayerAreas.cpp
    void keepPrompt();
    bool promptTargetInView() const;
    void dropPrompt();
    void followAreas();
    void enterArea(MapObject* area, CellPair here);
    void leaveAreas(CellPair here);
    void noteSafeCell();
    void leaveByEdges();
    // PlayerContact.cpp
    void promptOrPush(MapEntity* other);
    bool pushFrom(MapEntity* other);
    // PlayerItems.cpp
    void pickUp(MapEntity* pickup);
    void holdUp(uint32_t code, float speed, vec3 facing);
    void raiseEsky(uint16_t flag);
    // PlayerCombat.cpp
    bool useTool(MapEntity* victim);
    void deathEffects();
    // Player.cpp
    void walkIn();
    void freshCollider();
    bool isLoadedModel(const char* file) const;

    uint16_t modelKey = 0;
};

// Where a direction code 1-4 points; zero for any other.
vec3 exitVector(uint32_t direction);
