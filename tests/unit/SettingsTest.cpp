/*
 * Tests that settings survive a trip through settings.dat and that a file which cannot be used
 * gives way to the defaults. loadSettings() fills the block in memory that settings() returns, so
 * each test prepares the folder first, loads, and then checks the block, the file or both.
 */
#include "SaveTestSupport.h"
#include "flow/Settings.h"

using namespace savetest;

namespace {
// The length is given because the bytes include zeros, which would otherwise end the string early.
const std::string kDefaults("\x02\x00\x00\x00\x00\x00\x00\x01\x00", 9);
}

class BadSettingsFile : public testing::TestWithParam<const char*> {};

// Missing, short, or of another layout version: the defaults, written at once.
TEST_P(BadSettingsFile, GivesTheDefaultsAndWritesThem) {
    ScratchFolder folder;
    std::string content = GetParam();
    // Two parameters are words and not content: "missing" writes no file, and "v1" picks bytes
    // that hold a zero and so need their length spelled out.
    if (content != "missing") folder.write("settings.dat", content == "v1" ? std::string("\x01\x01\x02\x01\x01\x02\x00\x01\x01", 9) : content);
    loadSettings();
    EXPECT_EQ(kDefaults, std::string(reinterpret_cast<char*>(settings()), kSettingsSize));
    EXPECT_EQ(kDefaults, folder.read("settings.dat"));
}

INSTANTIATE_TEST_SUITE_P(Settings, BadSettingsFile, testing::Values("missing", "", "\x02\x01\x01", "v1"));

TEST(Settings, ClockSettingSurvivesARestart) {
    ScratchFolder folder;
    loadSettings();
    uint8_t changed[kSettingsSize];
    memcpy(changed, settings(), kSettingsSize);
    changed[kSettingsClock] = 1;
    changed[kSettingsSound] = 3;
    setSettings(changed);
    // Wiping the memory proves that the values checked below came back from the file.
    memset(settings(), 0, kSettingsSize);
    loadSettings();
    EXPECT_EQ(1, settings()[kSettingsClock]);
    EXPECT_EQ(3, settings()[kSettingsSound]);
}

TEST(Settings, UnwritableFileIsReportedAndSettingsStayInMemory) {
    ScratchFolder folder;
    // A directory at the temporary name makes the write fail, yet the defaults must still be in
    // memory.
    fs::create_directory(folder.file("settings.dat.tmp"));
    testing::internal::CaptureStdout();
    loadSettings();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(0u, out.find("Couldn't open settings file for write")) << out;
    EXPECT_EQ(kSettingsLayout, settings()[kSettingsVersion]);
    EXPECT_FALSE(fs::exists(folder.file("settings.dat")));
}
