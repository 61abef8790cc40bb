#pragma once
#include <string>

class Progress;

// Files from before the "v101" layout have no magic and half-size map states.
enum class SaveFormat { kOld, kCurrent };

// Writes the record (lowering its lowest difficulty and respawn rule to the current
// ones first). The previous file at that path stays whole when anything fails; the
// failure is logged and error, when given, gets its errno.
bool saveProgress(Progress& record, const std::string& path, int* error = nullptr);

// Resets the record and reads the file into it. False when the file cannot be read, ends
// early or goes on past the record; the fields read before that stay in the record.
// format, when given, says which layout the file began with.
bool loadProgress(Progress& record, const std::string& path, SaveFormat* format = nullptr);
