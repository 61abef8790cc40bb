#pragma once
#include "Prop.h"
#include "audio/NamePool.h"

// A block the player pushes along the grid: it slides a number of cells per push
// (or until something stops it), is pulled back to the middle of its cell when it
// rests, and drops back in where it started when it falls off the map.
class PushableProp : public Prop {
public:
    explicit PushableProp(int32_t classId) : Prop(classId) {}
    void start() override;
    void update(float dt) override;
    void onCollide(Entity* other) override;
    void onBlocked(vec3) override { thud(); }
    vec3 wantedVelocity(float dt) override;
    void onFellOut() override;

    virtual void onCellEntered(int cellX, int cellZ) { (void)cellX, (void)cellZ; }
    virtual void stopSlide();

    // Refused (false) when a solid stands in the next cell, or, for blocks that heed
    // height, when the ground there rises more than half a unit. Otherwise the block
    // slides at once when `immediate`, else once the push has been held for pushDelay.
    bool push(vec3 direction, bool immediate);
    bool isSliding() const { return moving; }

    vec3 slideDirection{0.0f};
    vec3 autoDirection{0.0f};
    int16_t lastCell[2] = {0, 0};
    int16_t cellsLeft = 0;
    int16_t cellsPerPush = 1;
    bool aligning = true;
    bool pushPending = false;
    float pushHeld = 0.0f;
    float pushDelay = 0.1f;
    float slideSpeed = 8.0f;
    float respawnTimer = 0.0f;
    float pushCooldown = 0.0f;
    float slideTime = 0.0f;
    uint8_t impactDamage = 1;
    bool heightBlocks = true;
    int32_t hitRule = 0;

protected:
    // The class's radius, look and tuning, after the common start.
    void startPushable(const PropLook& look);

private:
    void startSliding();
    void dropBackIn();
    void alignToCell(float dt);
    void countCells();

    NamePool slideSounds{"sfx/slide%d.wav", 3};
};
