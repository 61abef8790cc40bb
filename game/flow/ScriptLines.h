#pragma once
#include <functional>
#include <string>
#include <vector>

// Reads the lines of a driver script: text from "#" on is a comment, blank lines are
// skipped, and every other line is handed over as its words and its trimmed text. A line
// the reader refuses stops the reading with "line N: " and the reader's reason in error.
using ScriptLineReader =
    std::function<bool(int number, const std::vector<std::string>& words, const std::string& text, std::string& reason)>;
bool readScriptLines(const std::string& script, const ScriptLineReader& readLine, std::string& error);
