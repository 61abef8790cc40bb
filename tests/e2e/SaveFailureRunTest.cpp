// A save that cannot be written, on a real full disk and a real read-only folder: lighting
// a fire says so instead of its usual words, the log says why, and the slot keeps the save
// it had. The save folder is a small tmpfs of the run's own, in a mount namespace.
#include "support/GameRun.h"
#include "support/OrvathProcess.h"
#include "support/ParamName.h"
#include "support/TempFiles.h"
#include <filesystem>
#include <gtest/gtest.h>

namespace {
namespace fs = std::filesystem;

struct DiskCase {
    const char* what;
    const char* spoil;  // shell commands run on the filled-in folder $D before the game starts
    const char* told;   // the HUD's message at the end of the run
    const char* logged;
};

const DiskCase kDisks[] = {
    {"full", "dd if=/dev/zero of=\"$D/filler\" bs=4k 2>/dev/null || true",
     "The game was not saved: the disk is full.", "No space left on device"},
    {"readonly", "mount -o remount,ro \"$D\"", "The game was not saved: the save folder is read-only.",
     "Read-only file system"},
};

std::string quoted(const std::string& text) { return "'" + text + "'"; }

// Whether this machine lets a test mount a tmpfs of its own.
bool canMountTmpfs() {
    const std::string probe = saveDir("tmpfs-probe");
    return runCommand("unshare -rm sh -c " + quoted("mount -t tmpfs none " + probe) + " >/dev/null 2>&1 && echo yes") ==
           "yes\n";
}

class SaveFailureRun : public testing::TestWithParam<DiskCase> {};

TEST_P(SaveFailureRun, AFireSaysTheGameWasNotSavedAndTheSlotKeepsItsSave) {
    if (!canMountTmpfs()) GTEST_SKIP() << "this machine lets no test mount a tmpfs (unshare -rm)";
    const DiskCase& disk = GetParam();
    const std::string name = std::string("nosave-") + disk.what;
    // The save that must survive: a game on the home map, written as usual.
    const std::string before = saveDir(name + "-before");
    std::string log;
    ASSERT_EQ(0, runGame({"--map", "home", "--frames", "30", "--fast", "--save-dir", before}, &log)) << log;
    const std::string saved = readFile(before + "/Save_1.sav");
    ASSERT_FALSE(saved.empty()) << log;

    const std::string walk = tempPath(name + ".walk");
    ASSERT_TRUE(writeTextFile(walk, "talk\ngoto fire\npress Space\nwait 30\n"));
    const std::string mount = saveDir(name + "-disk"), after = saveDir(name + "-after");
    const std::string report = tempPath(name + ".report"), gameLog = tempPath(name + ".log");
    const std::string game = std::string(ORVATH_BIN_DIR) + "/orvath --map home --walk " + walk +
                             " --fast --save-dir \"$D\" --report " + report + " > " + gameLog + " 2>&1";
    const std::string script = "D=" + mount + "; mount -t tmpfs -o size=128k orvath-saves \"$D\"; cp " + before +
                               "/* \"$D\"/; " + disk.spoil + "; s=0; " + game + " || s=$?; rm -f \"$D/filler\"; cp -a \"$D\"/. " +
                               after + "/; echo status $s";
    const std::string out = runCommand("unshare -rm sh -ec " + quoted(script) + " 2>&1");
    const std::string text = readFile(gameLog);
    ASSERT_NE(std::string::npos, out.find("status 0")) << out << text;

    EXPECT_EQ(disk.told, reportValue(readFile(report), "message")) << readFile(report);
    EXPECT_NE(std::string::npos, text.find("Error: Unable to save file! "));
    EXPECT_NE(std::string::npos, text.find(disk.logged)) << text;
    EXPECT_EQ(saved, readFile(after + "/Save_1.sav")) << "the previous save is kept as it was";
    EXPECT_FALSE(fs::exists(after + "/Save_1.sav.tmp"));
}

INSTANTIATE_TEST_SUITE_P(SaveFailureRun, SaveFailureRun, testing::ValuesIn(kDisks), NameByWhat());
}  // namespace
