#pragma once
#include <cstddef>
#include <cstdint>

// The nine bytes of "settings.dat", in the save folder.
constexpr size_t kSettingsSize = 9;
enum SettingsByte : uint8_t {
    kSettingsVersion = 0,   // must be kSettingsLayout
    kSettingsSound = 1,     // 0 all on, 1 music off, 2 all off, 3 chiptune music
    kSettingsPostMode = 2,  // post-processing mode index
    kSettingsWindow = 3,    // 0 fullscreen, 1 windowed
    kSettingsClock = 4,     // 1 shows the play-time clock
    kSettingsLastSlot = 5,
    kSettingsEnding = 8,    // some slot has reached the ending
};
constexpr uint8_t kSettingsLayout = 2;

// The process-wide settings, loaded on first use.
uint8_t* settings();
// Reads "settings.dat" again; a missing, short or other-version file gives the
// defaults, which are written at once.
void loadSettings();
void setSettings(const uint8_t* bytes);
void saveSettings();
