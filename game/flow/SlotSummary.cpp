/*
 * Condenses a record into the short texts and marks that describe one save slot, and gives slots
 * without a readable save an otherwise empty summary.
 */
#include "SlotSummary.h"
#include "FixedText.h"
#include "Progress.h"
#include "ProgressSummary.h"
#include <cstdio>

SlotSummary buildSlotSummary(const Progress& record) {
    SlotSummary s;
    ProgressSummary progress = progressSummary(record);
    s.percent = progress.percent;
    s.used = 1;
    s.difficulty = record.difficulty;
    s.lowered = record.lowestDifficulty < record.difficulty;
    s.finished = record.hasFlag("ending");
    s.ogSave = record.hasFlag("oghacks");
    // The line has room for 15 characters and the terminator; snprintf cuts a longer one at its
    // end.
    snprintf(s.line, sizeof s.line, "%s%s%s %d%%%s", s.ogSave ? "OG " : "", fixedText(progress.label).c_str(),
             s.lowered ? "*" : "", s.percent, s.finished ? "!" : "");
    snprintf(s.difficultyText, sizeof s.difficultyText, "%s difficulty", difficultyName(s.difficulty));
    return s;
}

SlotSummary slotSummaryOf(SlotState state, const Progress& record) {
    if (state == SlotState::kSaved) return buildSlotSummary(record);
    SlotSummary s;
    s.damaged = state == SlotState::kDamaged;
    return s;
}
