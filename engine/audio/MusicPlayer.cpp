#include "MusicPlayer.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/NameHash.h"
#include <tinyxml2.h>

MusicPlayer& MusicPlayer::get() {
    static MusicPlayer instance;
    serve(&instance);
    return instance;
}

void MusicPlayer::loadCues(const char* path) {
    const char* name = path ? path : "";
    uint16_t key = nameHash(name);
    if (key == cueFile) return;
    cueFile = key;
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
    tinyxml2::XMLDocument doc;
    if (!text || size == 0 || doc.Parse(text, size) != tinyxml2::XML_SUCCESS) {
        logMessage("Couldn't load music cues from %s\n", path);
        return;
    }
    tinyxml2::XMLElement* root = doc.FirstChildElement("music");
    if (!root) {
        logMessage("Couldn't find valid cue  s in file %s\n", path);
        return;
    }
    defaultVolume = uint16_t(root->UnsignedAttribute("volume", kDefaultCueVolume));
    for (tinyxml2::XMLElement* e = root->FirstChildElement("cue"); e; e = e->NextSiblingElement()) {
        MusicModule* module = loadModule(e->Attribute("file"));
        if (!module) continue;
        module->volume = e->UnsignedAttribute("volume", defaultVolume);
        MusicCue cue;
        cue.name = nameHash(e->Attribute("save"));
        cue.moduleId = module->id;
        cue.persistent = e->IntAttribute("persistant", 0) >= 1 ? 1 : 0;
        cue.environment = nameHash(e->Attribute("env"));
        cue.readOrders(e->Attribute("music"));
        cues.push_back(cue);
    }
}

void MusicPlayer::play(const char* name) {
    if (name && name[0] >= '0' && name[0] <= '9') {
        MusicCue cue;
        cue.readOrders(name);
        MusicModule* current = slots[kMainSlot].module;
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
