/*
 * Condenses a story record into the figures the menus show, chiefly a completion percentage built
 * from points. It starts at 1 and gains points for the furthest milestone map, the dragons, the
 * counted missions, a full cooler and complete collections. The missions done also decide the
 * label.
 */
#include "ProgressSummary.h"
#include "FixedText.h"
#include "Progress.h"
#include "ProgressKeys.h"
#include "core/NameHash.h"
#include <cstdio>
#include <cstring>

namespace {
// In the order of the story: a later one visited is worth its position in points.
const char* const kMilestoneMaps[] = {
    "north1",    "town2",     "hutsmith", "south1", "timsmith", "far2",    "far4",    "far41",
    "mountain2", "mountain4", "hot1",     "cold3",  "coldn",    "hot2",    "hotn",    "black2",
    "tower1",    "tower3",    "tower32",  "towerf1", "towerf2", "towerf3", "towerf4", "towerf5"};
constexpr int kMilestoneCount = int(sizeof kMilestoneMaps / sizeof kMilestoneMaps[0]);

constexpr int kDragonPoints = 2;
constexpr int kMissionPoints = 5;
const char* const kCollectionGroups[] = {"puzzle", "letter", "tri"};

// Searches from the end of the story, so the latest map visited decides alone: with hot1 reached
// the result is 11, even if earlier maps were skipped.
int milestonePoints(const Progress& r) {
    for (int i = kMilestoneCount - 1; i >= 0; --i)
        if (r.visited(nameHash(kMilestoneMaps[i]))) return i + 1;
    return 0;
}

bool dragonFound(const Progress& r, int number) {
    char name[16];
    snprintf(name, sizeof name, "dragon%i", number);
    return r.hasFlag(name);
}
}  // namespace

ProgressSummary progressSummary(const Progress& r) {
    ProgressSummary s;
    s.playSeconds = uint16_t(r.playSeconds);
    s.deaths = r.deaths;
    int percent = 1 + milestonePoints(r);
    for (int i = 0; i < kDragonCount; ++i) {
        // Flags count from 1 and entries from 0: dragons[0] comes from "dragon1".
        s.dragons[i] = dragonFound(r, i + 1);
        if (s.dragons[i]) percent += kDragonPoints;
    }
    copyFixed(s.label, "NEW!");
    // Later missions overwrite the label, so it ends as the stub of the last one done in table
    // order, whatever order they were played in.
    for (size_t i = 0; i < kCountedMissions; ++i) {
        const Mission* m = mission(uint8_t(i));
        if (!m || !r.hasFlag(m->key)) continue;
        s.missions[i] = 1;
        percent += kMissionPoints;
        // The first mission never names the game.
        if (i > 0) memcpy(s.label, m->stub, sizeof s.label);
    }
    if (coolerCapacity(r.inventory[Progress::kCoolerLevelByte]) >= kFullCoolerCapacity) ++percent;
    for (const char* group : kCollectionGroups)
        if (r.hasFlag(collectableKey(group, kAllCollected))) ++percent;
    s.percent = uint8_t(percent);
    return s;
}
