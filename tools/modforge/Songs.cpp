// The game's music: keys, tempi, instruments, chords and arrangement of every piece.
// Each region has its own lead, drum kit and melody register.
#include "Songs.h"

namespace {

using V = Voice;

// Drum kits: kick, snare, hat, percussion, tom, crash.
constexpr Kit kFolkKit{V::KickSoft, V::SnareRock, V::Tambourine, V::Clap, V::TomHigh, V::Crash};
// Kits may share voices without cost, because build() gives a module one sample per distinct
// voice. In songs-land this kit follows the folk kit and repeats only its KickSoft and Crash, so
// it adds four samples; the mountain kit then adds three, and 18 drum slots need 13 samples.
constexpr Kit kForestKit{V::KickSoft, V::SnareBrush, V::Shaker, V::WoodBlock, V::TomLow, V::Crash};
constexpr Kit kMountainKit{V::KickSoft, V::SnareTight, V::HatClosed, V::Tick, V::TomHigh, V::Crash};
constexpr Kit kIceKit{V::KickSoft, V::SnareBrush, V::Tick, V::Shaker, V::TomHigh, V::Gong};
// Clap fills both the snare and the percussion slot. collect() skips a voice it has already
// listed, so both slots play the same sample number.
constexpr Kit kFireKit{V::KickDeep, V::Clap, V::Shaker, V::Clap, V::TomLow, V::Gong};
constexpr Kit kBlightKit{V::KickDeep, V::SnareTight, V::HatClosed, V::Anvil, V::TomLow, V::Gong};
constexpr Kit kTowerKit{V::KickPunch, V::SnareRock, V::HatClosed, V::Anvil, V::TomLow, V::Crash};
constexpr Kit kRockKit{V::KickPunch, V::SnareRock, V::HatClosed, V::HatOpen, V::TomHigh, V::Crash};
constexpr Kit kBattleKit{V::KickPunch, V::Clap, V::HatClosed, V::HatOpen, V::TomLow, V::Crash};
constexpr Kit kFanfareKit{V::KickSoft, V::SnareTight, V::HatClosed, V::Tambourine, V::TomHigh, V::Crash};

}  // namespace

// Builds the plans as plain values and groups them into modules at the end. main() builds every
// module twice from the same plans, once with normal and once with chiptune voices, so a change
// here reaches both sets. In each plan the letters of the two short strings, read in upper case,
// must name chord lists of that plan, whose chord numbers run from 1 to 7.
std::vector<ModulePlan> modulePlans() {
    // With the intro cue set below, main() writes two cues for this piece: "theme" starts at the
    // intro, while "start" begins at the body. Both loop back to the body.
    SongPlan title{"start", "", 100, 38, kMajor,
                   {V::Brass, V::Strings, V::Harp, V::Flute, V::BassRound, kRockKit},
                   ChordStyle::Arp8, BassStyle::RootFifth, DrumStyle::Rock, Motion::Moderate, 74,
                   {{'T', {1, 4, 6, 5}}, {'A', {1, 5, 6, 4, 1, 5, 4, 5}}, {'B', {6, 4, 1, 5, 6, 4, 5, 5}}},
                   "tT", "AABA", true, 11};
    // The second string is written to the cue file as the env attribute; an empty one leaves the
    // attribute out. As the first song of its module, this one also gives the module its starting
    // tempo, 116. The 92 and 84 of the next two pieces reach the module only through compose().
    SongPlan fields{"fields", "grassland", 116, 43, kMajor,
                    {V::Fiddle, V::Pluck, V::Pluck, V::Flute, V::BassPluck, kFolkKit},
                    ChordStyle::Offbeat, BassStyle::RootFifth, DrumStyle::Shuffle, Motion::Moderate, 79,
                    {{'I', {1, 4, 1, 5}}, {'A', {1, 4, 1, 5, 1, 4, 5, 1}}, {'B', {4, 5, 3, 6, 4, 1, 2, 5}}},
                    "i", "AABA", true, 23};
    SongPlan woods{"woods", "forest", 92, 40, kDorian,
                   {V::Clarinet, V::Pad, V::Harp, V::Marimba, V::BassRound, kForestKit},
                   ChordStyle::Arp16, BassStyle::Halves, DrumStyle::Soft, Motion::Calm, 62,
                   {{'I', {1, 4, 1, 4}}, {'A', {1, 4, 1, 4, 3, 7, 4, 1}}, {'B', {7, 3, 4, 1, 7, 3, 4, 4}}},
                   "i", "ABA", true, 37};
    SongPlan peaks{"peaks", "snow", 84, 45, kMajor,
                   {V::Whistle, V::Strings, V::MusicBox, V::Harp, V::BassRound, kMountainKit},
                   ChordStyle::Arp8, BassStyle::Whole, DrumStyle::Soft, Motion::Calm, 84,
                   {{'I', {1, 4, 1, 4}}, {'A', {1, 4, 6, 4, 1, 4, 5, 5}}, {'B', {6, 5, 4, 1, 6, 5, 4, 5}}},
                   "i", "ABA", true, 41};
    SongPlan frost{"frost", "cold", 76, 35, kMinor,
                   {V::Bell, V::Choir, V::MusicBox, V::Harp, V::BassRound, kIceKit},
                   ChordStyle::Pad, BassStyle::Whole, DrumStyle::Soft, Motion::Calm, 82,
                   {{'I', {1, 6, 1, 6}}, {'A', {1, 6, 3, 7, 1, 6, 4, 5}}, {'B', {4, 1, 6, 3, 4, 1, 5, 5}}},
                   "i", "AB", true, 53};
    SongPlan ember{"ember", "hot", 128, 38, kPhrygian,
                   {V::Brass, V::Organ, V::Pluck, V::Clarinet, V::BassSynth, kFireKit},
                   ChordStyle::Stabs, BassStyle::Eighths, DrumStyle::Tribal, Motion::Busy, 69,
                   {{'I', {1, 1, 2, 1}}, {'A', {1, 2, 1, 7, 1, 2, 7, 1}}, {'B', {6, 7, 1, 1, 6, 7, 2, 2}}},
                   "i", "AABA", true, 67};
    SongPlan blight{"blight", "black", 80, 36, kHarmonicMinor,
                    {V::Strings, V::Organ, V::Harp, V::Choir, V::BassRound, kBlightKit},
                    ChordStyle::Pad, BassStyle::Halves, DrumStyle::March, Motion::Calm, 58,
                    {{'I', {1, 1, 6, 5}}, {'A', {1, 6, 4, 5, 1, 6, 2, 5}}, {'B', {4, 1, 6, 5, 4, 1, 5, 5}}},
                    "i", "AB", true, 79};
    SongPlan tower{"tower", "tower", 104, 45, kHarmonicMinor,
                   {V::Organ, V::Strings, V::Bell, V::Choir, V::BassSynth, kTowerKit},
                   ChordStyle::Arp16, BassStyle::Eighths, DrumStyle::Driving, Motion::Moderate, 71,
                   {{'I', {1, 1, 4, 5}}, {'A', {1, 4, 5, 1, 6, 4, 5, 5}}, {'B', {4, 5, 1, 6, 2, 5, 1, 5}}},
                   "i", "ABA", true, 83};
    // The empty environment means the cue is written with its name alone and is tied to no region.
    // Pluck appears twice in the ensemble but costs one sample.
    SongPlan fight1{"fight1", "", 140, 40, kMinor,
                    {V::Brass, V::Pluck, V::Pluck, V::Strings, V::BassSynth, kRockKit},
                    ChordStyle::Offbeat, BassStyle::Eighths, DrumStyle::Rock, Motion::Busy, 74,
                    {{'A', {1, 6, 7, 1, 1, 6, 7, 5}}, {'B', {4, 5, 1, 1, 4, 5, 7, 7}}, {'C', {6, 7, 1, 4, 6, 7, 5, 5}}},
                    "", "ABAC", true, 97};
    SongPlan fight2{"fight2", "", 152, 42, kHarmonicMinor,
                    {V::Fiddle, V::Brass, V::Pluck, V::Clarinet, V::BassSynth, kBattleKit},
                    ChordStyle::Stabs, BassStyle::Eighths, DrumStyle::Driving, Motion::Busy, 77,
                    {{'A', {1, 1, 6, 5, 4, 4, 5, 5}}, {'B', {4, 5, 1, 6, 4, 2, 5, 5}}, {'C', {6, 6, 4, 4, 2, 2, 5, 5}}},
                    "", "ABCB", true, 101};
    // main() compares the cue name with "victory" to mark the cue persistent, so renaming it here
    // alone would drop that mark. The piece loops, so build() puts the guard pattern after it and
    // before the jingle.
    SongPlan victory{"victory", "", 120, 36, kMajor,
                     {V::Brass, V::Strings, V::Harp, V::Flute, V::BassPluck, kFanfareKit},
                     ChordStyle::Arp8, BassStyle::Walking, DrumStyle::March, Motion::Moderate, 76,
                     {{'F', {1, 4, 5, 1}}, {'A', {1, 4, 5, 1, 6, 4, 5, 1}}, {'B', {4, 5, 3, 6, 2, 5, 1, 1}}},
                     "F", "ABA", true, 113};
    // The false marks a piece that does not loop: balance() fades its last two bars, and its cue
    // is written with 0 for both end and loop order.
    SongPlan mission{"mission", "", 132, 36, kMajor,
                     {V::Brass, V::Strings, V::Harp, V::Flute, V::BassRound, kFanfareKit},
                     ChordStyle::Pad, BassStyle::Halves, DrumStyle::March, Motion::Moderate, 79,
                     {{'J', {1, 4, 5, 1}}}, "", "J", false, 127};
    SongPlan intro{"intro", "", 84, 38, kMinor,
                   {V::Flute, V::Strings, V::Harp, V::Clarinet, V::BassRound, kForestKit},
                   ChordStyle::Pad, BassStyle::Whole, DrumStyle::Soft, Motion::Calm, 69,
                   {{'I', {1, 6, 3, 7}}, {'A', {1, 6, 3, 7, 1, 6, 7, 1}}, {'B', {6, 7, 1, 1, 4, 6, 7, 7}},
                    {'E', {6, 7, 1, 1}}},
                   "ii", "ABE", false, 131};

    // The order of songs is their order in the module. A song list must not be empty, since
    // build() reads the tempo from its first entry. Pattern numbers are stored in one byte and
    // pattern 0 is the guard, so all the pieces of a module together have to fit that range; this
    // limits how many can be grouped.
    return {
        {"songs-title", "songs8-title", {title}, "theme"},
        {"songs-land", "songs8-land", {fields, woods, peaks}},
        {"songs-dark", "songs8-dark", {frost, ember, blight, tower}},
        {"songs-fight", "songs8-fight", {fight1, fight2}},
        // The jingle plays to the end of its module, so it comes last.
        {"songs-end", "songs8-end", {victory, mission}},
        {"intro", "intro8", {intro}, nullptr, false},
    };
}
