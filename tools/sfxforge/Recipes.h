#pragma once
#include "Synth.h"
#include <vector>

// One sound; a pattern with a number conversion has variants 1..count.
struct Recipe {
    const char* pattern;
    int count;
    synth::Buffer (*make)(int variant, synth::Rng& rng);
    float peak;
};

std::vector<Recipe> effectRecipes();
std::vector<Recipe> voiceRecipes();
