/*
 * Connects cue files to module playback. loadCues clears the old music, and readCues then loads a
 * module per entry and links the cue to it by id. The play methods pick a cue from that list and
 * hand it to playCue.
 */
#include "MusicPlayer.h"
#include "MusicCueFile.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/NameHash.h"

MusicPlayer& MusicPlayer::get() {
    static MusicPlayer instance;
    serve(&instance);
    return instance;
}

void MusicPlayer::loadCues(const char* path) {
    const char* name = path ? path : "";
    uint16_t key = nameHash(name);
    // The key is stored before loading, so asking again for the same path does nothing, even after
    // a failed load.
    if (key == cueFile) return;
    cueFile = key;
    // Playback stops before the modules are dropped, because the slots hold plain pointers to
    // them.
    stopAll();
    stopOverlay();
    forgetMusic();
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logMessage("Couldn't initialize SDL: %s\n", SDL_GetError());
        return;
    }
    std::string text = readWholeFile(name);
    readCues(text.c_str(), text.size(), name);
}

void MusicPlayer::readCues(const char* text, size_t size, const char* path) {
    MusicCueFile file;
    if (!file.parse(text, size, path)) return;
    defaultVolume = file.defaultVolume;
    for (const MusicCueFile::Entry& entry : file.entries) {
        // A cue whose module cannot be read is left out.
        MusicModule* module = loadModule(entry.file.c_str());
        if (!module) continue;
        module->volume = entry.volume;
        MusicCue cue = entry.cue;
        cue.moduleId = module->id;
        cues.push_back(cue);
    }
}

void MusicPlayer::play(const char* name) {
    if (name && name[0] >= '0' && name[0] <= '9') {
        MusicCue cue;
        cue.readOrders(name);
        MusicModule* current = slots[kMainSlot].module;
        // Order text only moves within the current module, so the temporary cue borrows its id, or
        // 0 when the main slot is empty.
        cue.moduleId = current ? current->id : 0;
        playCue(&cue);
        return;
    }
    if (const MusicCue* cue = lookupCue(nameHash(name))) {
        playCue(cue);
        return;
    }
    ModMusicPlayer::play(name);
}

void MusicPlayer::playForEnvironment(uint16_t environment) {
    if (!hasFlag) return;
    for (const MusicCue& cue : cues) {
        if (!cue.name || !hasFlag(cue.name)) continue;
        // Environment 0 matches everything, on the cue's side as on the caller's; the first match
        // in file order wins.
        if (cue.environment == 0 || cue.environment == environment || environment == 0) {
            playCue(&cue);
            return;
        }
    }
}

uint16_t MusicPlayer::cueName(int i) const {
    return i >= 0 && i < int(cues.size()) ? cues[size_t(i)].name : 0;
}

int MusicPlayer::currentCueIndex() const {
    if (!slots[kMainSlot].module) return 0;
    for (size_t i = 0; i < cues.size(); ++i)
        if (cues[i].name == slots[kMainSlot].cue.name) return int(i);
    return 0;
}
