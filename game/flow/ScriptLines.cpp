/*
 * Splits a script into lines and words for a caller's reader; ReplayScript parses through it.
 */
#include "ScriptLines.h"
#include <sstream>

bool readScriptLines(const std::string& script, const ScriptLineReader& readLine, std::string& error) {
    std::istringstream lines(script);
    std::string line;
    // Skipped lines count too, so the number in an error matches the line in the script.
    for (int number = 1; std::getline(lines, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream split(line);
        std::vector<std::string> words;
        for (std::string word; split >> word;) words.push_back(word);
        if (words.empty()) continue;
        // At least one word exists here, so both searches succeed. The \r is trimmed for Windows
        // line ends.
        const size_t first = line.find_first_not_of(" \t"), last = line.find_last_not_of(" \t\r");
        std::string reason;
        if (!readLine(number, words, line.substr(first, last - first + 1), reason)) {
            error = "line " + std::to_string(number) + ": " + reason;
            return false;
        }
    }
    return true;
}
