// A game saved at a fire and continued comes back with the map as it was when the fire
// was lit, not as it was when the player arrived.
#include "support/GameRun.h"
#include "support/TempFiles.h"
#include <gtest/gtest.h>

TEST(SaveFireRun, ContinuingKeepsWhatWasDoneOnTheMapBeforeTheFireWasLit) {
    // The long meadow: read the mountain road's sign (its flag keeps it read), then light the fire.
    const std::string take = tempPath("fire-take.walk");
    ASSERT_TRUE(writeTextFile(take, "goto roadsign\npress Space\ntalk\ngoto fire\npress Space\nwait 60\n"));
    const std::string folder = saveDir("fire-continue");
    const std::string lit = tempPath("fire-lit.report");
    std::string log;
    ASSERT_EQ(0, runGame({"--map", "north2", "--walk", take, "--fast", "--save-dir", folder, "--report", lit}, &log))
        << log;
    const std::string flagsWhenLit = reportValue(readFile(lit), "mapflags");
    ASSERT_NE(std::string::npos, flagsWhenLit.find(' ')) << "the sign's flag and the fire's: " << flagsWhenLit;

    const std::string resume = tempPath("fire-resume.walk");
    ASSERT_TRUE(writeTextFile(resume, "wait 300\npress Space\nwait 300\n"));
    const std::string continued = tempPath("fire-continued.report");
    ASSERT_EQ(0, runGame({"--continue", "--walk", resume, "--fast", "--save-dir", folder, "--report", continued}, &log))
        << log;
    const std::string report = readFile(continued);
    EXPECT_EQ("north2", reportValue(report, "map")) << report;
    EXPECT_EQ(flagsWhenLit, reportValue(report, "mapflags")) << report;
}
