// saveinfo FILE: loads a save file as the game does and prints the record, one field
// per line, for players and testers. Exits 0 when the file loaded, 1 when it did not
// (after printing what the record then holds), 2 on a usage error.
#include "flow/Progress.h"
#include "flow/SaveFile.h"
#include "flow/SlotSummary.h"
#include <cstdio>
#include <filesystem>

namespace {
void printRecord(const Progress& r, SaveFormat format, const SlotSummary& summary) {
    printf("format %s\n", format == SaveFormat::kCurrent ? "v101" : "old");
    printf("currentMap 0x%04x\n", r.currentMap);
    printf("previousMap 0x%04x\n", r.previousMap);
    for (const MapState& s : r.mapStates) {
        printf("mapState 0x%04x ", s.map);
        for (uint8_t b : s.state) printf("%02x", b);
        printf("\n");
    }
    printf("wayKey 0x%04x\n", r.wayKey);
    for (uint16_t key : r.flags) printf("flag 0x%04x\n", key);
    printf("inventory");
    for (uint8_t b : r.inventory) printf(" %u", b);
    printf("\n");
    printf("entry %u %u\n", r.entryBytes[0], r.entryBytes[1]);
    printf("savePointMap 0x%04x\n", r.savePointMap);
    printf("playSeconds %u\n", r.playSeconds);
    printf("deaths %u\n", r.deaths);
    printf("difficulty %u\n", r.difficulty);
    printf("respawnRule %u\n", r.respawnRule);
    printf("lowestDifficulty %u\n", r.lowestDifficulty);
    printf("lowestRespawnRule %u\n", r.lowestRespawnRule);
    printf("percent %u\n", summary.percent);
    printf("line %s\n", summary.line);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: saveinfo FILE\n");
        return 2;
    }
    // The game reads relative paths from its own folder; a user means the current one.
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(argv[1], error);
    Progress record;
    SaveFormat format = SaveFormat::kOld;
    bool loaded = !error && loadProgress(record, path.string(), &format);
    // Reading the mission table may log: done first, so the record's lines stay together.
    SlotSummary summary = buildSlotSummary(record);
    printRecord(record, format, summary);
    if (!loaded) fprintf(stderr, "saveinfo: %s could not be read whole\n", argv[1]);
    return loaded ? 0 : 1;
}
