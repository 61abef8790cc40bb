/*
 * Keeps the settings bytes in memory and mirrors them in a file in the save folder. The first call
 * of settings() loads them; changes made through its pointer reach the file only with
 * saveSettings, whereas setSettings does both.
 */
#include "Settings.h"
#include "AtomicFile.h"
#include "SaveFolder.h"
#include "core/Files.h"
#include "core/Log.h"
#include <cstring>

namespace {
constexpr uint8_t kDefaults[kSettingsSize] = {kSettingsLayout, 0, 0, 0, 0, 0, 0, 1, 0};
uint8_t bytes[kSettingsSize];
bool loaded = false;

std::string settingsPath() { return joinPath(saveFolder(), "settings.dat"); }

bool readSettings() {
    SDL_RWops* stream = openFile(settingsPath(), "rb");
    if (!stream) return false;
    uint8_t version;
    if (readBlock(stream, &version, 1, 1) != 1) return false;
    // Another version is no failed read, so the stream is still open and must be closed here.
    if (version != kSettingsLayout) {
        closeFile(stream);
        return false;
    }
    // Collected in a local array, so a short file leaves the bytes in memory untouched.
    uint8_t read[kSettingsSize] = {version};
    for (size_t i = 1; i < kSettingsSize; ++i)
        if (readBlock(stream, &read[i], 1, 1) != 1) return false;
    closeFile(stream);
    memcpy(bytes, read, kSettingsSize);
    return true;
}
}  // namespace

void loadSettings() {
    trace("Load settings\n");
    loaded = true;
    if (readSettings()) return;
    memcpy(bytes, kDefaults, kSettingsSize);
    saveSettings();
}

uint8_t* settings() {
    if (!loaded) loadSettings();
    return bytes;
}

void setSettings(const uint8_t* values) {
    // Going through settings() forces the first load now; a later one would read the file over
    // these values.
    memcpy(settings(), values, kSettingsSize);
    saveSettings();
}

void saveSettings() {
    AtomicFile file(settingsPath());
    SDL_RWops* stream = file.open();
    if (!stream) {
        logMessage("Couldn't open settings file for write%s\n", SDL_GetError());
        return;
    }
    for (size_t i = 0; i < kSettingsSize; ++i)
        if (writeBlock(stream, &bytes[i], 1, 1) != 1) {
            logMessage("Couldn't save settings%s\n", SDL_GetError());
            return;
        }
    if (!file.commit()) {
        logMessage("Couldn't save settings%s\n", SDL_GetError());
        return;
    }
    trace("saved settings\n");
}
