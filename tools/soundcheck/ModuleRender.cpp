/*
 * Renders a section of a module, optionally with channels muted. Each call patches the volumes in
 * its own copy of the bytes before libmodplug loads them, so renders do not affect one another.
 */
#include "ModuleRender.h"
#include <libmodplug/modplug.h>
#include <cstring>

namespace {

constexpr size_t kChannelVolumes = 0x80;  // 64 initial channel volumes follow
constexpr size_t kHeaderSize = 0xC0;
constexpr int kChunkFrames = 256;

}  // namespace

bool ModuleRender::valid() const {
    return bytes.size() >= kHeaderSize && std::memcmp(bytes.data(), "IMPM", 4) == 0;
}

std::vector<float> ModuleRender::render(int from, int last, unsigned volume, Part part, int channel) const {
    std::vector<float> out;
    if (!valid() || channel < 0 || channel >= 64) return out;
    std::vector<uint8_t> data = bytes;
    // A channel at initial volume 0 stays silent: these modules never change it.
    for (int ch = 0; ch < 64; ++ch) {
        // Only keeps the channel where ch == channel; Without compares against false and so keeps
        // all the others.
        bool keep = part == Part::All || (part == Part::Only) == (ch == channel);
        if (!keep) data[kChannelVolumes + size_t(ch)] = 0;
    }
    ModPlugFile* file = ModPlug_Load(data.data(), int(data.size()));
    if (!file) return out;
    ModPlug_SetMasterVolume(file, volume);
    if (from > 0) ModPlug_SeekOrder(file, from);
    int16_t chunk[kChunkFrames * 2];
    size_t limit = size_t(kMaxSeconds * kRate) * 2;
    while (out.size() < limit) {
        int n = ModPlug_Read(file, chunk, int(sizeof chunk));
        if (n <= 0) break;
        for (int i = 0; i < n / 2; ++i) out.push_back(float(chunk[i]) / 32768.0f);
        // The order is checked after the chunk is stored, so up to 256 frames beyond the section
        // may be included.
        if (last > 0 && ModPlug_GetCurrentOrder(file) > last) break;
    }
    ModPlug_Unload(file);
    return out;
}
