/*
 * Benchmarks the map pipeline on generated data: parsing, the complete stepwise load, terrain
 * building and a collision pass. The first three share one map and call busyMapFolder before
 * loading, because that call writes the file. They also keep a QuietLog alive while they run. The
 * collision pass places its own entities and needs no map.
 */
#include "support/TmxBuilder.h"
#include "core/Log.h"
#include "core/Scene.h"
#include "scene/Collider.h"
#include "scene/CollisionChecker.h"
#include "world/EntityFactory.h"
#include "world/MapData.h"
#include "world/MapEntity.h"
#include "world/TMXLoader.h"
#include "world/TileMap.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <memory>
#include <vector>

namespace {
// Plain map entities for every class: what a busy map creates.
class BenchFactory : public EntityFactory {
public:
    bool accepts(uint8_t classIndex) const override { return classIndex < 62; }
    MapEntity* create(uint8_t classIndex) override { return new MapEntity(classIndex + 2); }
};

// 64 x 64 cells of rolling terrain (levels, corners, ramps, water) and 200 objects.
TempDataFolder& busyMapFolder() {
    static TempDataFolder folder;
    // The static initialiser runs once per process, so later benchmarks reuse the file.
    static bool written = [] {
        TmxBuilder map(64, 64);
        const uint32_t gids[] = {2, 3, 4, 7, 10, 11, 24, 32, 2, 3};
        // Mixes the tile kinds without randomness, so runs are comparable: x 3, z 5 gives 1 + 1 +
        // 15 = 17, hence index 7 and gid 32.
        for (int z = 0; z < 64; ++z)
            for (int x = 0; x < 64; ++x) map.tile(x, z, gids[(x / 3 + z / 5 + x * z) % 10]);
        for (int i = 0; i < 200; ++i) {
            std::string a = "id=\"" + std::to_string(i + 1) + "\" gid=\"" + std::to_string(1 + i % 60) + "\" x=\"" +
                            std::to_string((i * 37) % 64 * 16) + "\" y=\"" + std::to_string((i * 11) % 63 * 16 + 16) + "\"";
            map.object(a, {{"01 say", "Hello there"}, {"02 if 4", "3"}});
        }
        return map.write(folder.path(), "busy");
    }();
    (void)written;
    return folder;
}

// The loader's log lines go nowhere while a benchmark runs; the report prints after it.
class QuietLog {
public:
    QuietLog() : saved(dup(1)) {
        // Text already buffered must reach the real output before descriptor 1 is redirected.
        fflush(stdout);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        close(null);
    }
    ~QuietLog() {
        // Flushing before the restore sends leftover log lines to /dev/null instead of into the
        // report.
        fflush(stdout);
        dup2(saved, 1);
        close(saved);
    }

private:
    int saved;
};

void BM_ParseBusyMap(benchmark::State& state) {
    busyMapFolder();
    QuietLog quiet;
    for (auto _ : state) {
        MapData data;
        TMXLoader loader;
        benchmark::DoNotOptimize(loader.load("maps/busy.tmx", data, 0));
    }
}
BENCHMARK(BM_ParseBusyMap)->Unit(benchmark::kMillisecond);

void BM_LoadAndBuildBusyMap(benchmark::State& state) {
    busyMapFolder();
    QuietLog quiet;
    BenchFactory factory;
    for (auto _ : state) {
        Scene scene;
        TileMap map;
        scene.add(&map);
        map.setFactory(&factory);
        // advanceLoad is called until it returns false, so one iteration times the whole load,
        // however many steps it takes.
        for (bool loading = map.requestLoad("maps/busy.tmx", 0, nullptr); loading; loading = map.advanceLoad()) {}
        map.clear();
        scene.remove(&map);
    }
}
BENCHMARK(BM_LoadAndBuildBusyMap)->Unit(benchmark::kMillisecond);

void BM_TerrainBuild(benchmark::State& state) {
    busyMapFolder();
    QuietLog quiet;
    TileMap map;
    TMXLoader loader;
    loader.load("maps/busy.tmx", map.data, 0);
    map.data.border = 4;
    for (auto _ : state) {
        map.terrain.clear();
        map.terrain.build(map);
        map.terrain.buildBorder(map);
    }
}
BENCHMARK(BM_TerrainBuild)->Unit(benchmark::kMillisecond);

// 300 entities on a 40 x 40 field: a few movers among solids and sensors.
void BM_CollisionPass300(benchmark::State& state) {
    Scene scene;
    CollisionChecker checker;
    std::vector<std::unique_ptr<MapEntity>> entities;
    for (int i = 0; i < 300; ++i) {
        auto e = std::make_unique<MapEntity>(2);
        // Positions repeat every 40 entities, so seven or eight start on each of 40 spots.
        e->position = vec3(float((i * 7) % 40), 0.0f, float((i * 13) % 40));
        // The test for 5 comes first, which gives 60 movers, 80 sensors and 160 solids.
        e->setCollider(i % 5 == 0 ? Collider::kMovable : (i % 3 == 0 ? Collider::kSensor : Collider::kSolid), vec3(0), vec3(0));
        scene.add(e.get());
        entities.push_back(std::move(e));
    }
    for (auto _ : state) checker.check(scene);
    // The entities vector is destroyed before the scene, so its raw pointers are taken out first.
    for (auto& e : entities) scene.remove(e.get());
}
BENCHMARK(BM_CollisionPass300)->Unit(benchmark::kMicrosecond);
}  // namespace
