#pragma once
#include "Loudness.h"
#include <cstdio>
#include <string>
#include <vector>

// Measures every WAV effect of a folder: length, level, and where its energy lies.
class EffectReport {
public:
    struct Row {
        std::string name;  // file stem
        Loudness level;
    };

    bool load(const std::string& folder);
    void print(FILE* out) const;
    // Footsteps and impacts must knock (at most half their energy below 150 Hz), the
    // ogre's step stays short, and the variants of one set differ in length.
    int check(FILE* out) const;
    float medianDb() const;

private:
    std::vector<Row> rows;
};
