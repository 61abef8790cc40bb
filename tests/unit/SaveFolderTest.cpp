#include "SaveTestSupport.h"
#include "flow/SaveFolder.h"
#include "flow/SaveSlots.h"
#include "flow/Settings.h"
#include <cstdlib>
#include <unistd.h>

using namespace savetest;

namespace {
constexpr uid_t kNobody = 65534;

// Runs the test body as an ordinary user: as root every folder is writable.
class OrdinaryUser {
public:
    OrdinaryUser() : wasRoot(geteuid() == 0) {
        if (wasRoot) switched = seteuid(kNobody) == 0;
    }
    ~OrdinaryUser() {
        if (switched) {
            EXPECT_EQ(0, seteuid(0));
        }
    }
    bool ready() const { return !wasRoot || switched; }

private:
    bool wasRoot;
    bool switched = false;
};

std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// Points the player's data folder ($XDG_DATA_HOME) at a scratch folder for one test.
class PlayerDataHome {
public:
    PlayerDataHome() {
        const char* old = getenv("XDG_DATA_HOME");
        hadOld = old != nullptr;
        if (hadOld) oldValue = old;
        setenv("XDG_DATA_HOME", home.path.c_str(), 1);
    }
    ~PlayerDataHome() {
        if (hadOld)
            setenv("XDG_DATA_HOME", oldValue.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }
    std::string saveFolder() const { return home.path + "/Tarnwick/Orvath/"; }

    ScratchFolder home;

private:
    bool hadOld = false;
    std::string oldValue;
};
}  // namespace

TEST(SaveFolder, WritableGameFolderHoldsTheSaves) {
    ScratchFolder folder;
    EXPECT_EQ(basePath(), saveFolder());
    EXPECT_EQ(std::vector<std::string>{basePath()}, saveFolders());
}

TEST(SaveFolder, ReadOnlyGameFolderSavesInThePlayersFolder) {
    ScratchFolder game;
    PlayerDataHome player;
    game.write("shipped.sav", "x");
    if (geteuid() == 0) {
        ASSERT_EQ(0, chown(player.home.path.c_str(), kNobody, kNobody));
    }
    fs::permissions(game.path, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    setBasePath(game.path);
    std::string expected = player.saveFolder();
    {
        OrdinaryUser user;
        if (!user.ready()) GTEST_SKIP() << "cannot drop root rights here";
        testing::internal::CaptureStdout();
        EXPECT_EQ(expected, saveFolder());
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(std::string::npos, out.find("read-only")) << out;
        EXPECT_EQ(expected + "Save_2.sav", saveSlotPath(1));

        setSaveSlot(0);
        progress().setCurrentMap("town");
        saveGame();
        loadSettings();
        EXPECT_TRUE(fs::exists(expected + "Save_1.sav"));
        EXPECT_TRUE(fs::exists(expected + "settings.dat"));
        EXPECT_FALSE(fs::exists(game.file("Save_1.sav")));
        progress().reset();
        ASSERT_TRUE(reloadCurrentSlot());
        EXPECT_TRUE(progress().visited(nameHash("town")));

        std::ofstream(expected + "mine.sav") << "x";
        EXPECT_EQ((std::vector<std::string>{game.path + "/", expected}), saveFolders());
        std::vector<std::string> files = extraSaveFiles();
        EXPECT_EQ((std::vector<std::string>{game.file("shipped.sav"), expected + "mine.sav"}), files);
    }
}

// Root may write anywhere, so an installed copy is known by the file the install puts
// beside the program, not by its folder's permissions.
TEST(SaveFolder, InstalledCopySavesInThePlayersFolderEvenWhenItsFolderIsWritable) {
    ScratchFolder game;
    PlayerDataHome player;
    game.write("installed", "");
    setBasePath(game.path);
    testing::internal::CaptureStdout();
    EXPECT_EQ(player.saveFolder(), saveFolder());
    EXPECT_EQ(std::string::npos, testing::internal::GetCapturedStdout().find("read-only"));

    setSaveSlot(0);
    progress().setCurrentMap("town");
    saveGame();
    loadSettings();
    EXPECT_TRUE(fs::exists(player.saveFolder() + "Save_1.sav"));
    EXPECT_TRUE(fs::exists(player.saveFolder() + "settings.dat"));
    EXPECT_EQ((std::vector<std::string>{"installed"}), filesIn(game.path));
}
