/*
 * Collects facts and entity lines in whatever order they arrive, and puts the facts into a fixed
 * order only when the text is made. Setting a key again replaces its value, so each key gives one
 * line.
 */
#include "StateReport.h"
#include <algorithm>
#include <cstdio>

namespace {
const char* const kOrder[] = {"scene", "map", "player", "health", "weapon", "items", "flags",
                              "missions", "party", "complete", "playtime", "frames"};

size_t rank(const std::string& key) {
    const size_t count = sizeof kOrder / sizeof kOrder[0];
    for (size_t i = 0; i < count; ++i)
        if (key == kOrder[i]) return i;
    // An unlisted key ranks 12, behind all the listed ones.
    return count;
}
}  // namespace

void StateReport::setWords(const std::string& key, const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
    set(key, line.empty() ? "-" : line);
}

void StateReport::set(const std::string& key, const std::string& value) {
    for (auto& fact : facts)
        if (fact.first == key) {
            fact.second = value;
            return;
        }
    facts.emplace_back(key, value);
}

void StateReport::addEntity(const std::string& line) { entities.push_back(line); }

std::string StateReport::text() const {
    std::vector<std::pair<std::string, std::string>> ordered = facts;
    // The sort must be stable: unlisted keys share one rank and so keep the order they were first
    // set in.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return rank(a.first) < rank(b.first); });
    std::string out;
    // A fact with an empty value is written as its key alone, without a trailing space.
    for (const auto& fact : ordered) out += fact.first + (fact.second.empty() ? "" : " " + fact.second) + "\n";
    for (const std::string& line : entities) out += "entity " + line + "\n";
    return out;
}

std::string StateReport::number(float value) {
    char text[32];
    // No "-0.00" for a value that rounds to zero.
    snprintf(text, sizeof text, "%.2f", value > -0.005f && value < 0.005f ? 0.0f : value);
    return text;
}

std::string StateReport::position(vec3 p) { return number(p.x) + " " + number(p.y) + " " + number(p.z); }
