/*
 * Captures stdout around the log calls to check what they print, with message boxes switched off
 * or left without a display to open on.
 */
#include "core/Log.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>

// Without any display the boxes cannot open; the calls must log and come back as if closed.
TEST(Log, BoxesWithoutADisplayLogAndReturn) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setMessageBoxesEnabled(true);
    testing::internal::CaptureStdout();
    criticalError("Broken %d", 7);
    bool proceed = criticalWarning("Careful %s", "now");
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(proceed);
    // Position 0 means that nothing may be printed ahead of the critical line; the warning only
    // has to appear.
    EXPECT_EQ(out.find("CRITICAL!: Broken 7"), 0u) << out;
    EXPECT_NE(out.find("WARNING!: Careful now"), std::string::npos) << out;
}

TEST(Log, BoxTextIsCutAt254Characters) {
    setMessageBoxesEnabled(false);
    std::string longText(400, 'x');
    testing::internal::CaptureStdout();
    criticalError("%s", longText.c_str());
    std::string out = testing::internal::GetCapturedStdout();
    // The prefix does not count towards the limit, and no newline follows the cut text.
    EXPECT_EQ(out, "CRITICAL!: " + std::string(254, 'x'));
}

TEST(Log, TraceIsSilent) {
    testing::internal::CaptureStdout();
    trace("------\nINIT\n------\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}
