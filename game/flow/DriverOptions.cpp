/*
 * Turns the command line into the fields of DriverOptions and checks each value's form before the
 * program acts on it. Parsing runs from left to right and stops at the first problem, with a
 * message in error and the options before it already stored. Small readers check numbers, digits,
 * map names and shots, and report failure for parse to word. A repeated option replaces its
 * earlier value, except --shot, which adds to a list.
 */
#include "DriverOptions.h"
#include "world/MapStr.h"
#include <cctype>
#include <cstring>
#include <filesystem>

const char* const DriverOptions::kUsage =
    "usage: orvath [--map NAME] [--difficulty 0|1|2] [--slot 1|2|3] [--save-dir DIR] [--replay FILE] "
    "[--walk FILE] [--continue] [--record FILE] [--fast] [--frames N] [--shot FRAME:FILE]... [--report FILE] "
    "[--watch]";

namespace {
constexpr uint32_t kMaxCount = 100000000;
// A map record keeps its name in 16 bytes, the last one the end mark.
constexpr size_t kMapNameChars = MapName::kCapacity - 1;

// Digits only, from 1 to kMaxCount.
bool readCount(const std::string& text, uint32_t& out) {
    // Nine digits are enough for kMaxCount and reach at most 999999999, so the sum below cannot
    // overflow 32 bits. Longer text is refused even if it only has leading zeros.
    if (text.empty() || text.size() > 9) return false;
    uint32_t value = 0;
    for (char c : text) {
        if (!isdigit(static_cast<unsigned char>(c))) return false;
        value = value * 10 + uint32_t(c - '0');
    }
    if (value == 0 || value > kMaxCount) return false;
    out = value;
    return true;
}

// One digit within [low, high].
bool readDigit(const std::string& text, uint8_t low, uint8_t high, uint8_t& out) {
    // On failure out is left alone, so the field keeps its default.
    if (text.size() != 1 || text[0] < char('0' + low) || text[0] > char('0' + high)) return false;
    out = uint8_t(text[0] - '0');
    return true;
}

// What is wrong with a map's name, or empty when it names a file stem in maps/ that a
// map record can hold.
std::string mapNameProblem(const std::string& text) {
    if (text.size() > kMapNameChars)
        return "a map name has at most " + std::to_string(kMapNameChars) + " characters, this one " +
               std::to_string(text.size());
    for (char c : text)
        if (!isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-')
            return "a map name is the file's name in maps/ without .tmx: letters, digits, '_' and '-' only";
    return {};
}

// A relative folder is taken from where the program was started, as in a shell.
std::string fromStartFolder(const std::string& path) {
    // The error_code form reports failure instead of throwing, and the path is then used as given.
    // Normalising works on the text alone: "../saves" started from /home/game becomes /home/saves.
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

bool readShot(const std::string& text, DriverOptions::Shot& shot) {
    // The split is at the first colon, so the file name may hold more of them: "120:a:b.png" is
    // frame 120 and file "a:b.png".
    size_t colon = text.find(':');
    if (colon == std::string::npos || colon + 1 == text.size()) return false;
    shot.file = text.substr(colon + 1);
    return readCount(text.substr(0, colon), shot.frame);
}
}  // namespace

bool DriverOptions::parse(int argc, const char* const* argv, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        given = true;
        // These three take no value, so the next argument is read as an option again.
        if (option == "--fast" || option == "--continue" || option == "--watch") {
            (option == "--fast" ? fast : option == "--watch" ? watch : resume) = true;
            continue;
        }
        static const char* const kWithValue[] = {"--map", "--difficulty", "--slot", "--save-dir", "--replay",
                                                 "--walk", "--record", "--frames", "--shot", "--report"};
        bool known = false;
        // Checked before the value is looked for, so a misspelt option at the end is called
        // unknown and not short of a value. The last branch below also relies on it: whatever is
        // not named there must be --report.
        for (const char* name : kWithValue) known = known || option == name;
        if (!known) {
            error = "unknown option " + option;
            return false;
        }
        // An empty argument counts as a missing value, which is why the map name check need not
        // handle empty text.
        if (i + 1 >= argc || argv[i + 1][0] == '\0') {
            error = option + " needs a value";
            return false;
        }
        std::string value = argv[++i];
        bool ok = true;
        if (option == "--map") {
            const std::string problem = mapNameProblem(value);
            if (!problem.empty()) {
                error = "bad value for --map: " + value + ": " + problem;
                return false;
            }
            map = value;
        } else if (option == "--save-dir") {
            saveDir = fromStartFolder(value);
        } else if (option == "--difficulty") {
            ok = readDigit(value, 0, 2, difficulty);
        } else if (option == "--slot") {
            ok = readDigit(value, 1, 3, slot);
        } else if (option == "--frames") {
            ok = readCount(value, frames);
        } else if (option == "--shot") {
            Shot shot;
            ok = readShot(value, shot);
            shots.push_back(shot);
        } else {
            std::string& path = option == "--replay" ? replay
                                : option == "--walk"   ? walk
                                : option == "--record" ? record
                                                       : report;
            path = value;
        }
        if (!ok) {
            error = "bad value for " + option + ": " + value;
            return false;
        }
    }
    return true;
}
