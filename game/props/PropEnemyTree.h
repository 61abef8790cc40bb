#pragma once
#include "PropTree.h"
#include "scene/EntityRef.h"
#include "world/MapObject.h"

class Actor;

// A tree with a bird perched in its top that swoops at the player when it comes near.
// Cutting the tree kills the bird.
class PropEnemyTree : public PropTree {
public:
    static constexpr int32_t kClass = 60;
    static constexpr int32_t kBirdClass = 61;

    PropEnemyTree() : PropTree(kClass) {}
    ~PropEnemyTree() override;
    void start() override;
    void update(float dt) override;
    void detach() override;
    void destroy() override;
    void setCut(bool on) override;

    // Where the bird sits, swaying with the tree top.
    vec3 perchPoint() const;
    Actor* currentBird() const { return bird.get(); }

    EntityRef<Actor> bird;
    bool perching = true;
    float checkTimer = 0.0f;
    EntityRef<Actor> prey;

private:
    void makeBird();
    void watchForPrey(Actor& perched, float dt);
    // The bird leaves with the tree; it must not keep a link to this tree's record.
    void releaseBird(bool destroyIt);

    MapObject birdObject;
};
