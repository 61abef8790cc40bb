/*
 * Tests the parser that turns a walk script, one step a line, into a list of steps. The first test
 * reads a script with ten steps and checks the fields each kind of step fills, including the
 * default frame limits used when a line gives none. The second feeds in faulty scripts and
 * compares the whole error text, so any change to a message's wording must be made here too.
 */
#include "flow/WalkScript.h"
#include <SDL.h>
#include <gtest/gtest.h>

TEST(WalkScript, ReadsEveryStepWithItsLimits) {
    WalkScript script;
    std::string error;
    ASSERT_TRUE(script.parse("# wake up\n\ngoto bench\n  press Space  # take the sword\nhold Right 12\nwait 30\n"
                             "until flag 7 600\nuntil map north1\nstrike blob1 900\ngoto exit_north 200\ntalk\ntalk 900\n",
                             error))
        << error;
    // Only lines with a step count: the comment line and the blank line add nothing to the list.
    ASSERT_EQ(script.steps.size(), 10u);
    const WalkScript::Step& go = script.steps[0];
    EXPECT_EQ(go.kind, WalkScript::kGoto);
    EXPECT_EQ(go.name, "bench");
    EXPECT_EQ(go.frames, WalkScript::kGotoFrames);
    EXPECT_EQ(go.line, 3);
    EXPECT_EQ(script.steps[1].kind, WalkScript::kPress);
    EXPECT_EQ(script.steps[1].key, SDL_SCANCODE_SPACE);
    // The step keeps its source text without the indentation and the trailing comment.
    EXPECT_EQ(script.steps[1].text, "press Space");
    EXPECT_EQ(script.steps[2].key, SDL_SCANCODE_RIGHT);
    EXPECT_EQ(script.steps[2].frames, 12u);
    EXPECT_EQ(script.steps[3].frames, 30u);
    EXPECT_EQ(script.steps[4].kind, WalkScript::kUntilFlag);
    EXPECT_EQ(script.steps[4].flag, 7);
    EXPECT_EQ(script.steps[4].frames, 600u);
    EXPECT_EQ(script.steps[5].kind, WalkScript::kUntilMap);
    EXPECT_EQ(script.steps[5].name, "north1");
    EXPECT_EQ(script.steps[5].frames, WalkScript::kUntilFrames);
    EXPECT_EQ(script.steps[6].kind, WalkScript::kStrike);
    EXPECT_EQ(script.steps[6].frames, 900u);
    EXPECT_EQ(script.steps[7].frames, 200u);
    EXPECT_EQ(script.steps[8].kind, WalkScript::kTalk);
    EXPECT_EQ(script.steps[8].frames, WalkScript::kTalkFrames);
    EXPECT_EQ(script.steps[9].frames, 900u);
}

TEST(WalkScript, BadLinesNameTheLineAndWhy) {
    struct Case {
        const char* text;
        const char* error;
    };
    // A missing number is quoted as '' in the message. Where a frame limit is optional, as in
    // "talk now", an extra word is first read as that limit and so fails as a bad number; only a
    // word after a valid number is reported as unexpected.
    const Case cases[] = {
        {"goto\n", "line 1: a name is needed"},
        {"wait 5\njump 3\n", "line 2: unknown step 'jump'"},
        {"press Sapce\n", "line 1: unknown key 'Sapce'"},
        {"press\n", "line 1: a key is needed"},
        {"hold Up\n", "line 1: a frame count from 1 is needed, not ''"},
        {"wait 0\n", "line 1: a frame count from 1 is needed, not '0'"},
        {"until flag 256\n", "line 1: a flag from 1 to 255 is needed, not '256'"},
        {"until flags 2\n", "line 1: until needs 'flag N' or 'map NAME'"},
        {"until map\n", "line 1: a map name is needed"},
        {"goto home soon\n", "line 1: a frame limit from 1 is needed, not 'soon'"},
        {"wait 5 6\n", "line 1: unexpected '6'"},
        {"strike blob 10 more\n", "line 1: unexpected 'more'"},
        {"talk now\n", "line 1: a frame limit from 1 is needed, not 'now'"},
    };
    for (const Case& c : cases) {
        // A new script and error for each case, so nothing left by the case before can make a
        // comparison pass.
        WalkScript script;
        std::string error;
        EXPECT_FALSE(script.parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}
