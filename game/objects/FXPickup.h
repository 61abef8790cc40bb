#pragma once
#include "FXEntity.h"

class Actor;

// An item a vanished monster drops: it hops out, bounces to rest and then flies to the
// player who comes near (or touched it) and is collected.
class FXPickup : public FXEntity {
public:
    void start() override;
    void resume() override;
    void update(float dt) override;
    void onCollide(Entity* other) override;
    void fire(Entity* from) override;

    virtual bool canCollect(const Actor& actor) const = 0;
    virtual void collect(Actor& actor) = 0;

    float verticalSpeed = 0.0f;
    vec3 horizontalVelocity{0.0f};
    float groundHeight = 0.0f;
    bool landed = false;
    bool collected = false;
    EntityRef<Actor> target;
    float flyTime = 0.0f;
    vec3 startPosition{0.0f};
    bool autoCollect = true;
    bool wasTouched = false;
    float collectDelay = 0.5f;

protected:
    FXPickup(const char* modelFile, const char* texture);
    void startCollecting(Actor* actor);

private:
    void flyToTarget(Actor& to, float dt);
    void bounce(float dt);

    const char* modelFile;
    const char* texture;
};
