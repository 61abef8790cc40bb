/*
 * Tests the mission table, the completion of missions, the news counter and the summaries computed
 * from a Progress. The tests write their own data/missions.xml into a temporary folder, and the
 * table is read from there when a mission function first needs it. Completion and news work on the
 * global progress(), while the summary, report and slot line tests fill a local Progress and pass
 * it in. In both cases a finished mission is a flag named by the save attribute of its element.
 */
#include "SaveTestSupport.h"
#include "flow/FixedText.h"
#include "flow/GameUI.h"
#include "flow/ProgressKeys.h"
#include "flow/ProgressReport.h"
#include "flow/ProgressSummary.h"
#include "flow/SlotSummary.h"
#include "flow/StateReport.h"
#include "audio/MusicPlayer.h"
#include "audio/SoundSystem.h"
#include "render/Camera.h"
#include "support/AudioFixture.h"
#include "support/ParamName.h"
#include <SDL_mixer.h>
#include <algorithm>
#include <cctype>
#include <functional>

using namespace savetest;

namespace {
// Thirteen missions m1 … m13 with stubs S1 … S13; m5 has no name, m13 does not count.
std::string missionTable() {
    std::string xml = "<missions>\n";
    for (int i = 1; i <= 13; ++i) {
        std::string n = std::to_string(i);
        // One element has another tag, to show that what follows the first mission is taken
        // whatever it is called.
        std::string element = i == 7 ? "quest" : "mission";
        std::string name = i == 5 ? "" : "Mission " + n;
        xml += "<" + element + " save=\"m" + n + "\" name=\"" + name + "\" stub=\"S" + n + "\" text=\"Text " + n +
               "\" sound=\"sfx/multigain.wav\"/>\n";
    }
    return xml + "</missions>\n";
}

// Gives each test the thirteen-mission table and a camera of its own, so that the shake of an
// announcement can be measured.
class MissionTable : public testing::Test {
protected:
    void SetUp() override {
        folder.write("data/missions.xml", missionTable());
        // The active camera is global and would point at a destroyed member after the test, so
        // TearDown puts the former one back.
        previousCamera = Camera::active();
        Camera::setActive(&camera);
    }
    void TearDown() override { Camera::setActive(previousCamera); }

    // Completes the mission and returns the shake it caused. The amount is zeroed first, so
    // nothing from an earlier completion is measured; the result of completeMission goes out
    // through `completed`.
    float shakeAfter(const char* name, bool& completed) {
        camera.shakeAmount = 0.0f;
        completed = completeMission(name);
        return camera.shakeAmount;
    }

    ScratchFolder folder;
    Camera camera;
    Camera* previousCamera = nullptr;
};
}  // namespace

TEST_F(MissionTable, EveryElementAfterTheFirstMissionCounts) {
    ASSERT_EQ(13u, missionCount());
    // Index 6 is the seventh element, the one tagged quest.
    EXPECT_EQ(nameHash("m7"), mission(6)->key);
    EXPECT_EQ("Text 3", fixedText(mission(2)->text));
    // Valid indices run from 0 to 12; one past the end gives null.
    EXPECT_EQ(nullptr, mission(13));
}

TEST_F(MissionTable, MissionIsAnnouncedOnlyTheFirstTime) {
    EXPECT_EQ(kMissionOpen, missionStatus("m2"));
    bool completed = false;
    EXPECT_GE(shakeAfter("m2", completed), 0.2f);
    EXPECT_TRUE(completed);
    // The flag was set as m2 and is found as M2: case does not matter in the lookup.
    EXPECT_EQ(kMissionDone, missionStatus("M2"));
    EXPECT_EQ(0.0f, shakeAfter("m2", completed));
    EXPECT_FALSE(completed);
}

TEST_F(MissionTable, HudShowsTheBannerWavyAndTyping) {
    // The HUD has to exist before the mission is completed: completeMission gets no HUD as an
    // argument, yet the banner and the message arrive in this one.
    GameUI hud;
    EXPECT_TRUE(completeMission("m5"));
    EXPECT_STREQ("QUEST!", hud.bannerTitle.text());
    EXPECT_TRUE(hud.bannerTitle.visible);
    EXPECT_STREQ("Text 5", hud.message.text());
    EXPECT_EQ(GameUI::kStyleBanner, hud.messageStyle);
    EXPECT_FLOAT_EQ(5.2f, hud.messageDuration);
    EXPECT_FLOAT_EQ(1.0f, hud.waviness);
    EXPECT_TRUE(hud.messageOpen);
}

TEST_F(MissionTable, UnknownNameSetsTheFlagButAnnouncesNothing) {
    EXPECT_EQ(kNotAMission, missionStatus("lostsock"));
    // Starts as true, so the false below must come from completeMission.
    bool completed = true;
    EXPECT_EQ(0.0f, shakeAfter("lostsock", completed));
    EXPECT_FALSE(completed);
    EXPECT_TRUE(progress().hasFlag("lostsock"));
    EXPECT_FALSE(completeMission(""));
}

TEST_F(MissionTable, NamelessMissionIsAnnouncedAsQuest) {
    EXPECT_EQ("QUEST!", missionTitle(*mission(4)));
    EXPECT_EQ("Mission 4", missionTitle(*mission(3)));
}

// Both fields hold 16 characters. "Sword Of Velmire" fills the name exactly and leaves no room for
// a closing zero, so such a field has to be read through fixedText or missionTitle and not as a C
// string.
TEST(Missions, FullFieldsAreCutAndNotTerminated) {
    ScratchFolder folder;
    folder.write("data/missions.xml",
                 "<missions><mission save=\"a\" name=\"Sword Of Velmire!!\" stub=\"0123456789abcdefXYZ\"/></missions>");
    ASSERT_EQ(1u, missionCount());
    EXPECT_EQ("Sword Of Velmire", missionTitle(*mission(0)));
    EXPECT_EQ("0123456789abcdef", fixedText(mission(0)->stub));
}

struct BadTable {
    const char* content;  // null: no file
    const char* message;
};

class BadMissionTable : public testing::TestWithParam<BadTable> {};

// A failed load is not remembered as an empty table: once a good file is in place, the next
// missionCount reads it without an explicit unload. The capture starts before the first count
// because that call prints the message.
TEST_P(BadMissionTable, IsReportedEmptyAndTriedAgain) {
    ScratchFolder folder;
    if (GetParam().content) folder.write("data/missions.xml", GetParam().content);
    testing::internal::CaptureStdout();
    EXPECT_EQ(0u, missionCount());
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, out.find(GetParam().message)) << out;
    EXPECT_EQ(kNotAMission, missionStatus("m1"));
    folder.write("data/missions.xml", missionTable());
    EXPECT_EQ(13u, missionCount());
}

// No file, a mission that is itself the root instead of standing in a list, and text that is not
// XML. Only the absent file gives the load message; the other two report that no valid missions
// were found.
INSTANTIATE_TEST_SUITE_P(Missions, BadMissionTable,
                         testing::Values(BadTable{nullptr, "Couldn't load missions"},
                                         BadTable{"<mission save=\"a\"/>", "Couldn't find valid missions in file."},
                                         BadTable{"not xml at all <", "Couldn't find valid missions in file."}));

TEST(Missions, AllNewsReadUnlocksTheNewsAchievement) {
    ScratchFolder folder;
    const char* maps[] = {"black3", "blacktotown", "cold4", "far6", "far41", "mountain2", "north2", "nortow3", "south0"};
    for (const char* map : maps) readNews(map);
    // Reading this map leaves the count at nine.
    readNews("town");
    EXPECT_EQ(9, newsCount());
    readNews("SOUTH4");
    EXPECT_EQ(newsTotal(), newsCount());
    // The key is the sum of two name hashes, wrapped to 16 bits. The map was read in upper case
    // and its flag is found under the lower case name.
    EXPECT_TRUE(progress().hasFlag(uint16_t(nameHash("south4") + nameHash("news"))));
}

// One change to a fresh Progress, with the percent and label expected from it.
struct SummaryCase {
    const char* what;
    std::function<void(Progress&)> change;
    int percent;
    const char* label;
};

class Summary : public testing::TestWithParam<SummaryCase> {
protected:
    void SetUp() override { folder.write("data/missions.xml", missionTable()); }
    ScratchFolder folder;
};

TEST_P(Summary, PercentAndLabel) {
    Progress r;
    GetParam().change(r);
    ProgressSummary s = progressSummary(r);
    EXPECT_EQ(GetParam().percent, s.percent);
    EXPECT_EQ(GetParam().label, fixedText(s.label));
}

// Rows build on the 1 percent of a fresh save. A counted mission adds 5, so m1 alone gives 6 and
// m1, m3 and m9 give 1 + 15 = 16. Two dragons add 4, which makes 5. The label is the stub of the
// highest finished mission, whatever the order in which the flags were set.
INSTANTIATE_TEST_SUITE_P(
    Missions, Summary,
    testing::Values(
        SummaryCase{"fresh", [](Progress&) {}, 1, "NEW!"},
        SummaryCase{"first milestone", [](Progress& r) { r.setCurrentMap("north1"); }, 2, "NEW!"},
        SummaryCase{"last milestone wins",
                    [](Progress& r) {
                        // A map can be on record as a stored state, as the previous map or as the
                        // current one, and this case fills all three. By itself north1 is worth
                        // one point, as the row above shows.
                        r.storeMapState("north1", makeState("north1", 0).state);
                        r.setPreviousMap("towerf5");
                        r.setCurrentMap("town");
                    },
                    25, "NEW!"},
        SummaryCase{"stored state of a milestone",
                    [](Progress& r) { r.putMapState(makeState("far41", 0)); }, 9, "NEW!"},
        SummaryCase{"dragons", [](Progress& r) { r.setFlag("dragon1", true), r.setFlag("dragon8", true); }, 5, "NEW!"},
        SummaryCase{"first mission never labels", [](Progress& r) { r.setFlag("m1", true); }, 6, "NEW!"},
        SummaryCase{"highest mission labels",
                    [](Progress& r) { r.setFlag("m9", true), r.setFlag("m3", true), r.setFlag("m1", true); }, 16,
                    "S9"},
        SummaryCase{"thirteenth mission does not count", [](Progress& r) { r.setFlag("m13", true); }, 1, "NEW!"},
        SummaryCase{"cooler level 8", [](Progress& r) { r.inventory[3] = 8; }, 1, "NEW!"},
        SummaryCase{"cooler level 9", [](Progress& r) { r.inventory[3] = 9; }, 2, "NEW!"},
        SummaryCase{"a piece is not the set", [](Progress& r) { r.setFlag(collectableKey("puzzle", 3), true); }, 1,
                    "NEW!"},
        SummaryCase{"all collected",
                    [](Progress& r) {
                        // 255 in place of a piece number makes the key of a whole set. Three sets
                        // add one point each: 1 + 3 = 4.
                        for (const char* g : {"puzzle", "letter", "tri"}) r.setFlag(collectableKey(g, 255), true);
                    },
                    4, "NEW!"}),
    NameByWhat());

TEST_F(MissionTable, SummaryMarksMissionsAndDragons) {
    Progress r;
    r.setFlag("m2", true);
    r.setFlag("dragon3", true);
    r.playSeconds = 0x12345;
    r.deaths = 9;
    ProgressSummary s = progressSummary(r);
    // Names count from 1 and the arrays from 0: m2 is at index 1 and dragon3 at index 2.
    EXPECT_EQ(1, s.missions[1]);
    EXPECT_EQ(0, s.missions[0]);
    EXPECT_EQ(1, s.dragons[2]);
    // Only the low 16 bits of the play time are kept.
    EXPECT_EQ(0x2345, s.playSeconds);
    EXPECT_EQ(9, s.deaths);
}

TEST_F(MissionTable, TheReportGivesTheMissionsInTheTablesOrderAndTheSlotLinesPercent) {
    Progress r;
    // The flags are set out of order on purpose; the report follows the table. It lists m13 too,
    // although that mission adds nothing to the percent.
    r.setFlag("m9", true);
    r.setFlag("m13", true);
    r.setFlag("m1", true);
    StateReport report;
    reportProgress(r, report);
    const std::string text = report.text();
    EXPECT_NE(text.find("\nmissions m1 m9 m13\ncomplete " + std::to_string(buildSlotSummary(r).percent) + "%\n"),
              std::string::npos)
        << text;
    StateReport fresh;
    reportProgress(Progress(), fresh);
    EXPECT_EQ("flags -\nmissions -\ncomplete 1%\n", fresh.text());
}

TEST_F(MissionTable, SlotLineShowsModeLabelLoweringAndEnding) {
    Progress r;
    SlotSummary fresh = buildSlotSummary(r);
    EXPECT_STREQ("NEW! 1%", fresh.line);
    EXPECT_STREQ("Intended difficulty", fresh.difficultyText);
    EXPECT_EQ(1, fresh.used);

    r.setFlag("oghacks", true);
    r.setFlag("ending", true);
    r.setFlag("m10", true);
    r.setDifficulty(Progress::kBrutal);
    r.lowestDifficulty = 0;
    SlotSummary s = buildSlotSummary(r);
    // "OG" comes from the oghacks flag, S10 is the stub of m10, the star marks a lowered
    // difficulty, 6 is 1 + 5 for one mission, and the exclamation mark stands for the ending.
    EXPECT_STREQ("OG S10* 6%!", s.line);
    EXPECT_STREQ("Brutal difficulty", s.difficultyText);
    EXPECT_EQ(1, s.finished);
    EXPECT_EQ(1, s.ogSave);
    EXPECT_EQ(1, s.lowered);
    EXPECT_EQ(2, s.difficulty);
    EXPECT_EQ(6, s.percent);

    // Written to the field directly, as a value that has no difficulty name.
    r.difficulty = 7;
    EXPECT_STREQ("Unknown difficulty", buildSlotSummary(r).difficultyText);
}

TEST(Missions, LongSlotLineIsCutToFifteenCharacters) {
    ScratchFolder folder;
    folder.write("data/missions.xml",
                 "<missions><mission save=\"a\"/><mission save=\"b\" stub=\"0123456789abcdef\"/></missions>");
    Progress r;
    r.setFlag("b", true);
    r.setFlag("oghacks", true);
    // "OG " and the 16 characters of the stub make 19, so the cut at 15 keeps 12 of the stub and
    // loses the percent.
    EXPECT_STREQ("OG 0123456789ab", buildSlotSummary(r).line);
}

TEST(Missions, EmptySlotSummary) {
    SlotSummary empty;
    EXPECT_EQ(0, empty.used);
    // An unused slot still carries difficulty 1, not 0.
    EXPECT_EQ(1, empty.difficulty);
    EXPECT_STREQ("", empty.line);
}

TEST(Missions, CompletionPausesTheMusicAndPlaysTheJingle) {
    setMessageBoxesEnabled(false);
    AudioFixtureFolder folder;
    folder.writeText("data/missions.xml", missionTable());
    folder.writeTone("sfx/multigain.wav", 0.5f);
    // The table and the progress are global: an already loaded table would hide this folder's
    // file, and a finished m3 would not be announced again.
    unloadMissions();
    progress().reset();
    MusicPlayer::get().pauseTimer = 0.0f;
    // Frees the audio device so that the sound system can open it.
    MusicPlayer::get().closeDevice();
    SoundSystem::get().open();
    ASSERT_EQ(SoundSystem::get().disabled, 0);
    // Clear of the sound system's repeat guard, which counts from the start of the run.
    SoundSystem::get().ticks = [] { return uint32_t(100000); };
    ASSERT_TRUE(completeMission("m3"));
    EXPECT_EQ(7.0f, MusicPlayer::get().pauseTimer);
    const std::vector<SoundEntry>& sounds = SoundSystem::get().sounds;
    EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(),
                            [](const SoundEntry& s) { return s.nameHash == nameHash("sfx/multigain.wav"); }));
    // Channel -1 asks for the number of playing channels. The tone lasts half a second, so it is
    // still sounding here.
    EXPECT_GE(Mix_Playing(-1), 1);
    // The sound system outlives the test, so its real clock goes back in.
    SoundSystem::get().ticks = SDL_GetTicks;
    unloadMissions();
    // The dummy driver has one device: leave it for the music tests that open their own.
    MusicPlayer::get().closeDevice();
}
