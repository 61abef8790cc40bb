/*
 * Runs the `iqminfo` tool as a separate process on models written by the fixtures, and compares
 * its printed text and exit status. The good runs check the listing and the bounds of a posed
 * mesh, the bad ones the message and a non-zero status.
 */
#include "render/IqmData.h"
#include "support/IqmFixtures.h"
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

struct ToolRun {
    std::string output;
    // Stays -1 when the pipe can't be opened or the tool doesn't exit normally, so a crash is
    // never taken for success.
    int status = -1;
};

// The pipe carries standard output only. The arguments go through the shell as they are, so paths
// must not contain spaces.
ToolRun iqminfo(const std::string& arguments) {
    ToolRun run;
    std::string command = std::string(ORVATH_BIN_DIR) + "/iqminfo " + arguments;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Positions worked out as in the skinning tests (engine axes, a = 128/255, b = 127/255).
TEST(IqmInfo, PrintsTheModelAndItsPose) {
    std::string model = fixtures::writeModel("info_model.iqm", fixtures::twoJointModel());
    std::string animations = fixtures::writeModel("info_anims.iqm", fixtures::twoJointAnimations());
    struct Case {
        std::string arguments, output;
    };
    // Poses run at 30 frames per second: 0.01667 s is frame 0.5, and 0.05 s is frame 1.5, which a
    // two-frame animation holds at frame 1. In the first case the highest y is 3a + 2.5b = 2.7510.
    // The second also finds `Wave` under the name `wave`.
    const Case cases[] = {
        // Half way through all frames: vertex 2 at (1, 3a + 2.5b, 0.5b).
        {model + " --time 0.0166666667",
         "vertices 4\ntriangles 2\njoints 2\nframes 2\n"
         "anim Swing 0 2\n"
         "joint 0 Root -1\njoint 1 Arm 0\n"
         "bbox 0.0000 0.0000 -1.0000 1.0000 2.7510 0.5000\n"
         "centroid 0.5000 1.3127 -0.0627\n"},
        // Past the end of a one-shot animation from the second file: vertex 2 at (1, 3a + b, 0).
        {model + " --anims " + animations + " --anim wave --time 0.05",
         "vertices 4\ntriangles 2\njoints 2\nframes 2\n"
         "anim Wave 0 2\n"
         "joint 0 Root -1\njoint 1 Arm 0\n"
         "bbox 0.0000 0.0000 -1.0000 1.0000 2.0039 0.0000\n"
         "centroid 0.7500 1.0010 -0.2500\n"},
    };
    for (const Case& c : cases) {
        ToolRun run = iqminfo(c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments;
        EXPECT_EQ(run.output, c.output) << c.arguments;
    }
}

TEST(IqmInfo, FailsWithTheLoaderMessage) {
    std::vector<uint8_t> file = fixtures::encode(fixtures::twoJointModel());
    // At 12 bytes per triangle this count needs 0x300000000 bytes, which would wrap to 0 in 32-bit
    // arithmetic.
    fixtures::setWord(file, offsetof(IqmHeader, numTriangles), 0x40000000);
    std::string damaged = fixtures::writeFile("info_damaged.iqm", file);
    ToolRun run = iqminfo(damaged);
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.output, "Could load IQM mesh for " + damaged + "\n");

    std::string model = fixtures::writeModel("info_plain.iqm", fixtures::twoJointModel());
    // The model itself is valid, so the unknown animation name alone causes the failure.
    run = iqminfo(model + " --anim Jump");
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.output, "Couldn't find animation Jump\n");
}

}  // namespace
