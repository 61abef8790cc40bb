/*
 * Writes progress records to disk, reads them back and compares them, for whole, old, cut, random
 * and damaged files. The first tests call saveProgress() and loadProgress() on paths of their own;
 * the later ones go through the save slots, where saveGame(), readSlot() and reloadCurrentSlot()
 * work on the shared progress() record and the selected slot. Each test that touches files makes a
 * ScratchFolder first. The selected slot outlives a test, so tests that change it set it back to
 * 0, which the tests writing Save_1.sav through saveGame() rely on. Failed saves are provoked by a
 * file size limit or by a folder in the temporary file's place, and must leave the earlier save
 * untouched.
 */
#include "SaveTestSupport.h"
#include "core/NameHash.h"
#include "flow/SaveFile.h"
#include "flow/SaveSlots.h"
#include "flow/Settings.h"
#include "support/ParamName.h"
#include <csignal>
#include <algorithm>
#include <functional>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace savetest;

namespace {
// The cooler level in here is above ten on purpose, so that the old file test sees it replaced on
// loading.
constexpr uint8_t kInventory[Progress::kInventorySize] = {6, 8, 20, 11, 43, 1, 2, 3};

// An old file: no magic, 32-byte map states, the "way" field only when asked for.
std::string oldFile(bool withWay) {
    MapState s = makeState("far2", 5);
    Bytes b;
    // Current map, previous map, a count of one map state, then that state's key and only the
    // first 32 bytes of its data.
    b.u16(nameHash("far2")).u16(nameHash("town2")).u16(1).u16(s.map).raw(s.state, 32);
    if (withWay) b.u16(nameHash("way")).u16(nameHash("black2"));
    // The count says two flags but both are the same one; the loaded record must hold it once.
    b.u16(2).u16(nameHash("sword")).u16(nameHash("sword"));
    // After the inventory come the two entry bytes, the save point's map, the seconds played and
    // the deaths.
    b.raw(kInventory, sizeof kInventory).u8(1).u8(2).u16(nameHash("town")).u32(77).u16(4);
    // Difficulty, respawn rule, then the lowest value of each; the lowest difficulty is 0 here.
    b.u8(1).u8(1).u8(0).u8(1);
    return b.data;
}
}  // namespace

TEST(SaveFile, FullRecordRoundTrips) {
    ScratchFolder folder;
    Progress saved = fullRecord();
    ASSERT_TRUE(saveProgress(saved, folder.file("a.sav")));
    Progress loaded;
    // Starts as the other format, so the expected value can only have come from the loader.
    SaveFormat format = SaveFormat::kOld;
    ASSERT_TRUE(loadProgress(loaded, folder.file("a.sav"), &format));
    EXPECT_EQ(SaveFormat::kCurrent, format);
    expectSameRecord(saved, loaded);
}

TEST(SaveFile, SavingKeepsTheLowestDifficultyAndRespawnRule) {
    ScratchFolder folder;
    Progress r = fullRecord();
    // Both lowest values start at 3, above what is chosen next, so the save has to bring them down
    // to 1.
    r.lowestDifficulty = 3;
    r.lowestRespawnRule = 3;
    r.setDifficulty(Progress::kIntended);
    r.setRespawnRule(Progress::kRespawnSavePoint);
    ASSERT_TRUE(saveProgress(r, folder.file("a.sav")));
    // Saving updates the lowest values in the record in memory too, not just in the file.
    EXPECT_EQ(1, r.lowestDifficulty);
    EXPECT_EQ(1, r.lowestRespawnRule);
    // Going up to difficulty 2 afterwards must leave the lowest at 1.
    r.setDifficulty(Progress::kBrutal);
    r.setRespawnRule(Progress::kRespawnHome);
    ASSERT_TRUE(saveProgress(r, folder.file("a.sav")));
    Progress loaded;
    ASSERT_TRUE(loadProgress(loaded, folder.file("a.sav")));
    EXPECT_EQ(2, loaded.difficulty);
    EXPECT_EQ(1, loaded.lowestDifficulty);
    EXPECT_EQ(1, loaded.lowestRespawnRule);
}

class OldSaveFile : public testing::TestWithParam<bool> {};

TEST_P(OldSaveFile, LoadsWithHalfStatesAndTheOldGameFlags) {
    bool withWay = GetParam();
    ScratchFolder folder;
    folder.write("old.sav", oldFile(withWay));
    Progress r;
    SaveFormat format = SaveFormat::kCurrent;
    ASSERT_TRUE(loadProgress(r, folder.file("old.sav"), &format));
    EXPECT_EQ(SaveFormat::kOld, format);
    EXPECT_EQ(nameHash("far2"), r.currentMap);
    EXPECT_EQ(nameHash("town2"), r.previousMap);
    ASSERT_EQ(1u, r.mapStates.size());
    MapState expected = makeState("far2", 5);
    EXPECT_EQ(0, memcmp(expected.state, r.mapStates[0].state, 32));
    // The old format holds only half a state, so the rest must read as zero.
    for (size_t i = 32; i < MapState::kSize; ++i) EXPECT_EQ(0, r.mapStates[0].state[i]) << i;
    EXPECT_EQ(withWay ? nameHash("black2") : 0, r.wayKey);
    // The second and third flags are not in the file: the loader adds them to mark an old game.
    // The vector comparison also fixes their order.
    const std::vector<uint16_t> flags = {nameHash("sword"), nameHash("ogmaps"), nameHash("oghacks")};
    EXPECT_EQ(flags, r.flags);
    EXPECT_EQ(1, r.inventory[Progress::kCoolerLevelByte]) << "a cooler level above 10 reads as 1";
    // Only the cooler byte has a limit; another byte of 43 passes through unchanged.
    EXPECT_EQ(43, r.inventory[4]);
    EXPECT_EQ(77u, r.playSeconds);
    EXPECT_EQ(4, r.deaths);
    EXPECT_EQ(0, r.lowestDifficulty);
}

INSTANTIATE_TEST_SUITE_P(SaveFile, OldSaveFile, testing::Bool());

TEST(SaveFile, CoolerLevelsUpToTenAreKept) {
    ScratchFolder folder;
    // Ten is the last level kept and eleven the first that turns into 1; 0 and 255 are the ends of
    // the byte.
    for (uint8_t level : {0, 10, 11, 255}) {
        Progress r;
        r.inventory[Progress::kCoolerLevelByte] = level;
        ASSERT_TRUE(saveProgress(r, folder.file("a.sav")));
        Progress loaded;
        ASSERT_TRUE(loadProgress(loaded, folder.file("a.sav")));
        EXPECT_EQ(level > 10 ? 1 : level, loaded.inventory[Progress::kCoolerLevelByte]) << int(level);
    }
}

// Cut the file after every field (and inside every wider field): the load fails and
// the record holds exactly the fields before the cut.
TEST(SaveFile, TruncatedFileKeepsWhatWasRead) {
    ScratchFolder folder;
    Progress full = fullRecord();
    ASSERT_TRUE(saveProgress(full, folder.file("full.sav")));
    std::string bytes = folder.read("full.sav");

    using Apply = std::function<void(Progress&)>;
    // Every field in file order, with its width in bytes and what reading it does to a record. The
    // entries that do nothing are the magic, the two counts and the "way" marker, which leave no
    // trace of their own. A map state takes 66 bytes, 2 for its key and 64 for its data.
    std::vector<std::pair<size_t, Apply>> fields = {
        {2, [](Progress&) {}},
        {2, [&](Progress& r) { r.currentMap = full.currentMap; }},
        {2, [&](Progress& r) { r.previousMap = full.previousMap; }},
        {2, [](Progress&) {}},
        {66, [&](Progress& r) { r.putMapState(full.mapStates[0]); }},
        {66, [&](Progress& r) { r.putMapState(full.mapStates[1]); }},
        {2, [](Progress&) {}},
        {2, [&](Progress& r) { r.wayKey = full.wayKey; }},
        {2, [](Progress&) {}},
    };
    // The number of flags comes from the record, so their entries are added in a loop. The flag is
    // captured by value because the loop variable is gone when the function runs.
    for (uint16_t flag : full.flags) fields.push_back({2, [flag](Progress& r) { r.setFlag(flag, true); }});
    std::vector<std::pair<size_t, Apply>> tail = {
        {8, [&](Progress& r) { memcpy(r.inventory, full.inventory, Progress::kInventorySize); }},
        {1, [&](Progress& r) { r.entryBytes[0] = full.entryBytes[0]; }},
        {1, [&](Progress& r) { r.entryBytes[1] = full.entryBytes[1]; }},
        {2, [&](Progress& r) { r.savePointMap = full.savePointMap; }},
        {4, [&](Progress& r) { r.playSeconds = full.playSeconds; }},
        {2, [&](Progress& r) { r.deaths = full.deaths; }},
        {1, [&](Progress& r) { r.difficulty = full.difficulty; }},
        {1, [&](Progress& r) { r.respawnRule = full.respawnRule; }},
        {1, [&](Progress& r) { r.lowestDifficulty = full.lowestDifficulty; }},
        {1, [&](Progress& r) { r.lowestRespawnRule = full.lowestRespawnRule; }},
    };
    fields.insert(fields.end(), tail.begin(), tail.end());

    Progress expected;
    size_t offset = 0;
    for (size_t k = 0; k < fields.size(); ++k) {
        size_t width = fields[k].first;
        // Cuts right before the field and, if it is wider than one byte, one byte short of its
        // end. The first map state starts at byte 8, so it is cut at 8 and at 73.
        std::vector<size_t> cuts = {offset};
        if (width > 1) cuts.push_back(offset + width - 1);
        for (size_t cut : cuts) {
            SCOPED_TRACE("field " + std::to_string(k) + ", cut at byte " + std::to_string(cut));
            folder.write("cut.sav", bytes.substr(0, cut));
            // Starts full, so anything the loader fails to clear shows up as a difference.
            Progress r = fullRecord();
            EXPECT_FALSE(loadProgress(r, folder.file("cut.sav")));
            expectSameRecord(expected, r);
        }
        // Applied only after the field's own cuts, so that expected holds just the fields that lie
        // wholly before the cut.
        fields[k].second(expected);
        offset += width;
    }
    // The widths have to add up to the whole file. A field added to the format must be added to
    // the list above as well.
    EXPECT_EQ(bytes.size(), offset);
    expectSameRecord(full, expected);
}

TEST(SaveFile, MissingFileGivesAFreshRecord) {
    ScratchFolder folder;
    Progress r = fullRecord();
    EXPECT_FALSE(loadProgress(r, folder.file("none.sav")));
    expectSameRecord(Progress(), r);
}

TEST(SaveFile, RandomBytesNeverCrashTheLoaders) {
    ScratchFolder folder;
    // A fixed seed gives the same files on each run, so a failure can be repeated.
    std::mt19937 random(7);
    const std::string magic = Bytes().u16(nameHash("v101")).data;
    for (int i = 0; i < 200; ++i) {
        std::string bytes(random() % 300, '\0');
        for (char& c : bytes) c = char(random());
        // Small counts reach the later fields more often.
        if (i % 2 && bytes.size() > 8) bytes[6] = bytes[7] = 0;
        // Random bytes hardly ever begin with the magic, so every fourth file gets it in front to
        // reach the reader of the current format.
        if (i % 4 == 1) bytes = magic + bytes;
        folder.write("random.sav", bytes);
        Progress r;
        // The result is ignored: a load may fail, but the cooler level must be within its limit
        // either way.
        loadProgress(r, folder.file("random.sav"));
        EXPECT_LE(r.inventory[Progress::kCoolerLevelByte], Progress::kMaxCoolerLevel);
        // Every fourth file also goes to the settings loader, cut to 12 bytes; whatever it holds,
        // the settings must end up with the current layout number.
        if (i % 4) continue;
        folder.write("settings.dat", bytes.substr(0, 12));
        loadSettings();
        EXPECT_EQ(kSettingsLayout, settings()[kSettingsVersion]);
    }
}

// A failing write, at the first overflowing write or only when the buffered bytes are
// flushed, must leave the previous save as it was.
class FailingSave : public testing::TestWithParam<int> {};

TEST_P(FailingSave, LeavesThePreviousSaveUnchanged) {
    ScratchFolder folder;
    std::string path = folder.file("Save_1.sav");
    Progress old = fullRecord();
    ASSERT_TRUE(saveProgress(old, path));
    std::string before = folder.read("Save_1.sav");

    Progress bigger = fullRecord();
    for (int i = 0; i < GetParam(); ++i) {
        MapState s = makeState("x", uint8_t(i));
        // Each state gets a map key of its own, so that they add up in the record instead of
        // standing for the same map.
        s.map = uint16_t(1000 + i);
        bigger.putMapState(s);
    }
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    // Only the soft limit is lowered. The hard limit stays, so the old value can be put back.
    struct rlimit tiny = saved;
    // Far below the size of any record saved here, whose two map states alone take 132 bytes.
    tiny.rlim_cur = 64;
    // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write returns an error that the save can handle.
    auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &tiny));
    bool ok = saveProgress(bigger, path);
    // Put back before any check, as the limit holds for the whole process and would break later
    // writes.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(ok);
    EXPECT_EQ(before, folder.read("Save_1.sav"));
    // The save is written under a temporary name first, and a failed one must not leave that file
    // behind.
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    Progress loaded;
    ASSERT_TRUE(loadProgress(loaded, path));
    expectSameRecord(old, loaded);
}

// With no extra states the file is short and its bytes can wait in the buffer until the flush.
// With 200 it grows by 13,200 bytes, so a write overflows earlier.
INSTANTIATE_TEST_SUITE_P(SaveFile, FailingSave, testing::Values(0, 200));

TEST(SaveFile, UncreatableSaveIsReportedAndOldSaveKept) {
    ScratchFolder folder;
    std::string path = folder.file("Save_1.sav");
    Progress old = fullRecord();
    ASSERT_TRUE(saveProgress(old, path));
    std::string before = folder.read("Save_1.sav");
    // A folder under the temporary name keeps the writer from creating its file there.
    fs::create_directory(path + ".tmp");
    Progress fresh;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(saveProgress(fresh, path));
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(0u, out.find("Error: Unable to save file! ")) << out;
    EXPECT_EQ(before, folder.read("Save_1.sav"));
    EXPECT_TRUE(fs::is_directory(path + ".tmp")) << "what the writer did not make stays";
}

TEST(SaveSlots, SelectedSlotSavesToItsFileAndReloads) {
    ScratchFolder folder;
    selectSlot(2);
    // Slots count from 0 and file names from 1, so slot 2 is Save_3.sav.
    EXPECT_EQ(folder.file("Save_3.sav"), saveSlotPath(kCurrentSlot));
    EXPECT_EQ(folder.file("Save_1.sav"), saveSlotPath(0));
    progress() = fullRecord();
    saveGame();
    ASSERT_TRUE(fs::exists(folder.file("Save_3.sav")));
    // Copied before the reset, since progress() is the very record that the reload fills.
    Progress saved = progress();
    progress().reset();
    ASSERT_TRUE(reloadCurrentSlot());
    expectSameRecord(saved, progress());
    Progress other;
    EXPECT_EQ(SlotState::kEmpty, readSlot(other, 0));
    setSaveSlot(0);
}

TEST(SaveSlots, SettingThePreviousMapKeySaves) {
    ScratchFolder folder;
    setSaveSlot(1);
    // There is no saveGame() here: the setter has to write the selected slot by itself.
    progress().setPreviousMapKey(nameHash("south4"));
    Progress read;
    ASSERT_EQ(SlotState::kSaved, readSlot(read, 1));
    EXPECT_EQ(nameHash("south4"), read.previousMap);
    setSaveSlot(0);
}

TEST(SaveSlots, LoadListHoldsOtherSavesOnly) {
    ScratchFolder folder;
    // The slots' own files must be left out, as must names that do not end in .sav; the ending
    // counts in capitals too.
    for (const char* name : {"Save_1.sav", "Save_2.sav", "speedrun_any.sav", "Backup.SAV", "notes.txt", "x.sav.tmp"})
        folder.write(name, "x");
    std::vector<std::string> files = extraSaveFiles();
    // The order in which a folder lists its files is not fixed, so they are sorted before
    // comparing.
    std::sort(files.begin(), files.end());
    EXPECT_EQ((std::vector<std::string>{folder.file("Backup.SAV"), folder.file("speedrun_any.sav")}), files);
}

namespace {
// The full record saved at that path as the game writes it; its bytes.
std::string wholeSave(const std::string& path) {
    Progress r = fullRecord();
    saveProgress(r, path);
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// One way to spoil a slot: what names the test case, and make puts the damaged thing at the given
// path.
struct DamagedSlot {
    const char* what;
    std::function<void(const std::string& path)> make;
};

void writeBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Two of the cases first save a full record at the path and then overwrite it with the changed
// bytes. The truncated one keeps 40 bytes, which ends inside the first map state (bytes 8 to 73).
const DamagedSlot kDamagedSlots[] = {
    {"garbage", [](const std::string& p) {
         std::mt19937 random(3);
         std::string bytes(4096, '\0');
         for (char& c : bytes) c = char(random());
         writeBytes(p, bytes);
     }},
    {"empty", [](const std::string& p) { writeBytes(p, ""); }},
    {"one_byte", [](const std::string& p) { writeBytes(p, "\x07"); }},
    {"truncated", [](const std::string& p) { writeBytes(p, wholeSave(p).substr(0, 40)); }},
    {"bytes_after_the_record", [](const std::string& p) { writeBytes(p, wholeSave(p) + "junk"); }},
    {"current_file_without_its_marker", [](const std::string& p) {
         // Magic, maps, no map states, then a flag count where the "way" marker belongs.
         Bytes b;
         b.u16(nameHash("v101")).u16(nameHash("home")).u16(0).u16(0).u16(0);
         b.raw(kInventory, sizeof kInventory).u8(0).u8(0).u16(0).u32(0).u16(0).u8(1).u8(1).u8(1).u8(1);
         writeBytes(p, b.data);
     }},
    {"fifo", [](const std::string& p) { mkfifo(p.c_str(), 0644); }},
    {"folder", [](const std::string& p) { fs::create_directory(p); }},
};

class DamagedSlotFile : public testing::TestWithParam<DamagedSlot> {};
}  // namespace

// Nothing of a damaged slot is played, and the next save moves it aside instead of
// writing over it.
TEST_P(DamagedSlotFile, ReadsAsDamagedAndIsKeptAsideByTheNextSave) {
    ScratchFolder folder;
    setSaveSlot(1);
    const std::string path = folder.file("Save_2.sav");
    GetParam().make(path);
    // The type is taken without opening the path, and only a regular file is read: opening a fifo
    // for reading would wait for a writer that never comes.
    const fs::file_type type = fs::symlink_status(path).type();
    const std::string bytes = type == fs::file_type::regular ? folder.read("Save_2.sav") : "";

    // Filled first, so that the comparison proves that readSlot() clears the record when it
    // reports damage.
    Progress scratch = fullRecord();
    EXPECT_EQ(SlotState::kDamaged, readSlot(scratch, 1));
    expectSameRecord(Progress(), scratch);
    progress() = fullRecord();
    EXPECT_FALSE(reloadCurrentSlot());
    expectSameRecord(Progress(), progress());

    // The failed reload emptied the shared record, so it is filled again to give the save
    // something to write.
    progress() = fullRecord();
    testing::internal::CaptureStdout();
    EXPECT_TRUE(saveGame());
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, log.find("Warning: " + path + " cannot be read; it is kept as " + path + ".damaged"))
        << log;
    // A fifo or folder must still be one under its new name, which shows that it was moved rather
    // than copied.
    EXPECT_EQ(type, fs::symlink_status(path + ".damaged").type());
    if (type == fs::file_type::regular) {
        EXPECT_EQ(bytes, folder.read("Save_2.sav.damaged"));
    }
    Progress saved;
    // The slot itself is usable again and holds the new save.
    EXPECT_EQ(SlotState::kSaved, readSlot(saved, 1));
    expectSameRecord(progress(), saved);
    setSaveSlot(0);
}

INSTANTIATE_TEST_SUITE_P(SaveSlots, DamagedSlotFile, testing::ValuesIn(kDamagedSlots), NameByWhat());

TEST(SaveSlots, AnEarlierDamagedFileIsKeptToo) {
    ScratchFolder folder;
    // The first name for a kept file is already taken, so the next save has to choose another,
    // ending in 2, instead of replacing it.
    folder.write("Save_1.sav.damaged", "first");
    folder.write("Save_1.sav", "second");
    progress() = fullRecord();
    EXPECT_TRUE(saveGame());
    EXPECT_EQ("first", folder.read("Save_1.sav.damaged"));
    EXPECT_EQ("second", folder.read("Save_1.sav.damaged2"));
    Progress saved;
    EXPECT_EQ(SlotState::kSaved, readSlot(saved, 0));
}

TEST(SaveSlots, AFailedSaveSaysWhyAndKeepsTheSlot) {
    ScratchFolder folder;
    progress() = fullRecord();
    ASSERT_TRUE(saveGame());
    const std::string before = folder.read("Save_1.sav");
    // Something the writer did not make holds the temporary file's name.
    fs::create_directory(folder.file("Save_1.sav.tmp"));
    // Makes the record differ from the file, so a save that went through after all would change
    // its bytes.
    progress().deaths = 9;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(saveGame());
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, log.find("Error: Unable to save file! Couldn't create " + folder.file("Save_1.sav.tmp")))
        << log;
    // Besides the detailed line in the log, a plain sentence without the path is kept for
    // saveFailureText().
    EXPECT_STREQ("The game was not saved: its file could not be written.", saveFailureText());
    EXPECT_EQ(before, folder.read("Save_1.sav"));
}
