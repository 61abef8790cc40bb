/*
 * Sets up a flat tile world for each actor test and takes it apart again. Setup aims the base path
 * at the built data and resets the state that outlives a test; a test then places entities and
 * steps them with frame or run. Teardown destroys whatever is still in the owned list.
 */
#include "ActorWorld.h"
#include "world/Environment.h"
#include "audio/SoundSystem.h"
#include "actors/EngagedList.h"
#include "core/Files.h"
#include "core/Log.h"
#include "flow/Progress.h"
#include "objects/EffectPool.h"
#include "world/MapEntity.h"

int ScriptedBehaviour::live = 0;

TestActor::TestActor(int32_t classId, uint8_t side) : Actor(classId) { categoryMask = side; }

void TestActor::loadModel() {
    if (modelPath.empty())
        loadModelFile("models/blacksmith2.iqm", "models/blacksmith.iqm", 0.34f, "models/blacksmith2.png");
    else
        loadModelFile(modelPath.c_str(), modelPath.c_str(), 0.34f, "models/blacksmith2.png");
    Actor::loadModel();
}

void ScriptedBehaviour::start() {
    ActorBehaviour::start();
    ++starts;
}

void ScriptedBehaviour::update(float dt) {
    ActorBehaviour::update(dt);
    ++updates;
    if (onUpdate) onUpdate(*this);
}

bool ScriptedBehaviour::onHurt(Actor* by) {
    ++hurts;
    hurtBy = by;
    return true;
}

void ActorWorld::SetUp() {
    setMessageBoxesEnabled(false);
    previousBase = basePath();
    setBasePath(ORVATH_BIN_DIR);
    // The terrain table is read once; a test before may have read it from a scratch folder.
    reloadEnvironments();
    SoundSystem::get().setDisabled(true);
    progress().reset();
    progress().setDifficulty(Progress::kIntended);
    MapEntity::strikeCounter = 0;
    paintFlat(16);
}

void ActorWorld::TearDown() {
    // The pool and the engaged list outlive the test, so both are emptied before the entities are
    // destroyed.
    EffectPool::get().withdrawAll();
    clearEngaged();
    for (Entity* e : owned) e->destroy();
    owned.clear();
    SoundSystem::get().setDisabled(false);
    setBasePath(previousBase);
    progress().reset();
}

void ActorWorld::paintFlat(int size) {
    map.data.width = map.data.height = uint8_t(size);
    // The map stores its sides as bytes, so size may be 255 at most.
    map.data.tiles.assign(size_t(size * size), MapTile{MapTile::kFlat, 1, 1});
}

void ActorWorld::raise(int x, int z, uint8_t level) {
    // Tiles lie row by row along x: cell (3, 2) of a 16-wide map is element 35.
    map.data.tiles[size_t(x + z * map.data.width)] = MapTile{MapTile::kFlat, level, level};
}

void ActorWorld::destroy(Entity* e) {
    // Taken off the list first, or TearDown would destroy it a second time.
    std::erase(owned, e);
    e->destroy();
}

TestActor* ActorWorld::actorAt(vec3 at, uint8_t side, int32_t classId) {
    return place(new TestActor(classId, side), at);
}

void ActorWorld::frame() {
    scene.update(kDt);
    checker.check(scene);
}

void ActorWorld::run(float seconds) {
    // The small margin absorbs rounding in the summed time, so that 0.5 seconds gives 30 frames
    // and not 31.
    for (float t = 0.0f; t < seconds - 1e-4f; t += kDt) frame();
}
