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
}  // namespace

TEST(SaveFolder, WritableGameFolderHoldsTheSaves) {
    ScratchFolder folder;
    EXPECT_EQ(basePath(), saveFolder());
    EXPECT_EQ(std::vector<std::string>{basePath()}, saveFolders());
}

TEST(SaveFolder, ReadOnlyGameFolderSavesInThePlayersFolder) {
    ScratchFolder game, home;
    game.write("shipped.sav", "x");
    const char* oldHome = getenv("XDG_DATA_HOME");
    std::string restoreHome = oldHome ? oldHome : "";
    setenv("XDG_DATA_HOME", home.path.c_str(), 1);
    if (geteuid() == 0) {
        ASSERT_EQ(0, chown(home.path.c_str(), kNobody, kNobody));
    }
    fs::permissions(game.path, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    setBasePath(game.path);
    std::string expected = home.path + "/Tarnwick/Orvath/";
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
    if (oldHome)
        setenv("XDG_DATA_HOME", restoreHome.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}
