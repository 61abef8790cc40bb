/*
 * Pairs a tree with a bird that it creates and steers. While perching, the bird is held at the
 * perch and looks for prey; prey close by becomes its target and sets it free, and it perches
 * again once it has no target and is within 1 unit of the perch. The bird points at a record
 * inside this tree, so each way the tree ends goes through releaseBird.
 */
#include "PropEnemyTree.h"
#include "actors/Actor.h"
#include "core/Scene.h"
#include "world/MapEntityFactory.h"
#include "world/TileMap.h"
#include <cmath>

// Only cuts the links; detach and destroy are the calls that also destroy the bird.
PropEnemyTree::~PropEnemyTree() { releaseBird(false); }

vec3 PropEnemyTree::perchPoint() const {
    return position + vec3(sway * scale.x * -0.2f, scale.y * 4.4f, scale.z * 0.5f);
}

void PropEnemyTree::start() {
    PropTree::start();
    if (!cut) makeBird();
}

void PropEnemyTree::makeBird() {
    MapEntityFactory factory;
    MapEntity* made = factory.create(uint8_t(kBirdClass - 2));
    if (!made) return;
    birdObject = MapObject();
    birdObject.x = mapObject->x;
    birdObject.y = mapObject->y;
    made->mapObject = &birdObject;
    made->map = map;
    // The type has to be checked before the cast to Actor below. The bird is not in the scene yet,
    // so it can be deleted directly.
    if (!scene || !made->isType(Actor::kActorTypeId)) {
        delete made;
        return;
    }
    scene->add(made);
    made->owner = this;
    made->setSpawn(perchPoint());
    bird = static_cast<Actor*>(made);
}

void PropEnemyTree::update(float dt) {
    PropTree::update(dt);
    Actor* b = bird.live();
    if (!b || !isActor(b)) return;
    if (perching) {
        watchForPrey(*b, dt);
        return;
    }
    if (!isLivingActor(b)) {
        releaseBird(false);
        return;
    }
    if (b->getTarget()) return;
    if (glm::length(b->position - perchPoint()) < 1.0f) {
        perching = true;
        // A returning bird waits 5 seconds before it looks again, against 3 between later looks. A
        // new one starts at zero and looks at once.
        checkTimer = 5.0f;
    }
}

void PropEnemyTree::watchForPrey(Actor& perched, float dt) {
    perched.position = perchPoint();
    if (checkTimer <= 0.0f) {
        checkTimer = 3.0f;
        Actor* found = perched.findOpponent();
        prey = isLivingActor(found) ? found : nullptr;
    } else {
        checkTimer -= dt;
    }
    Actor* p = prey.live();
    if (!isLivingActor(p)) return;
    perched.faceToward(p);
    // The area is wide in x and narrow in z: prey 8 away in x and 1 in z sets the bird off, but 1
    // in x and 3 in z does not.
    if (std::fabs(perched.position.z - p->position.z) < 2.0f && std::fabs(perched.position.x - p->position.x) < 10.0f) {
        perching = false;
        perched.setTarget(p);
    }
}

void PropEnemyTree::setCut(bool on) {
    PropTree::setCut(on);
    if (!on) return;
    if (Actor* b = bird.live(); isLivingActor(b)) b->die();
}

void PropEnemyTree::releaseBird(bool destroyIt) {
    Actor* b = bird.get();
    bird.reset();
    if (!b) return;
    // A bird that outlives the tree would otherwise point into freed memory.
    if (b->mapObject == &birdObject) b->mapObject = &noMapObject();
    if (destroyIt && isAlive(b)) b->destroy();
}

void PropEnemyTree::detach() {
    releaseBird(true);
    PropTree::detach();
}

void PropEnemyTree::destroy() {
    releaseBird(true);
    PropTree::destroy();
}
