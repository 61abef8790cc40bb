#include "ProgressReport.h"
#include "FixedText.h"
#include "Missions.h"
#include "Progress.h"
#include "ProgressSummary.h"
#include "StateReport.h"
#include <algorithm>

namespace {
std::string orDash(const std::string& words) { return words.empty() ? "-" : words; }

void append(std::string& words, const std::string& word) { words += (words.empty() ? "" : " ") + word; }
}  // namespace

void reportProgress(const Progress& record, StateReport& report) {
    std::vector<uint16_t> keys = record.flags;
    std::sort(keys.begin(), keys.end());
    std::string flags;
    for (uint16_t key : keys) append(flags, std::to_string(key));
    report.set("flags", orDash(flags));
    std::string done;
    for (size_t i = 0; i < missionCount(); ++i)
        if (const Mission* m = mission(uint8_t(i)); m && record.hasFlag(m->key)) append(done, fixedText(m->save));
    report.set("missions", orDash(done));
    report.set("complete", std::to_string(progressSummary(record).percent) + "%");
}
