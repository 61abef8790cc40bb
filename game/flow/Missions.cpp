/*
 * Keeps a table of missions read from XML on first use and ties it to the progress flags: a
 * mission is done when the flag whose key is the hash of its save name is set. Look-ups by name or
 * index load the table first, and completing a mission sets the flag, then shows a banner and
 * plays its sound. The news functions use the same flags with a fixed list of maps instead of the
 * table.
 */
#include "Missions.h"
#include "DataTable.h"
#include "FixedText.h"
#include "GameService.h"
#include "GameUI.h"
#include "Progress.h"
#include "ProgressKeys.h"
#include "core/NameHash.h"
#include "audio/MusicPlayer.h"
#include "audio/SoundSystem.h"
#include "render/Camera.h"
#include <tinyxml2.h>
#include <vector>

namespace {
// An 8-bit index addresses the table.
constexpr size_t kMissionLimit = 256;
constexpr float kBannerShake = 0.2f;
constexpr float kBannerTime = 5.2f;
constexpr float kMusicPause = 7.0f;
constexpr float kJingleVolume = 0.45f;

const char* const kNewsMaps[] = {"black3", "blacktotown", "cold4",   "far6",   "far41",
                                 "mountain2", "north2",    "nortow3", "south0", "south4"};

std::vector<Mission>& table() {
    static std::vector<Mission> missions;
    return missions;
}

bool loaded = false;

// The key is hashed from the same attribute as the save name, so a look-up by name and the flag
// set by that name meet on one number.
Mission readMission(const tinyxml2::XMLElement* e) {
    Mission m;
    m.key = nameHash(e->Attribute("save"));
    copyFixed(m.save, e->Attribute("save"));
    copyFixed(m.name, e->Attribute("name"));
    copyFixed(m.text, e->Attribute("text"));
    copyFixed(m.sound, e->Attribute("sound"));
    copyFixed(m.stub, e->Attribute("stub"));
    return m;
}

void loadMissions() {
    if (loaded) return;
    tinyxml2::XMLDocument doc;
    const tinyxml2::XMLElement* root = loadDataTable("data/missions.xml", "missions", doc, "Couldn't load missions",
                                                     "Couldn't find valid missions in file.");
    // loaded stays false after a failure, so the next query tries the file again.
    if (!root) return;
    table().clear();
    const tinyxml2::XMLElement* e = root->FirstChildElement("mission");
    for (; e && table().size() < kMissionLimit; e = e->NextSiblingElement()) table().push_back(readMission(e));
    loaded = true;
}

// A key of 0 (no flag name) matches no mission.
const Mission* findMission(uint16_t key) {
    if (key == 0) return nullptr;
    for (const Mission& m : table())
        if (m.key == key) return &m;
    return nullptr;
}

void announce(const Mission& m) {
    // HUD and camera may both be absent; the music pause and the jingle happen regardless.
    if (GameUI* hud = GameUI::instance()) {
        hud->showBanner(missionTitle(m).c_str(), fixedText(m.text).c_str(), kBannerTime, GameUI::kStyleBanner);
        hud->setMessageWaviness(1.0f);
    }
    if (Camera* camera = Camera::active()) camera->shake(kBannerShake);
    MusicPlayer::get().pauseFor(kMusicPause);
    SoundSystem::get().playSound(fixedText(m.sound).c_str(), kJingleVolume, 0.0f, 0);
}
}  // namespace

MissionStatus missionStatus(const char* name) {
    loadMissions();
    const Mission* m = findMission(nameHash(name));
    if (!m) return kNotAMission;
    return progress().hasFlag(m->key) ? kMissionDone : kMissionOpen;
}

bool completeMission(const char* name) {
    // The status is read before the flag is set, or the first completion would look like a repeat.
    // A name outside the table still gets its flag and achievement call, but no banner, and the
    // result is false.
    if (missionStatus(name) == kMissionDone) return false;
    gameService().unlockAchievement(name);
    progress().setFlag(name, true);
    const Mission* m = findMission(nameHash(name));
    if (!m) return false;
    announce(*m);
    return true;
}

std::string missionTitle(const Mission& m) { return m.name[0] ? fixedText(m.name) : "QUEST!"; }

// The pointer leads into the vector, so it must not be kept across unloadMissions.
const Mission* mission(uint8_t index) {
    loadMissions();
    return index < table().size() ? &table()[index] : nullptr;
}

size_t missionCount() {
    loadMissions();
    return table().size();
}

void unloadMissions() {
    table().clear();
    loaded = false;
}

uint8_t newsCount() {
    uint8_t count = 0;
    for (const char* map : kNewsMaps)
        if (progress().hasFlag(mapNewsKey(map))) ++count;
    return count;
}

uint8_t newsTotal() { return uint8_t(sizeof kNewsMaps / sizeof kNewsMaps[0]); }

void readNews(const char* mapName) {
    progress().setFlag(mapNewsKey(mapName), true);
    // Counted after the flag is set, so the read that completes the list is included. A map
    // outside the list gets a flag but does not raise the count.
    if (newsCount() == newsTotal()) gameService().unlockAchievement("news");
}
