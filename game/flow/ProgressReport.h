#pragma once

class Progress;
class StateReport;

// The story record's facts for the report at exit: its progress flags' keys, the missions
// done (in the table's order) and the completion percentage the slot lines show.
void reportProgress(const Progress& record, StateReport& report);
