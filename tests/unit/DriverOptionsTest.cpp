/*
 * Checks how command line arguments become DriverOptions: the defaults, each option read into its
 * field, the refusals with their messages, and the save folder made absolute. Every test goes
 * through parse(), which adds the program name that a real argument list starts with.
 */
#include "flow/DriverOptions.h"
#include <filesystem>
#include <gtest/gtest.h>

namespace {
// The list is taken by value, so the inserted name does not reach the caller's own list.
bool parse(std::vector<const char*> args, DriverOptions& options, std::string& error) {
    args.insert(args.begin(), "orvath");
    return options.parse(int(args.size()), args.data(), error);
}
}  // namespace

TEST(DriverOptions, NoOptionsLeaveTheProgramAsAPlayerStartsIt) {
    DriverOptions options;
    std::string error;
    ASSERT_TRUE(parse({}, options, error));
    EXPECT_FALSE(options.any());
    EXPECT_EQ(options.difficulty, 1);
    EXPECT_EQ(options.slot, 1);
}

TEST(DriverOptions, EveryOptionIsRead) {
    DriverOptions options;
    std::string error;
    ASSERT_TRUE(parse({"--map", "home", "--difficulty", "2", "--slot", "3", "--save-dir", "/tmp/s", "--replay",
                       "r.txt", "--record", "rec.txt", "--fast", "--frames", "120", "--shot", "30:a.png", "--shot",
                       "60:dir/b:c.png", "--report", "out.txt"},
                      options, error))
        << error;
    EXPECT_TRUE(options.any());
    EXPECT_EQ(options.map, "home");
    EXPECT_EQ(options.difficulty, 2);
    EXPECT_EQ(options.slot, 3);
    EXPECT_EQ(options.saveDir, "/tmp/s");
    EXPECT_EQ(options.replay, "r.txt");
    EXPECT_EQ(options.record, "rec.txt");
    EXPECT_TRUE(options.fast);
    EXPECT_EQ(options.frames, 120u);
    ASSERT_EQ(options.shots.size(), 2u);
    EXPECT_EQ(options.shots[0].frame, 30u);
    // Only the first colon separates the frame from the file, so "60:dir/b:c.png" gives frame 60
    // and a file name that keeps its colon.
    EXPECT_EQ(options.shots[1].file, "dir/b:c.png");
    EXPECT_EQ(options.report, "out.txt");
}

TEST(DriverOptions, UnknownOptionsAndBadValuesAreRefused) {
    // Covers a word without dashes, options whose value is missing or empty, numbers just outside
    // their range such as slots 0 and 4, trailing letters as in "12x", and shots lacking a frame
    // or a file.
    const std::vector<std::vector<const char*>> cases = {
        {"--bogus"},          {"map"},          {"--map"},          {"--map", ""},
        {"--map", "../etc"},  {"--map", "a/b"}, {"--difficulty", "3"}, {"--difficulty", "-1"},
        {"--slot", "0"},      {"--slot", "4"},  {"--frames", "0"},  {"--frames", "12x"},
        {"--frames", "-5"},   {"--shot", "5"},  {"--shot", "x:a.png"}, {"--shot", "7:"},
        {"--report"},
    };
    for (const auto& args : cases) {
        DriverOptions options;
        std::string error;
        EXPECT_FALSE(parse(args, options, error)) << args[0] << (args.size() > 1 ? args[1] : "");
        EXPECT_FALSE(error.empty());
    }
}

// A refused map name says why: the length a map's name may have, or the characters.
TEST(DriverOptions, ABadMapNameSaysWhatAMapNameMayBe) {
    const struct {
        const char* name;
        const char* says;
    } cases[] = {
        {"abcdefghijklmnop", "a map name has at most 15 characters, this one 16"},
        {"../etc", "letters, digits, '_' and '-' only"},
    };
    for (const auto& c : cases) {
        DriverOptions options;
        std::string error;
        EXPECT_FALSE(parse({"--map", c.name}, options, error));
        // Found at position 0, so the message has to begin with the option and the refused name,
        // and the reason follows.
        EXPECT_EQ(0u, error.find(std::string("bad value for --map: ") + c.name + ": ")) << error;
        EXPECT_NE(std::string::npos, error.find(c.says)) << error;
    }
    // Fifteen characters, the longest name allowed, one fewer than the name refused above.
    DriverOptions longest;
    std::string error;
    EXPECT_TRUE(parse({"--map", "abcdefghijklmno"}, longest, error)) << error;
}

TEST(DriverOptions, ARelativeSaveFolderIsTakenFromTheFolderTheProgramStartedIn) {
    DriverOptions options;
    std::string error;
    ASSERT_TRUE(parse({"--save-dir", "saves/one"}, options, error)) << error;
    // An absolute folder such as "/tmp/s" is kept as given. A relative one is fixed while parsing,
    // so a later change of the working folder cannot move the saves.
    EXPECT_EQ((std::filesystem::current_path() / "saves/one").string(), options.saveDir);
}
