/*
 * Turns the words of each script line into a Step and collects the steps in order. parse hands the
 * text to readScriptLines with a callback, which calls readStep for one line at a time. readStep
 * picks a branch by keyword, and small helpers there fill the step and write the reason into error
 * when a word won't do.
 */
#include "WalkScript.h"
#include "ScriptLines.h"
#include "ReplayScript.h"

namespace {
// A flag number from 1 to 255.
bool readFlag(const std::string& word, uint8_t& flag) {
    // Read in 32 bits and checked before narrowing: 256 cast straight to uint8_t would become flag
    // 0.
    uint32_t value = 0;
    if (!ReplayScript::readFrames(word, value) || value > 255) return false;
    flag = uint8_t(value);
    return true;
}

// A step from its words after the keyword; false with the reason in error.
bool readStep(const std::string& keyword, const std::vector<std::string>& w, WalkScript::Step& step,
              std::string& error) {
    // A missing word reads as empty, so a short line ends in an error message and not in a read
    // past the end.
    auto word = [&](size_t i) { return i < w.size() ? w[i] : std::string(); };
    // For the optional last word: "goto hut" gets the fallback of 3600 frames, "goto hut 200" gets
    // 200. A word that is there but can't be read fails the step.
    auto limit = [&](size_t i, uint32_t fallback) {
        step.frames = fallback;
        if (i >= w.size() || ReplayScript::readFrames(w[i], step.frames)) return true;
        error = "a frame limit from 1 is needed, not '" + w[i] + "'";
        return false;
    };
    auto frames = [&](size_t i) {
        if (ReplayScript::readFrames(word(i), step.frames)) return true;
        error = "a frame count from 1 is needed, not '" + word(i) + "'";
        return false;
    };
    // Scancode 0 means no key was found; a missing word and an unknown one get different messages.
    auto key = [&](size_t i) {
        step.key = ReplayScript::scancodeOf(word(i));
        if (step.key == 0) error = i >= w.size() ? "a key is needed" : "unknown key '" + w[i] + "'";
        return step.key != 0;
    };
    auto named = [&](size_t i, const char* what) {
        step.name = word(i);
        if (step.name.empty()) error = std::string("a ") + what + " is needed";
        return !step.name.empty();
    };
    // How many words after the keyword the step may take, the optional limit included.
    size_t used = 0;
    bool ok = false;
    if (keyword == "goto" || keyword == "strike") {
        const bool walk = keyword == "goto";
        step.kind = walk ? WalkScript::kGoto : WalkScript::kStrike;
        ok = named(0, "name") && limit(1, walk ? WalkScript::kGotoFrames : WalkScript::kStrikeFrames);
        used = 2;
    } else if (keyword == "press") {
        step.kind = WalkScript::kPress;
        step.frames = 1;
        ok = key(0);
        used = 1;
    } else if (keyword == "hold") {
        step.kind = WalkScript::kHold;
        ok = key(0) && frames(1);
        used = 2;
    } else if (keyword == "wait") {
        step.kind = WalkScript::kWait;
        ok = frames(0);
        used = 1;
    } else if (keyword == "talk") {
        step.kind = WalkScript::kTalk;
        ok = limit(0, WalkScript::kTalkFrames);
        used = 1;
    } else if (keyword == "until" && word(0) == "flag") {
        step.kind = WalkScript::kUntilFlag;
        ok = readFlag(word(1), step.flag);
        if (!ok) error = "a flag from 1 to 255 is needed, not '" + word(1) + "'";
        // The limit is read only after a good flag, so the flag's message is not overwritten.
        ok = ok && limit(2, WalkScript::kUntilFrames);
        used = 3;
    } else if (keyword == "until" && word(0) == "map") {
        step.kind = WalkScript::kUntilMap;
        ok = named(1, "map name") && limit(2, WalkScript::kUntilFrames);
        used = 3;
    } else {
        error = keyword == "until" ? "until needs 'flag N' or 'map NAME'" : "unknown step '" + keyword + "'";
    }
    // "press A B" has two words where one is used, so it fails with "unexpected 'B'". Checked only
    // when the step is good so far, to keep an earlier reason.
    if (ok && w.size() > used) {
        error = "unexpected '" + w[used] + "'";
        ok = false;
    }
    return ok;
}
}  // namespace

bool WalkScript::parse(const std::string& text, std::string& error) {
    // Parsing again replaces the old steps. Those read before a bad line are not removed on
    // failure.
    steps.clear();
    return readScriptLines(
        text,
        [this](int number, const std::vector<std::string>& words, const std::string& line, std::string& reason) {
            Step step;
            step.line = number;
            // Needs at least one word on the line. The keyword is cut off, so index 0 in readStep
            // is the first argument.
            if (!readStep(words[0], std::vector<std::string>(words.begin() + 1, words.end()), step, reason)) return false;
            step.text = line;
            steps.push_back(step);
            return true;
        },
        error);
}
