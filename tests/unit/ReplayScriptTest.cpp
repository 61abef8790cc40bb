/*
 * Checks the text form of recorded input and the plain-text report of game state. A replay is a
 * list of steps, each a frame count with the keys held, and it can be parsed from text, built
 * frame by frame or written back out. The report gathers facts and entities in whatever order they
 * arrive and prints them in a fixed one.
 */
#include "flow/ReplayScript.h"
#include "flow/StateReport.h"
#include <SDL.h>
#include <gtest/gtest.h>

TEST(ReplayScript, ReadsStepsWithKeysByNameInAnyCase) {
    ReplayScript script;
    std::string error;
    ASSERT_TRUE(script.parse("# walk up, then strike\n\n30 up\n 2 UP space  # both\n10 -\n5 leftshift Return W\n",
                             error))
        << error;
    ASSERT_EQ(script.steps.size(), 4u);
    // The steps last 30, 2, 10 and 5 frames, so they cover frames 0-29, 30-31, 32-41 and 42-46.
    EXPECT_EQ(script.frameCount(), 47u);
    EXPECT_EQ(script.steps[0].keys, std::vector<uint16_t>{SDL_SCANCODE_UP});
    EXPECT_TRUE(script.steps[2].keys.empty());
    // Keys are held in scancode order, not in the order written on the line.
    const std::vector<uint16_t> last = {SDL_SCANCODE_W, SDL_SCANCODE_RETURN, SDL_SCANCODE_LSHIFT};
    EXPECT_EQ(script.steps[3].keys, last);
    EXPECT_EQ(*script.keysAt(29), std::vector<uint16_t>{SDL_SCANCODE_UP});
    EXPECT_EQ(script.keysAt(31)->size(), 2u);
    EXPECT_TRUE(script.keysAt(41)->empty());
    EXPECT_EQ(*script.keysAt(3), std::vector<uint16_t>{SDL_SCANCODE_UP});
    // Null means the script is over, unlike the empty list at frame 41, where no key is held.
    EXPECT_EQ(script.keysAt(47), nullptr);
}

TEST(ReplayScript, BadLinesNameTheLine) {
    // The last count does not fit in 32 bits and must be refused, not wrapped.
    const char* cases[] = {"10 up\nup 10\n", "10 jump\n", "0 up\n", "5\n", "5 - up\n", "-3 up\n", "99999999999 up\n"};
    for (const char* text : cases) {
        ReplayScript script;
        std::string error;
        EXPECT_FALSE(script.parse(text, error)) << text;
        EXPECT_EQ(error.rfind("line ", 0), 0u) << text << ": " << error;
    }
}

TEST(ReplayScript, RecordedFramesReadBackAsTheSameSteps) {
    ReplayScript recorded;
    for (int i = 0; i < 3; ++i) recorded.addFrame({});
    // Four equal frames merge into one step, and the repeated shift key is dropped.
    for (int i = 0; i < 4; ++i) recorded.addFrame({SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_LSHIFT});
    recorded.addFrame({SDL_SCANCODE_SPACE});
    std::string text = recorded.text();
    EXPECT_NE(text.find("\n3 -\n4 Right LeftShift\n1 Space\n"), std::string::npos) << text;
    ReplayScript read;
    std::string error;
    ASSERT_TRUE(read.parse(text, error)) << error;
    ASSERT_EQ(read.steps.size(), recorded.steps.size());
    for (size_t i = 0; i < read.steps.size(); ++i) {
        EXPECT_EQ(read.steps[i].frames, recorded.steps[i].frames);
        EXPECT_EQ(read.steps[i].keys, recorded.steps[i].keys);
    }
}

TEST(StateReport, FactsComeInTheirFixedOrderThenTheEntities) {
    StateReport report;
    report.set("frames", "120");
    report.addEntity("ActorBlob - 1.00 0.00 2.00 3");
    // The tiny negative height must print as 0.00, without a minus sign.
    report.set("player", StateReport::position(vec3(10.0f, -0.001f, 2.5f)));
    report.set("scene", "OrvathGameScene");
    report.set("extra", "x");
    report.set("map", "home");
    // Setting a fact again replaces its value, so map is printed once.
    report.set("map", "town");
    EXPECT_EQ(report.text(),
              "scene OrvathGameScene\nmap town\nplayer 10.00 0.00 2.50\nframes 120\nextra x\n"
              "entity ActorBlob - 1.00 0.00 2.00 3\n");
}
