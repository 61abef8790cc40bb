#include "core/FileWatcher.h"
#include "support/TempFiles.h"
#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <thread>

namespace {
using std::chrono::milliseconds;

// Asks the watcher for a while, or until it tells a change; how many it told.
int changesWithin(FileWatcher& watcher, milliseconds span, bool untilFirst) {
    int changes = 0;
    auto until = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < until && !(untilFirst && changes)) {
        changes += watcher.changed();
        std::this_thread::sleep_for(milliseconds(10));
    }
    return changes;
}
}  // namespace

// A rewrite is told once; a file that is gone is no change until it is back.
TEST(FileWatcher, EachSettledChangeIsToldOnce) {
    const std::string path = tempPath("watched.tmx");
    ASSERT_TRUE(writeTextFile(path, "first"));
    FileWatcher watcher(path);
    EXPECT_EQ(changesWithin(watcher, milliseconds(300), false), 0);
    ASSERT_TRUE(writeTextFile(path, "second, longer"));
    EXPECT_EQ(changesWithin(watcher, milliseconds(10000), true), 1);
    EXPECT_EQ(changesWithin(watcher, milliseconds(300), false), 0);
    std::remove(path.c_str());
    EXPECT_EQ(changesWithin(watcher, milliseconds(300), false), 0);
    ASSERT_TRUE(writeTextFile(path, "third"));
    EXPECT_EQ(changesWithin(watcher, milliseconds(10000), true), 1);
}
