/*
 * Writes flags, finished missions and completion percentage of a record into a state report.
 */
#include "ProgressReport.h"
#include "FixedText.h"
#include "Missions.h"
#include "Progress.h"
#include "ProgressSummary.h"
#include "StateReport.h"
#include <algorithm>

void reportProgress(const Progress& record, StateReport& report) {
    // Sorting a copy makes the report independent of the order in which flags were set and leaves
    // the record's own order, which the save keeps, untouched.
    std::vector<uint16_t> keys = record.flags;
    std::sort(keys.begin(), keys.end());
    std::vector<std::string> flags;
    for (uint16_t key : keys) flags.push_back(std::to_string(key));
    report.setWords("flags", flags);
    std::vector<std::string> done;
    for (size_t i = 0; i < missionCount(); ++i)
        if (const Mission* m = mission(uint8_t(i)); m && record.hasFlag(m->key)) done.push_back(fixedText(m->save));
    report.setWords("missions", done);
    report.set("complete", std::to_string(progressSummary(record).percent) + "%");
}
