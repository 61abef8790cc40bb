#pragma once
#include "ItWriter.h"
#include <cstdint>

// Every sound the songs can use. A module carries the voices its songs ask for; each
// voice exists in the full set and as a chip voice of its own.
enum class Voice : uint8_t {
    // leads and melodic voices
    Flute, Clarinet, Brass, Whistle, Strings, Fiddle, Marimba, Harp, Bell, MusicBox, Pluck, Pad, Organ, Choir,
    // basses
    BassRound, BassPluck, BassSynth,
    // drums
    KickSoft, KickPunch, KickDeep, SnareBrush, SnareRock, SnareTight, Clap, HatClosed, Tambourine, Shaker,
    HatOpen, TomLow, TomHigh, WoodBlock, Crash, Gong, Anvil, Tick,
    Count
};

// The drum sounds of one piece.
struct Kit {
    Voice kick, snare, hat, perc, tom, crash;
};

it::Sample makeVoice(Voice voice, bool chip);
