// A critical error in a driven run is logged and the run goes on to its end: nobody is
// there to close the error box.
#include "support/GameCopy.h"
#include "support/OrvathProcess.h"
#include "support/TempFiles.h"
#include <gtest/gtest.h>
#include <string>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
struct BrokenPost {
    const char* name;
    const char* file;     // replaced in the copy of the game
    const char* text;     // null: the file is left out
    const char* logged;   // the critical line
};

const BrokenPost kBroken[] = {
    {"missing", "post.xml", nullptr, "CRITICAL!: Post-processing shaders weren't loaded.\n"},
    {"garbage", "post.xml", "<post><mode name=", "CRITICAL!: Post-processing shaders weren't loaded.\n"},
    {"unknown_program", "post.xml", "<post><mode name=\"Standard\" program=\"shaders/nosuch.dsh\"/></post>",
     "CRITICAL!: Post-processing shader did not load.\n"},
    {"shader_fails", "shaders/post.dsh", "<pass><vert>void main() { x }</vert><frag>nonsense</frag></pass>",
     "CRITICAL!: Post-processing shader did not load.\n"},
};

// The ways a run ends by itself.
std::vector<std::string> drivenRun(int way, const std::string& dir) {
    switch (way) {
        case 0: return {"--frames", "20"};
        case 1: writeTextFile(dir + "/r.replay", "20 -\n"); return {"--replay", dir + "/r.replay"};
        default: writeTextFile(dir + "/w.walk", "wait 20\n"); return {"--walk", dir + "/w.walk"};
    }
}
}  // namespace

TEST(CriticalErrorRun, ABrokenPostProcessingIsLoggedAndTheDrivenRunEnds) {
    for (const BrokenPost& c : kBroken) {
        GameCopy copy(std::string("post_") + c.name);
        if (c.text) ASSERT_TRUE(copy.write(c.file, c.text)) << c.name;
        else ASSERT_TRUE(copy.remove(c.file)) << c.name;
        for (int way = 0; way < 3; ++way) {
            const std::string dir = copy.folder() + "/run" + std::to_string(way);
            mkdir(dir.c_str(), 0755);
            std::vector<std::string> args = drivenRun(way, dir);
            for (const char* a : {"--fast", "--save-dir"}) args.push_back(a);
            args.push_back(dir);
            OrvathProcess game;
            game.program = copy.program();
            ASSERT_TRUE(game.start(args));
            const int status = game.wait(90);
            const std::string log = game.log();
            ASSERT_NE(status, -1) << c.name << " " << args[0] << ": still running, held by a box\n" << log;
            EXPECT_NE(log.find(c.logged), std::string::npos) << c.name << " " << args[0] << "\n" << log;
        }
    }
}

// Started as a player starts it, the game still puts the error in front of them.
TEST(CriticalErrorRun, APlayersRunShowsTheErrorBoxOverTheGameWindow) {
    GameCopy copy("post_player");
    ASSERT_TRUE(copy.remove("post.xml"));
    OrvathProcess game;
    game.program = copy.program();
    ASSERT_TRUE(game.start({}));
    const std::string window = game.waitForWindow(30);
    ASSERT_FALSE(window.empty()) << game.log();
    char parent[32];
    snprintf(parent, sizeof parent, "0x%lx", std::stoul(window));
    // The box is a dialog titled "Critical Error!" that belongs to the game window.
    const std::string findBox =
        "for w in $(xwininfo -root -tree | grep '\"Critical Error!\"' | awk '{print $1}'); do "
        "xprop -id $w WM_TRANSIENT_FOR | grep -q '# " + std::string(parent) + "$' && echo found; done";
    bool shown = false;
    for (int i = 0; i < 100 && !shown; ++i) {
        shown = runCommand(findBox).find("found") != std::string::npos;
        if (!shown) usleep(100000);
    }
    EXPECT_TRUE(shown) << game.log();
    EXPECT_NE(game.log().find("CRITICAL!: Post-processing shaders weren't loaded.\n"), std::string::npos) << game.log();
}
