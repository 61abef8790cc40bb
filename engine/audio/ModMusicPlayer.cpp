/*
 * Plays tracker modules through libmodplug on an SDL audio device that the loaded modules share.
 * loadModule decodes a file and opens the device when there is none; a cue names a range of orders
 * in a module, and playCue or playOverlay puts it in the main or overlay slot. SDL's audio thread
 * enters through audioCallback, which renders only for the player published with serve, and the
 * overlay is heard instead of the main slot while it holds a module. Both threads use the slots,
 * so the main thread changes them under AudioDeviceLock.
 */
#include "ModMusicPlayer.h"
#include "AudioDeviceLock.h"
#include "core/Files.h"
#include "core/Game.h"
#include "core/Log.h"
#include "core/NameHash.h"
#include <atomic>
#include <cstring>

namespace {
// Atomic because the main thread stores it while the audio thread may be reading it.
std::atomic<ModMusicPlayer*> servedPlayer{nullptr};

constexpr uint32_t kFrameBytes = 4;  // 16-bit stereo

bool gameRunning() {
    Game* game = Game::instance();
    return game && game->running;
}

void silence(Uint8* stream, int from, int len) {
    if (from < len) memset(stream + from, 0, size_t(len - from));
}
}  // namespace

ModMusicPlayer::ModMusicPlayer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        criticalError("Couldn't init audio: %s\n", SDL_GetError());
        // audioReady stays false as well, which makes setDisabled refuse to turn music on later.
        disabled = 1;
        return;
    }
    audioReady = true;
}

ModMusicPlayer::~ModMusicPlayer() {
    {
        // Holding the lock means no callback is halfway through this player when it is withdrawn.
        // The scope ends before the device is closed, since the lock's destructor still has to
        // unlock it.
        AudioDeviceLock lock(device);
        ModMusicPlayer* self = this;
        // Clears the pointer only if it still names this player; another one may have been served
        // since.
        servedPlayer.compare_exchange_strong(self, nullptr);
    }
    if (device) SDL_CloseAudioDevice(device);
}

void ModMusicPlayer::serve(ModMusicPlayer* player) { servedPlayer.store(player); }

ModMusicPlayer* ModMusicPlayer::served() { return servedPlayer.load(); }

MusicModule* ModMusicPlayer::findModule(uint16_t id) const {
    for (const auto& m : modules)
        if (m->id == id) return m.get();
    return nullptr;
}

void ModMusicPlayer::closeDevice() {
    if (!device) return;
    stopAll();
    SDL_CloseAudioDevice(device);
    device = 0;
    // The modules stay loaded, but with device 0 setPaused skips them instead of using a closed
    // device.
    for (const auto& m : modules) m->device = 0;
}

void ModMusicPlayer::openDevice() {
    SDL_AudioSpec want{};
    want.freq = kFrequency;
    want.format = AUDIO_S16LSB;
    want.channels = 2;
    want.samples = kCallbackSamples;
    want.callback = audioCallback;
    want.userdata = this;
    // With no changes allowed, SDL converts for the hardware itself, so the callback can count on
    // 16-bit stereo.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &obtainedSpec, 0);
    if (!device) {
        logMessage("Couldn't open the music device: %s\n", SDL_GetError());
        return;
    }
    trace("SDL Audio device: %i\n", int(device));
}

MusicModule* ModMusicPlayer::loadModule(const char* path) {
    const char* name = path ? path : "";
    uint16_t id = nameHash(name);
    // A module already loaded is returned without touching the file; id 0 never counts as a match.
    if (MusicModule* known = findModule(id); known && id) return known;

    SDL_RWops* file = *name ? openFile(name, "rb") : nullptr;
    if (!file) {
        logMessage("File cannot be read: %s\n", name);
        return nullptr;
    }
    Sint64 size = SDL_RWsize(file);
    if (size <= 0 || size > kMaxModuleBytes) {
        closeFile(file);
        logMessage("Mod read error cannot be read: %s: %s\n", name,
                   size <= 0 ? "empty file" : "file too large");
        return nullptr;
    }
    std::vector<uint8_t> data(static_cast<size_t>(size));
    size_t got = SDL_RWread(file, data.data(), 1, data.size());
    closeFile(file);
    if (got != data.size()) {
        logMessage("Mod read error cannot be read: %s: %s\n", name, SDL_GetError());
        return nullptr;
    }

    if (!device) openDevice();
    auto module = std::make_unique<MusicModule>();
    module->id = id;
    module->obtainedSpec = obtainedSpec;
    module->device = device;
    module->orderCount = MusicModule::readOrderCount(data.data(), data.size());
    {
        // libmodplug's mixer settings are global: loading must not overlap rendering.
        AudioDeviceLock lock(device);
        module->module = ModPlug_Load(data.data(), int(data.size()));
        modules.push_back(std::move(module));
    }
    // A module that fails to decode is still kept and returned, so users of the inner ModPlug
    // pointer must check it for null.
    if (!modules.back()->module) logMessage("Couldn't decode music module %s\n", name);
    return modules.back().get();
}

void ModMusicPlayer::forgetMusic() {
    AudioDeviceLock lock(device);
    // The slots point into modules, so they are emptied before the modules are freed.
    slots[kMainSlot].module = nullptr;
    slots[kOverlaySlot].module = nullptr;
    cues.clear();
    modules.clear();
}

const MusicCue* ModMusicPlayer::lookupCue(uint16_t name) const {
    for (const MusicCue& c : cues)
        if (c.name == name) return &c;
    return nullptr;
}

const MusicCue* ModMusicPlayer::findCue(const char* name) const {
    uint16_t key = nameHash(name);
    const MusicCue* cue = lookupCue(key);
    if (!cue) {
        logMessage("Can't find cue %i\n", int(key));
        logMessage("Can't find cue %s\n", name ? name : "");
    }
    return cue;
}

bool ModMusicPlayer::hasCue(const char* name) const { return lookupCue(nameHash(name)) != nullptr; }

void ModMusicPlayer::play(const char* name) { playCue(findCue(name)); }

void ModMusicPlayer::setPaused(MusicModule* module, bool paused) {
    if (module && module->device) SDL_PauseAudioDevice(module->device, paused ? 1 : 0);
}

void ModMusicPlayer::seek(MusicSlot& slot, uint16_t order) {
    slot.currentOrder = order;
    // The count restarts with each seek because render uses it to place the loop jump; stopOverlay
    // has to save and restore it.
    slot.bytesRendered = 0;
    if (slot.module && slot.module->module) ModPlug_SeekOrder(slot.module->module, order);
}

uint16_t ModMusicPlayer::mainOrder() const {
    MusicModule* m = slots[kMainSlot].module;
    return m && m->module ? uint16_t(ModPlug_GetCurrentOrder(m->module)) : 0;
}

// Tells whether a cue begins inside the section already playing, so that it can carry on without a
// jump. If orders 4 to 10 play, a cue of the same module starting at 6 matches and one starting at
// 10 does not. A current cue with endOrder 0 never matches.
bool ModMusicPlayer::sameSection(int s, const MusicCue& cue) const {
    const MusicSlot& slot = slots[s];
    return slot.module && cue.moduleId == slot.module->id && slot.cue.startOrder <= cue.startOrder &&
           cue.startOrder < slot.cue.endOrder;
}

bool ModMusicPlayer::startCue(int s, const MusicCue& cue) {
    MusicSlot& slot = slots[s];
    if (!sameSection(s, cue)) {
        MusicModule* module = findModule(cue.moduleId);
        if (!module) {
            logMessage("Can't play music cue - missing mod.\n");
            return false;
        }
        // A section past the order list or ending before it starts would never play right.
        if ((module->orderCount && cue.startOrder >= module->orderCount) ||
            (cue.endOrder && cue.endOrder < cue.startOrder)) {
            logMessage("Can't play music cue %i - orders %i %i %i don't fit its mod.\n",
                       int(cue.name), int(cue.startOrder), int(cue.endOrder), int(cue.loopOrder));
            return false;
        }
        slot.module = module;
    }
    slot.cue = cue;
    // Loop order 0 stands for the cue's own start, so a cue starting at 5 with loop order 0 loops
    // to 5.
    if (!slot.cue.loopOrder) slot.cue.loopOrder = cue.startOrder;
    trace("Playing cue %i at volume %i\n", int(cue.name), int(slot.module->volume));
    if (slot.module->module) ModPlug_SetMasterVolume(slot.module->module, slot.module->volume);
    setPaused(slot.module, false);
    return true;
}

void ModMusicPlayer::playFile(const char* path) {
    MusicModule* module = loadModule(path);
    if (!module) return;
    // The whole module from its first order, without a loop.
    MusicCue cue;
    // A local cue is enough because the slot keeps a copy.
    cue.name = module->id;
    cue.moduleId = module->id;
    playCue(&cue);
}

bool ModMusicPlayer::playCue(const MusicCue* cue) {
    AudioDeviceLock lock(device);
    if (disabled) {
        // A cue asked for while music is disabled is dropped, not remembered for later.
        pause();
        return false;
    }
    if (!cue) {
        logMessage("Can't play null cue\n");
        return false;
    }
    stopOverlay();
    // Must be worked out before startCue, which overwrites the slot's cue that the comparison
    // reads.
    bool same = sameSection(kMainSlot, *cue);
    if (!startCue(kMainSlot, *cue)) return false;
    if (!same) seek(slots[kMainSlot], cue->startOrder);
    playing = 1;
    if (pauseTimer > 0.0f) {
        // The new cue waits for the timer and then starts at its own beginning.
        if (!same) resumeOrder = uint8_t(cue->startOrder);
        pause();
    }
    return true;
}

bool ModMusicPlayer::playOverlay(const MusicCue* cue) {
    AudioDeviceLock lock(device);
    if (disabled || !cue) return false;
    // A persistent main cue keeps overlays from starting.
    if (slots[kMainSlot].module && slots[kMainSlot].cue.persistent) return false;
    MusicSlot& overlay = slots[kOverlaySlot];
    if (!overlay.module || overlay.currentOrder < cue->startOrder ||
        overlay.currentOrder > cue->endOrder) {
        if (!startCue(kOverlaySlot, *cue)) return false;
        seek(overlay, overlay.cue.startOrder);
    }
    playing = 1;
    return true;
}

void ModMusicPlayer::stopOverlay() {
    AudioDeviceLock lock(device);
    MusicSlot& overlay = slots[kOverlaySlot];
    if (!overlay.module) return;
    setPaused(overlay.module, true);
    overlay.module = nullptr;
    MusicSlot& main = slots[kMainSlot];
    if (main.module) {
        // Pausing acts on the device, not on one module, so the pause above would silence the main
        // music too.
        setPaused(main.module, false);
        // The main music may share the overlay's module: put it back where it was.
        uint16_t order = main.currentOrder;
        uint32_t rendered = main.bytesRendered;
        seek(main, order);
        main.bytesRendered = rendered;
    }
}

void ModMusicPlayer::pause() {
    AudioDeviceLock lock(device);
    MusicModule* m = slots[kOverlaySlot].module ? slots[kOverlaySlot].module : slots[kMainSlot].module;
    if (m)
        setPaused(m, true);
    else
        playing = 0;
}

void ModMusicPlayer::stopAll() {
    AudioDeviceLock lock(device);
    pauseTimer = 0.0f;
    pause();
    stopOverlay();
    for (int s : {kOverlaySlot, kMainSlot}) {
        // stopOverlay may have started the device again for the main music, so it is paused once
        // more before the module is dropped.
        setPaused(slots[s].module, true);
        slots[s].module = nullptr;
    }
}

void ModMusicPlayer::pauseFor(float seconds) {
    AudioDeviceLock lock(device);
    pauseTimer = seconds;
    pause();
    resumeOrder = uint8_t(mainOrder());
}

void ModMusicPlayer::update(float dt) {
    if (!(pauseTimer > 0.0f)) return;
    pauseTimer -= dt;
    // The resume happens once: the timer is now zero or less, so the next update returns at its
    // first line.
    if (pauseTimer <= 0.0f) resume();
}

void ModMusicPlayer::resume() {
    AudioDeviceLock lock(device);
    for (int s : {kOverlaySlot, kMainSlot}) {
        MusicSlot& slot = slots[s];
        if (!slot.module) continue;
        setPaused(slot.module, false);
        playing = 1;
        seek(slot, resumeOrder);
        // Only one slot is resumed, the overlay if it has a module, as render plays just one.
        return;
    }
}

void ModMusicPlayer::setVolumeFactor(float factor) {
    AudioDeviceLock lock(device);
    MusicModule* m = slots[kMainSlot].module;
    if (!m || !m->module) return;
    // Negative factors and NaN become 0. The factor is not stored, so the next startCue goes back
    // to the module's own volume.
    float f = factor > 0.0f ? factor : 0.0f;
    ModPlug_SetMasterVolume(m->module, uint32_t(float(m->volume) * f));
}

void ModMusicPlayer::setDisabled(bool flag) {
    // Without an audio subsystem the music stays off.
    if (!audioReady || uint8_t(flag) == disabled) return;
    AudioDeviceLock lock(device);
    disabled = flag ? 1 : 0;
    if (flag) {
        // Turning music back on continues where it was, not at an old pause's order.
        resumeOrder = uint8_t(mainOrder());
        pause();
    } else {
        resume();
    }
}

void ModMusicPlayer::audioCallback(void* userdata, Uint8* stream, int len) {
    ModMusicPlayer* player = servedPlayer.load();
    // SDL does not clear the buffer, so even a player that is not served must fill it with
    // silence. SDL holds the device lock during the callback, which is why render takes none.
    if (!player || player != userdata || player->disabled || !gameRunning()) {
        silence(stream, 0, len);
        return;
    }
    player->render(stream, len);
}

void ModMusicPlayer::render(Uint8* stream, int len) {
    MusicSlot& slot = slots[kOverlaySlot].module ? slots[kOverlaySlot] : slots[kMainSlot];
    ModPlugFile* m = slot.module ? slot.module->module : nullptr;
    if (!m || !playing || len <= 0) {
        silence(stream, 0, len);
        return;
    }
    // A read can come up short at the module's end; the rest of the buffer is then silenced.
    int n = ModPlug_Read(m, stream, len);
    if (n < 0) n = 0;
    silence(stream, n, len);
    slot.bytesRendered += uint32_t(n);
    slot.currentOrder = uint16_t(ModPlug_GetCurrentOrder(m));
    // endOrder is inclusive here, and 0 means the section has no end, so the module never jumps
    // back.
    if (slot.cue.endOrder == 0 || slot.currentOrder <= slot.cue.endOrder) return;

    // Past the section: continue at the loop order, lined up with the beat so the
    // jump lands close to where the old order's next row would have started.
    slot.currentRow = uint16_t(ModPlug_GetCurrentRow(m));
    const SDL_AudioSpec& spec = slot.module->obtainedSpec;
    uint32_t tempo = uint32_t(ModPlug_GetCurrentTempo(m));
    uint32_t offset = 0;
    if (tempo > 0) {
        // At 44100 Hz, tempo 125 and two channels, beat is 44100 * 60 / 125 = 21168 and step is
        // the same. Tempo 0 skips this and leaves the offset at 0.
        uint32_t beat = uint32_t(spec.freq) * 60u / tempo;
        uint32_t step = beat * uint32_t(spec.channels) / 2u;
        if (step > 0) {
            uint32_t e = slot.bytesRendered % step + uint32_t(slot.currentRow) * step;
            // With len 8192, 100000 bytes rendered, row 0 and step 21168, e is 15328 and the
            // offset 1056. The unsigned subtraction can wrap, but the remainder stays below len.
            offset = (uint32_t(len) - e) % uint32_t(len);
            offset -= offset % kFrameBytes;  // never split a sample frame
        }
    }
    ModPlug_SeekOrder(m, slot.cue.loopOrder);
    // The bytes before the offset keep the old section's sound; the rest is overwritten from the
    // loop order.
    int r = ModPlug_Read(m, stream + offset, len - int(offset));
    if (r < 0) r = 0;
    silence(stream, int(offset) + r, len);
    slot.bytesRendered = uint32_t(r);
}
