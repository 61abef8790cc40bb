#pragma once
#include "ItWriter.h"
#include <vector>

// The sample numbers every song uses; each set (full, chiptune) provides all of them.
enum Instrument : uint8_t {
    kLead = 1,
    kPluck,
    kBass,
    kPad,
    kBell,
    kOrgan,
    kBrass,
    kKick,
    kSnare,
    kHat,
    kOpenHat,
    kTom,
    kCrash,
    kInstrumentCount = kCrash
};

std::vector<it::Sample> fullInstruments();
std::vector<it::Sample> chipInstruments();
