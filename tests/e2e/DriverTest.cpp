/*
 * Runs the built game as a separate process with command line options and judges it from outside:
 * by its exit status, its output, the report it writes, its recorded keys and its screenshots. A
 * test writes its replay or walk script to a temporary file, starts the game on it and then reads
 * back what the run left behind. Runs that play are given a save folder of their own, so that
 * progress from one does not leak into another. Pictures are judged by shares of coloured pixels
 * rather than compared with a stored image.
 */
#include "support/GameRun.h"
#include "support/OrvathProcess.h"
#include "support/TempFiles.h"
#include <SDL_image.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace {
uint32_t bigEndian(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    // The cast keeps a byte of 0x80 or more from being sign-extended over the bits already
    // gathered. The bytes 00 00 02 58 give 0x258, which is 600. The caller must make sure that
    // four bytes follow the offset.
    for (size_t i = 0; i < 4; ++i) v = v << 8 | uint8_t(bytes[at + i]);
    return v;
}
}  // namespace

TEST(Driver, UnknownOptionsAndBadValuesPrintTheUsageAndExitWithTwo) {
    // Both scripts open with a valid line, so the refusal has to come from reading on to the
    // second one.
    writeTextFile(tempPath("bad.replay"), "10 up\n3 jump\n");
    writeTextFile(tempPath("bad.walk"), "wait 10\nfly home\n");
    const std::string cases[] = {
        "--bogus",           "--difficulty 5",       "--slot 0",           "--frames none",
        "--shot 12",         "--map ../maps/home",   "--map nosuchmap",    "--replay /nonexistent/r.txt",
        "--replay " + tempPath("bad.replay"),        "--save-dir /nonexistent/folder",
        "--walk " + tempPath("bad.walk"),            "--walk /nonexistent/w.txt",
        "--walk " + tempPath("bad.walk") + " --replay " + tempPath("bad.replay"),
    };
    for (const std::string& args : cases) {
        // The shell folds standard error into the captured text and appends the exit status as a
        // last line, so both can be searched for in one string.
        std::string out = runCommand(std::string(ORVATH_BIN_DIR) + "/orvath " + args + " 2>&1; echo \"status $?\"");
        EXPECT_NE(out.find("status 2"), std::string::npos) << args << "\n" << out;
        EXPECT_NE(out.find("orvath: "), std::string::npos) << args << "\n" << out;
    }
    std::string out = runCommand(std::string(ORVATH_BIN_DIR) + "/orvath --bogus 2>&1");
    EXPECT_NE(out.find("usage: orvath [--map NAME]"), std::string::npos) << out;
}

TEST(Driver, AReplayRunTwiceGivesTheSameReportByteForByte) {
    std::string replay = tempPath("walk.replay");
    // The three lines add up to 30 + 30 + 20 = 80 frames; the line starting with # adds none. Key
    // names are written in mixed case on purpose of the match: Right and right are the same key.
    ASSERT_TRUE(writeTextFile(replay, "# right, then right and strike\n30 Right\n30 right SPACE\n20 -\n"));
    std::string reports[2];
    for (int run = 0; run < 2; ++run) {
        std::string report = tempPath("walk" + std::to_string(run) + ".report");
        std::string log;
        // The second run gets a fresh save folder; with a shared one it could start from what the
        // first had saved, and the reports could differ.
        ASSERT_EQ(runGame({"--map", "home", "--replay", replay, "--fast", "--report", report, "--save-dir",
                           saveDir("walk" + std::to_string(run))},
                          &log),
                  0)
            << log;
        reports[run] = readFile(report);
    }
    EXPECT_EQ(reports[0], reports[1]);
    // A step of 1/60 s is 16.67 ms and counts as 16, so 80 frames make 1280 ms, not 1333.
    EXPECT_NE(reports[0].find("frames 80\n"), std::string::npos) << reports[0];
    // Play time adds each 1/60 s step in whole milliseconds.
    EXPECT_NE(reports[0].find("playtime 1280\n"), std::string::npos) << reports[0];
    // Searching backwards from position 0 can only match at the very start, so this checks how the
    // report begins.
    EXPECT_EQ(reports[0].rfind("scene OrvathGameScene\nmap home\nplayer ", 0), 0u) << reports[0];
}

TEST(Driver, RecordingWritesTheKeysThatWereHeld) {
    std::string replay = tempPath("keys.replay");
    ASSERT_TRUE(writeTextFile(replay, "12 -\n20 Left\n5 Left LeftShift\n"));
    std::string record = tempPath("keys.record");
    ASSERT_EQ(runGame({"--replay", replay, "--record", record, "--fast", "--save-dir", saveDir("keys")}), 0);
    std::string text = readFile(record);
    // The leading newline makes the first entry start a line of its own, so the record must have
    // some text ahead of the keys.
    EXPECT_NE(text.find("\n12 -\n20 Left\n5 Left LeftShift\n"), std::string::npos) << text;
}

TEST(Driver, FramesEndTheRunAndAShotIsAPngOfTheWindow) {
    std::string shot = tempPath("shot.png"), report = tempPath("shot.report");
    // A picture left by an earlier run would otherwise pass for this one's.
    std::remove(shot.c_str());
    std::string log;
    ASSERT_EQ(runGame({"--frames", "6", "--shot", "4:" + shot, "--fast", "--report", report, "--save-dir",
                       saveDir("shot")},
                      &log),
              0)
        << log;
    std::string png = readFile(shot);
    // A PNG has an 8-byte signature, then the header chunk's length and type, then width at byte
    // 16 and height at byte 20. The height ends at byte 24, so this check must stop the test
    // before the reads below.
    ASSERT_GT(png.size(), 24u) << log;
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(bigEndian(png, 16), 600u);
    EXPECT_EQ(bigEndian(png, 20), 360u);
    EXPECT_NE(readFile(report).find("frames 6\n"), std::string::npos);
}

namespace {
struct PictureShares {
    float grass = 0.0f, dark = 0.0f, brightMiddle = 0.0f;
};

// Gives shares from 0 to 1. A picture that cannot be loaded gives zeros, which fail the tests'
// lower bounds but would pass an upper bound on its own.
PictureShares sharesOf(const std::string& file) {
    PictureShares shares;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return shares;
    // This format puts red, green, blue and alpha in that byte order in memory on any machine,
    // which the indexing below relies on.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!picture) return shares;
    size_t grass = 0, dark = 0, bright = 0, count = size_t(picture->w) * size_t(picture->h), middle = 0;
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x) {
            // Rows are stepped by pitch, since a surface may pad them beyond four bytes a pixel.
            const uint8_t* p = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch + x * 4;
            // Green must lead both other channels by more than 20: (60, 100, 50) counts, (85, 100,
            // 50) does not.
            grass += p[1] > p[0] + 20 && p[1] > p[2] + 20;
            dark += p[0] + p[1] + p[2] < 30;
            // The band reaches a tenth of the height either way: at 360 rows, rows 145 to 215.
            if (std::abs(y - picture->h / 2) < picture->h / 10) {
                ++middle;
                bright += p[0] + p[1] + p[2] > 600;
            }
        }
    SDL_FreeSurface(picture);
    shares.grass = float(grass) / float(count);
    shares.dark = float(dark) / float(count);
    // A picture under ten rows high has no middle band, and the floor of 1 avoids dividing by
    // zero.
    shares.brightMiddle = float(bright) / float(std::max<size_t>(middle, 1));
    return shares;
}
}  // namespace

// A first visit shows the map's name alone on black for four seconds, then the map fades in.
TEST(Driver, ANewGameOnAMapShowsItsTitleThenTheMap) {
    std::string title = tempPath("title.png"), shot = tempPath("home.png"), report = tempPath("home.report");
    std::string log;
    // At 60 frames a second the title's four seconds last 240 frames: frame 40 falls within them,
    // and frame 300 leaves a second for the fade.
    ASSERT_EQ(runGame({"--map", "home", "--frames", "300", "--shot", "40:" + title, "--shot", "300:" + shot,
                       "--report", report, "--save-dir", saveDir("home")},
                      &log),
              0)
        << log;
    EXPECT_NE(readFile(report).find("map home\n"), std::string::npos) << readFile(report);
    PictureShares during = sharesOf(title), after = sharesOf(shot);
    EXPECT_GT(during.dark, 0.95f);
    EXPECT_GT(during.brightMiddle, 0.002f) << "the title's letters";
    // The grass of the home map fills most of the view; nothing is left black.
    EXPECT_GT(after.grass, 0.5f);
    EXPECT_LT(after.dark, 0.05f);
}

TEST(Driver, AWalkStartsTheStoryAndEndsWithTheFirstStepThatFails) {
    struct Case {
        const char* walk;
        const char* frames;  // --frames, or empty
        int status;
        const char* says;    // on standard error; empty for nothing
    };
    const Case cases[] = {
        {"wait 5\nuntil map home 600\nwait 3\n", "", 0, ""},
        {"until map home 600\n# flag 200 is never set\nuntil flag 200 30\nwait 5\n", "", 1,
         "line 3: until flag 200 30: not done after 30 frames"},
        {"until map home 600\ngoto nowhere\n", "", 1, "line 2: goto nowhere: there is no nowhere on home"},
        {"wait 200\n", "20", 1, "stopped after 20 frames at line 1: wait 200"},
    };
    int run = 0;
    for (const Case& c : cases) {
        std::string walk = tempPath("story" + std::to_string(run) + ".walk");
        std::string report = tempPath("story" + std::to_string(run) + ".report");
        ASSERT_TRUE(writeTextFile(walk, c.walk));
        // The number goes up only in the last use, after the walk and report names were built, so
        // one case's files share it.
        std::vector<std::string> args = {"--walk", walk, "--fast", "--report", report, "--save-dir",
                                         saveDir("story" + std::to_string(run++))};
        if (*c.frames) args.insert(args.end(), {"--frames", c.frames});
        std::string log;
        EXPECT_EQ(runGame(args, &log), c.status) << c.walk << log;
        if (*c.says) {
            EXPECT_NE(log.find(c.says), std::string::npos) << c.walk << log;
        } else {
            EXPECT_NE(readFile(report).find("map home\n"), std::string::npos) << readFile(report);
        }
    }
}

TEST(Driver, ARelativeSaveDirIsTakenFromTheFolderTheProgramWasStartedIn) {
    const std::string start = saveDir("relative-start");
    ASSERT_EQ(0, mkdir((start + "/saves").c_str(), 0755));
    // The program is started from a folder other than its own, so the saves turn up below only if
    // the relative path is resolved against the starting folder.
    const std::string out = runCommand("cd " + start + " && " + ORVATH_BIN_DIR +
                                       "/orvath --map home --frames 30 --fast --save-dir saves 2>&1; echo \"status $?\"");
    EXPECT_NE(out.find("status 0"), std::string::npos) << out;
    EXPECT_FALSE(readFile(start + "/saves/Save_1.sav").empty()) << out;
    EXPECT_FALSE(readFile(start + "/saves/settings.dat").empty()) << out;
}

// A sword that was taken and a chook struck down are out of play: the report leaves them
// out, and keeps what is still there.
TEST(Driver, TheReportListsOnlyTheEntitiesInPlay) {
    const std::string steps = tempPath("in-play.walk"), report = tempPath("in-play.report");
    ASSERT_TRUE(writeTextFile(steps, "talk\ngoto sword\ntalk\nstrike chook4 4000\nwait 300\n"));
    std::string log;
    ASSERT_EQ(runGame({"--map", "home", "--walk", steps, "--fast", "--save-dir", saveDir("in-play"), "--report", report},
                      &log),
              0)
        << log;
    const std::string text = readFile(report);
    // The weapon line proves that the sword was taken, so its absence from the entities means
    // something.
    EXPECT_NE(text.find("\nweapon PickupSword\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("\nentity PickupSword "), std::string::npos) << text;
    EXPECT_EQ(text.find("\nentity ActorChook chook4 "), std::string::npos) << text;
    // A chook still listed shows that the missing one was left out by itself, not along with the
    // whole list.
    EXPECT_NE(text.find("\nentity ActorChook chook1 "), std::string::npos) << text;
}
