/*
 * Turns held keys into text and back, as steps of a frame count and a list of scancodes. Playing
 * back means parse once and then keysAt for each frame; recording means addFrame for each frame
 * and then text. Both paths share the steps, and both keep the key lists sorted and free of
 * duplicates, so that equal frames compare equal.
 */
#include "ReplayScript.h"
#include "ScriptLines.h"
#include <SDL.h>
#include <algorithm>
#include <cctype>

namespace {
constexpr uint32_t kMaxStepFrames = 100000000;

std::string spaceless(const char* name) {
    std::string out;
    for (const char* p = name; *p; ++p)
        if (*p != ' ') out += char(tolower(static_cast<unsigned char>(*p)));
    return out;
}

}  // namespace

bool ReplayScript::readFrames(const std::string& word, uint32_t& frames) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // The length limit comes before stoul, so the number fits 32 bits: nine digits give 999999999
    // at most, which the range check below then refuses.
    if (word.empty() || word.size() > 9 || !std::all_of(word.begin(), word.end(), digit)) return false;
    frames = uint32_t(std::stoul(word));
    return frames > 0 && frames <= kMaxStepFrames;
}

uint16_t ReplayScript::scancodeOf(const std::string& name) {
    std::string wanted = spaceless(name.c_str());
    // Code 0 is SDL's unknown key, so the search starts at 1 and 0 is free to mean no match. Codes
    // without a name are passed over.
    for (int code = 1; code < SDL_NUM_SCANCODES; ++code) {
        const char* known = SDL_GetScancodeName(SDL_Scancode(code));
        if (*known && spaceless(known) == wanted) return uint16_t(code);
    }
    return 0;
}

std::string ReplayScript::nameOf(uint16_t scancode) {
    std::string out;
    for (const char* p = SDL_GetScancodeName(SDL_Scancode(scancode)); *p; ++p)
        if (*p != ' ') out += *p;
    return out;
}

bool ReplayScript::parse(const std::string& text, std::string& error) {
    steps.clear();
    auto readLine = [this](int, const std::vector<std::string>& words, const std::string&, std::string& reason) {
        Step step;
        if (!readFrames(words[0], step.frames)) {
            reason = "a frame count from 1 is needed, not '" + words[0] + "'";
            return false;
        }
        bool none = false;
        for (size_t i = 1; i < words.size(); ++i) {
            if (words[i] == "-") {
                none = true;
                continue;
            }
            uint16_t code = scancodeOf(words[i]);
            if (!code) {
                reason = "unknown key '" + words[i] + "'";
                return false;
            }
            step.keys.push_back(code);
        }
        // A bare count is refused, and so is '-' mixed with keys, as in "5 - Left".
        if (words.size() == 1 || (none && !step.keys.empty())) {
            reason = "give the keys held, or '-' alone for none";
            return false;
        }
        std::sort(step.keys.begin(), step.keys.end());
        step.keys.erase(std::unique(step.keys.begin(), step.keys.end()), step.keys.end());
        steps.push_back(std::move(step));
        return true;
    };
    if (!readScriptLines(text, readLine, error)) return false;
    cursorStep = 0;
    cursorStart = 0;
    return true;
}

void ReplayScript::addFrame(std::vector<uint16_t> keys) {
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    // A full step is not extended, as readFrames would refuse the larger count when the text is
    // read back.
    if (!steps.empty() && steps.back().keys == keys && steps.back().frames < kMaxStepFrames) {
        ++steps.back().frames;
        return;
    }
    steps.push_back(Step{1, std::move(keys)});
}

std::string ReplayScript::text() const {
    std::string out = "# frames, then the keys held during them (- for none)\n";
    for (const Step& step : steps) {
        out += std::to_string(step.frames);
        if (step.keys.empty()) out += " -";
        for (uint16_t key : step.keys) out += " " + nameOf(key);
        out += "\n";
    }
    return out;
}

const std::vector<uint16_t>* ReplayScript::keysAt(uint64_t index) {
    // The cursor only moves forward, so an earlier index restarts the walk from the first step.
    if (index < cursorStart) {
        cursorStep = 0;
        cursorStart = 0;
    }
    // With steps of 3 and 2 frames, index 3 moves on to the second step, whose start is 3, and
    // index 5 runs past the end.
    while (cursorStep < steps.size() && index >= cursorStart + steps[cursorStep].frames)
        cursorStart += steps[cursorStep++].frames;
    return cursorStep < steps.size() ? &steps[cursorStep].keys : nullptr;
}

uint64_t ReplayScript::frameCount() const {
    uint64_t total = 0;
    for (const Step& step : steps) total += step.frames;
    return total;
}
