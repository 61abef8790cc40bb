#pragma once
#include "render/MathTypes.h"
#include <string>
#include <utility>
#include <vector>

// The state of the game at exit, one fact a line ("map home", "player 10.00 0.75 12.00"),
// in a fixed order of keys whoever adds them, then one "entity ..." line per entity.
class StateReport {
public:
    void set(const std::string& key, const std::string& value);
    // Words on one line, or "-" when there are none.
    void setWords(const std::string& key, const std::vector<std::string>& words);
    void addEntity(const std::string& line);
    std::string text() const;

    // Numbers as every report writes them, so that two runs compare byte for byte.
    static std::string number(float value);
    static std::string position(vec3 p);

private:
    std::vector<std::pair<std::string, std::string>> facts;
    std::vector<std::string> entities;
};
