#include "render/IqmReader.h"
#include "render/Mesh.h"
#include "support/IqmFixtures.h"
#include <benchmark/benchmark.h>

namespace {

constexpr int kVertices = 2000, kJoints = 30, kFrames = 40;

// CPU skinning of a character-sized model, posed at a new time every call as a model
// on screen is; with a cross-fade both animations' frames are blended per joint.
void animate(benchmark::State& state, bool crossFade) {
    static IqmReader* reader = [] {
        auto* r = new IqmReader();
        r->load(fixtures::writeModel("bench_strip.iqm", fixtures::skinnedStrip(kVertices, kJoints, kFrames)).c_str());
        return r;
    }();
    const AnimationInfo* bend = reader->findAnimation("Bend");
    const AnimationInfo* sway = reader->findAnimation("Sway");
    Mesh mesh;
    float time = 0.0f;
    for (auto _ : state) {
        reader->animate(mesh, time, bend, crossFade ? sway : nullptr, crossFade ? 0.5f : 0.0f);
        benchmark::DoNotOptimize(mesh.positions.data());
        time += 1.0f / 60.0f;
    }
    size_t vertices = reader->fileData().vertexCount();
    state.counters["vertices"] = double(vertices);
    state.counters["per_vertex"] = benchmark::Counter(double(state.iterations()) * double(vertices),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_AnimateModel(benchmark::State& state) { animate(state, false); }
void BM_AnimateModelCrossFade(benchmark::State& state) { animate(state, true); }

}  // namespace

BENCHMARK(BM_AnimateModel);
BENCHMARK(BM_AnimateModelCrossFade);
