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

// Sets (or, given null, unsets) an environment variable for one test.
class EnvVar {
public:
    EnvVar(const char* variable, const char* value) : name(variable) {
        const char* old = getenv(name);
        hadOld = old != nullptr;
        if (hadOld) oldValue = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        if (hadOld)
            setenv(name, oldValue.c_str(), 1);
        else
            unsetenv(name);
    }

private:
    const char* name;
    bool hadOld = false;
    std::string oldValue;
};

// Points the player's data folder ($XDG_DATA_HOME) at a scratch folder for one test.
class PlayerDataHome {
public:
    std::string saveFolder() const { return home.path + "/Tarnwick/Orvath/"; }

    ScratchFolder home;

private:
    EnvVar variable{"XDG_DATA_HOME", home.path.c_str()};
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

struct HomeCase {
    const char* what;
    const char* dataHome;
    const char* home;  // "@" stands for the scratch folder of the test
    const char* expected;  // below the scratch folder; null when there is none
    const char* problem;
};

// An installed copy never falls back on its own folder: without a home of the player's
// there is nowhere to save, and the game is told why. XDG's rule: a relative
// XDG_DATA_HOME is ignored.
TEST(SaveFolder, InstalledCopyWithoutTheHomeFolderHasNowhereToSave) {
    const HomeCase cases[] = {
        {"nothing set", nullptr, nullptr, nullptr, "neither XDG_DATA_HOME nor HOME is set"},
        {"relative data home", "data", nullptr, nullptr, "neither XDG_DATA_HOME nor HOME is set"},
        {"home is a file", nullptr, "@/file", nullptr, "cannot make "},
        {"relative data home, home set", "data", "@/player", "/player/.local/share/Tarnwick/Orvath/", nullptr},
    };
    for (const HomeCase& c : cases) {
        ScratchFolder game;
        game.write("installed", "");
        ScratchFolder player;
        player.write("file", "");
        std::string home = c.home ? std::string(c.home).replace(0, 1, player.path) : "";
        EnvVar dataHome("XDG_DATA_HOME", c.dataHome);
        EnvVar homeVariable("HOME", c.home ? home.c_str() : nullptr);
        setBasePath(game.path);
        std::string problem;
        std::string folder = saveFolder(&problem);
        if (c.expected) {
            EXPECT_EQ(folder, player.path + c.expected) << c.what;
            EXPECT_TRUE(fs::is_directory(folder)) << c.what;
        } else {
            EXPECT_EQ(folder, "") << c.what;
            EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << c.what << ": " << problem;
            EXPECT_EQ((std::vector<std::string>{game.path + "/"}), saveFolders()) << c.what;
        }
        EXPECT_EQ((std::vector<std::string>{"installed"}), filesIn(game.path)) << c.what;
    }
}
