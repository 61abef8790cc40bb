#include "render/IqmReader.h"
#include "render/Mesh.h"
#include "support/IqmFixtures.h"
#include "support/ReferenceSkinning.h"
#include <benchmark/benchmark.h>

namespace {

constexpr int kVertices = 2000, kJoints = 30, kFrames = 40;

// A loaded model with the two animations it is posed with and the joint an attachment
// would follow.
struct BenchModel {
    IqmReader reader;
    const AnimationInfo* current = nullptr;
    const AnimationInfo* previous = nullptr;

    BenchModel(const std::string& path, const char* currentName, const char* previousName, const char* joint) {
        reader.load(path.c_str());
        current = reader.findAnimation(currentName);
        previous = reader.findAnimation(previousName);
        reader.findJoint(joint);
    }
};

// A strip of quads on a chain of joints, every vertex on two of them.
BenchModel& strip() {
    static BenchModel model(fixtures::writeModel("bench_strip.iqm", fixtures::skinnedStrip(kVertices, kJoints, kFrames)),
                            "Bend", "Sway", "Bone");
    return model;
}

// The forge's humanoid: rigid parts, every vertex on one joint.
BenchModel& humanoid() {
    static BenchModel model(fixtures::writeForgedHumanoid("bench_humanoid.iqm"), "Run", "Idle", "B_Weapon.L");
    return model;
}

enum class Path { kEngine, kFirst };

// CPU skinning of a character-sized model, posed at a new time every call as a model
// on screen is; with a cross-fade both animations' frames are blended per joint. The
// first path is the engine's first formulation, measured in the same run.
void BM_Skin(benchmark::State& state, BenchModel& (*model)(), bool crossFade, Path path) {
    BenchModel& m = model();
    const AnimationInfo* previous = crossFade ? m.previous : nullptr;
    float weight = crossFade ? 0.5f : 0.0f;
    ReferenceSkinning first(m.reader.fileData());
    std::vector<JointPose> joints = m.reader.joints;
    Mesh mesh;
    float time = 0.0f;
    for (auto _ : state) {
        if (path == Path::kEngine)
            m.reader.animate(mesh, time, m.current, previous, weight);
        else
            first.animate(mesh, time, m.current, previous, weight, m.reader.unitScale, joints);
        benchmark::DoNotOptimize(mesh.positions.data());
        time += 1.0f / 60.0f;
    }
    size_t vertices = m.reader.fileData().vertexCount();
    state.counters["vertices"] = double(vertices);
    state.counters["per_vertex"] = benchmark::Counter(double(state.iterations()) * double(vertices),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Skin, strip_engine, strip, false, Path::kEngine);
BENCHMARK_CAPTURE(BM_Skin, strip_first, strip, false, Path::kFirst);
BENCHMARK_CAPTURE(BM_Skin, strip_fade_engine, strip, true, Path::kEngine);
BENCHMARK_CAPTURE(BM_Skin, strip_fade_first, strip, true, Path::kFirst);
BENCHMARK_CAPTURE(BM_Skin, humanoid_engine, humanoid, false, Path::kEngine);
BENCHMARK_CAPTURE(BM_Skin, humanoid_first, humanoid, false, Path::kFirst);
BENCHMARK_CAPTURE(BM_Skin, humanoid_fade_engine, humanoid, true, Path::kEngine);
BENCHMARK_CAPTURE(BM_Skin, humanoid_fade_first, humanoid, true, Path::kFirst);
