/*
 * Times loading the largest save into one record that is reused for every pass. The save is built
 * and written once, on first use, so that work stays out of the timed loop.
 */
#include "support/TmxBuilder.h"
#include "core/Log.h"
#include "flow/MapState.h"
#include "flow/Progress.h"
#include "flow/SaveFile.h"
#include <benchmark/benchmark.h>
#include <string>

namespace {
// The largest save the format allows: 65,535 map states and 65,535 flags (about 4.4 MB).
const std::string& worstSave() {
    static TempDataFolder folder;
    static std::string path = [] {
        setMessageBoxesEnabled(false);
        Progress record;
        MapState state{};
        // The counter is wider than the 16-bit key because a uint16_t would wrap from 65535 to 0
        // and the loop would never end.
        for (uint32_t key = 1; key <= 65535; ++key) {
            state.map = uint16_t(key);
            state.state[0] = uint8_t(key);
            record.putMapState(state);
            record.setFlag(uint16_t(key), true);
        }
        std::string file = folder.path() + "/Save_1.sav";
        saveProgress(record, file);
        return file;
    }();
    return path;
}

void BM_LoadWorstSave(benchmark::State& state) {
    const std::string& path = worstSave();
    Progress record;
    for (auto _ : state) benchmark::DoNotOptimize(loadProgress(record, path));
    state.counters["flags"] = double(record.flags.size());
    state.counters["states"] = double(record.mapStates.size());
}
BENCHMARK(BM_LoadWorstSave)->Unit(benchmark::kMillisecond);
}  // namespace
