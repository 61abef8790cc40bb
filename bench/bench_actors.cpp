// 60 actors fighting on a 64 x 64 map, with the player and four party members following
// it: one frame of their physics, animation, CPU skinning, strikes and effects, and the
// collision pass, as the game scene runs it.
#include "actors/Actor.h"
#include "actors/ActorBehaviour.h"
#include "audio/SoundSystem.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "flow/Progress.h"
#include "objects/EffectPool.h"
#include "player/Party.h"
#include "player/Player.h"
#include "render/Random.h"
#include "scene/CollisionChecker.h"
#include "world/MapEntityFactory.h"
#include "world/MapObject.h"
#include "world/TileMap.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kActors = 60;
constexpr float kDt = 1.0f / 60.0f;

// Walks between points near its post and strikes every second; never dies, so the
// fight goes on for as long as the benchmark runs.
class Skirmish : public ActorBehaviour {
public:
    Skirmish(Actor* actor, vec3 post, float phase) : ActorBehaviour(actor), post(post), clock(phase) {}
    void update(float dt) override {
        ActorBehaviour::update(dt);
        actor->health = 200;
        clock += dt;
        if (clock < 1.0f) return;
        clock = 0.0f;
        steerTarget = post + vec3(random.symmetric(4.0f), 0.0f, random.symmetric(4.0f));
        actor->strike();
    }

private:
    vec3 post;
    float clock;
    Random random;
};

class Fighter : public Actor {
public:
    Fighter(uint8_t side, uint32_t weapon) : Actor(side == kHostileSide ? 53 : 1) {
        categoryMask = side;
        weaponType = weapon;
        stepDistance = 2.0f;
    }
    void loadModel() override {
        loadModelFile("models/blacksmith2.iqm", "models/blacksmith.iqm", 0.34f, "models/blacksmith2.png");
        Actor::loadModel();
    }
};

struct Battle {
    Scene scene;
    TileMap map;
    CollisionChecker checker;
    std::vector<std::unique_ptr<Fighter>> fighters;
    Player player;

    Battle() {
        scene.state = Scene::kActive;
        map.data.width = map.data.height = 64;
        for (int z = 0; z < 64; ++z)
            for (int x = 0; x < 64; ++x) {
                // Mostly flat ground with low rises the fighters walk around or up.
                uint8_t level = (x * 7 + z * 3) % 11 == 0 ? 2 : 1;
                map.data.tiles.push_back(MapTile{MapTile::kFlat, level, level});
            }
        const uint32_t weapons[] = {43, 44, 0, 43, 45, 47};
        for (int i = 0; i < kActors; ++i) {
            uint8_t side = i % 2 ? Actor::kHostileSide : Actor::kPlayerSide;
            auto fighter = std::make_unique<Fighter>(side, weapons[i % 6]);
            // Pairs of foes a step apart, the pairs spread over the map.
            vec3 post(float(8 + (i / 2) % 6 * 20), 0.0f, float(8 + (i / 2) / 6 * 10));
            fighter->position = post + vec3(float(i % 2) * 1.5f, 0.0f, 0.0f);
            fighter->map = &map;
            fighter->pushBehaviour(new Skirmish(fighter.get(), post, float(i) / kActors), true);
            scene.add(fighter.get());
            fighters.push_back(std::move(fighter));
        }
        // The player among them with a party of four townsfolk behind it.
        scene.add(&map);
        player.map = &map;
        player.position = vec3(30.0f, 0.0f, 40.0f);
        scene.add(&player);
        for (int32_t c : {26, 27, 29, 30}) progress().setFlag(Party::membershipFlag(c), true);
        party().setLeader(&player);
        party().takeMap(&map);
    }
    ~Battle() {
        EffectPool::get().withdrawAll();
        party().clearMembers();
        for (auto& f : fighters) scene.remove(f.get());
        scene.remove(&player);
        scene.remove(&map);
    }
    void frame() {
        scene.update(kDt);
        checker.check(scene);
    }
};

void BM_ActorsFrame60(benchmark::State& state) {
    setMessageBoxesEnabled(false);
    setBasePath(ORVATH_BIN_DIR);
    SoundSystem::get().setDisabled(true);
    Battle battle;
    // Past the first frames, which load models and fill the effect pools.
    for (int i = 0; i < 120; ++i) battle.frame();
    for (auto _ : state) battle.frame();
    state.counters["actors"] = kActors + 1 + double(party().liveMembers().size());
    int effects = 0;
    for (FXEntity* fx : EffectPool::get().effects) effects += isRunning(fx);
    state.counters["effects"] = effects;
    int hurt = 0;
    for (auto& f : battle.fighters) hurt += f->flashTimer > 0.0f || f->knockTime > 0.0f;
    state.counters["hit"] = hurt;
}
BENCHMARK(BM_ActorsFrame60)->Unit(benchmark::kMillisecond);

// Walks round a wide circle through the monsters' ground and never dies.
class Wanderer : public ActorBehaviour {
public:
    explicit Wanderer(Actor* actor) : ActorBehaviour(actor) {}
    void update(float dt) override {
        ActorBehaviour::update(dt);
        actor->health = 200;
        angle += dt * 0.2f;
        steerTarget = vec3(64.0f + std::cos(angle) * 40.0f, 0.0f, 64.0f + std::sin(angle) * 40.0f);
    }

private:
    float angle = 0.0f;
};

// Monsters of the map classes, each with its own brain, placed as a map places them in
// rows over the ground, and one player stand-in walking among them.
struct MonsterField {
    Scene scene;
    TileMap map;
    CollisionChecker checker;
    std::unique_ptr<Fighter> walker;
    std::vector<MapEntity*> monsters;

    explicit MonsterField(int count) {
        scene.state = Scene::kActive;
        map.data.width = map.data.height = 64;
        map.data.tiles.assign(64 * 64, MapTile{MapTile::kFlat, 1, 1});
        map.data.objects.reserve(size_t(count));
        walker = std::make_unique<Fighter>(Actor::kPlayerSide, 0);
        walker->position = vec3(104, 0, 64);
        walker->map = &map;
        walker->pushBehaviour(new Wanderer(walker.get()), true);
        scene.add(walker.get());
        const int32_t classes[] = {50, 51, 52, 53, 54, 55, 62};
        MapEntityFactory factory;
        const int columns = count <= 40 ? 8 : 16, rows = (count + columns - 1) / columns;
        for (int i = 0; i < count; ++i) {
            MapObject object;
            object.classIndex = uint8_t(classes[i % 7] - 2);
            object.id = uint8_t(i + 1);
            object.x = int16_t(6 + i % columns * (56 / columns));
            object.y = int16_t(6 + i / columns * (55 / rows));
            map.data.objects.push_back(object);
            MapEntity* m = factory.create(object.classIndex);
            m->mapObject = &map.data.objects.back();
            m->mapObject->entity = m;
            m->position = vec3(float(object.x) * 2.0f, 0.0f, float(object.y) * 2.0f);
            m->map = &map;
            scene.add(m);
            monsters.push_back(m);
        }
    }
    ~MonsterField() {
        EffectPool::get().withdrawAll();
        for (MapEntity* m : monsters) m->destroy();
        scene.remove(walker.get());
    }
    // Returns the seconds the collision pass took.
    double frame() {
        scene.update(kDt);
        auto start = std::chrono::steady_clock::now();
        checker.check(scene);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

// state.range(0): how many monsters. A frame is the scene's step and its collision pass.
void BM_Monsters(benchmark::State& state) {
    setMessageBoxesEnabled(false);
    setBasePath(ORVATH_BIN_DIR);
    SoundSystem::get().setDisabled(true);
    MonsterField field(int(state.range(0)));
    for (int i = 0; i < 120; ++i) field.frame();
    double collisions = 0.0;
    for (auto _ : state) collisions += field.frame();
    int alive = 0;
    for (MapEntity* m : field.monsters) alive += isRunning(m);
    state.counters["monsters"] = alive;
    state.counters["collision_ms"] = benchmark::Counter(collisions * 1000.0, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Monsters)->Arg(40)->Arg(160)->Unit(benchmark::kMillisecond);

}  // namespace
