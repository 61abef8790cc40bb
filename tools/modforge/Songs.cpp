// The game's music: keys, tempi, chords and arrangement of every piece.
#include "Songs.h"

std::vector<ModulePlan> modulePlans() {
    SongPlan title{"start", "", 100, 38, kMajor, kLead, kPluck, ChordStyle::Arp8, BassStyle::RootFifth,
                   DrumStyle::Rock, 74,
                   {{'T', {1, 4, 6, 5}}, {'A', {1, 5, 6, 4, 1, 5, 4, 5}}, {'B', {6, 4, 1, 5, 6, 4, 5, 5}}},
                   "tT", "AABA", true, 11};
    SongPlan fields{"fields", "grassland", 116, 43, kMajor, kLead, kPluck, ChordStyle::Offbeat,
                    BassStyle::RootFifth, DrumStyle::Shuffle, 76,
                    {{'I', {1, 4, 1, 5}}, {'A', {1, 4, 1, 5, 1, 4, 5, 1}}, {'B', {4, 5, 3, 6, 4, 1, 2, 5}}},
                    "i", "AABA", true, 23};
    SongPlan woods{"woods", "forest", 92, 40, kDorian, kLead, kPluck, ChordStyle::Arp16, BassStyle::Halves,
                   DrumStyle::Soft, 71,
                   {{'I', {1, 4, 1, 4}}, {'A', {1, 4, 1, 4, 3, 7, 4, 1}}, {'B', {7, 3, 4, 1, 7, 3, 4, 4}}},
                   "i", "ABA", true, 37};
    SongPlan peaks{"peaks", "snow", 84, 45, kMajor, kLead, kBell, ChordStyle::Arp8, BassStyle::Whole,
                   DrumStyle::Soft, 76,
                   {{'I', {1, 4, 1, 4}}, {'A', {1, 4, 6, 4, 1, 4, 5, 5}}, {'B', {6, 5, 4, 1, 6, 5, 4, 5}}},
                   "i", "ABA", true, 41};
    SongPlan frost{"frost", "cold", 76, 35, kMinor, kBell, kPad, ChordStyle::Pad, BassStyle::Whole,
                   DrumStyle::Soft, 71,
                   {{'I', {1, 6, 1, 6}}, {'A', {1, 6, 3, 7, 1, 6, 4, 5}}, {'B', {4, 1, 6, 3, 4, 1, 5, 5}}},
                   "i", "AB", true, 53};
    SongPlan ember{"ember", "hot", 128, 38, kPhrygian, kBrass, kOrgan, ChordStyle::Stabs, BassStyle::Eighths,
                   DrumStyle::Tribal, 74,
                   {{'I', {1, 1, 2, 1}}, {'A', {1, 2, 1, 7, 1, 2, 7, 1}}, {'B', {6, 7, 1, 1, 6, 7, 2, 2}}},
                   "i", "AABA", true, 67};
    SongPlan blight{"blight", "black", 80, 36, kHarmonicMinor, kLead, kOrgan, ChordStyle::Pad,
                    BassStyle::Halves, DrumStyle::March, 67,
                    {{'I', {1, 1, 6, 5}}, {'A', {1, 6, 4, 5, 1, 6, 2, 5}}, {'B', {4, 1, 6, 5, 4, 1, 5, 5}}},
                    "i", "AB", true, 79};
    SongPlan tower{"tower", "tower", 104, 45, kHarmonicMinor, kLead, kOrgan, ChordStyle::Arp16,
                   BassStyle::Eighths, DrumStyle::Driving, 72,
                   {{'I', {1, 1, 4, 5}}, {'A', {1, 4, 5, 1, 6, 4, 5, 5}}, {'B', {4, 5, 1, 6, 2, 5, 1, 5}}},
                   "i", "ABA", true, 83};
    SongPlan fight1{"fight1", "", 140, 40, kMinor, kBrass, kPluck, ChordStyle::Offbeat, BassStyle::Eighths,
                    DrumStyle::Rock, 74,
                    {{'A', {1, 6, 7, 1, 1, 6, 7, 5}}, {'B', {4, 5, 1, 1, 4, 5, 7, 7}}}, "", "AB", true, 97};
    SongPlan fight2{"fight2", "", 152, 42, kHarmonicMinor, kBrass, kOrgan, ChordStyle::Stabs,
                    BassStyle::Eighths, DrumStyle::Driving, 73,
                    {{'A', {1, 1, 6, 5, 4, 4, 5, 5}}, {'B', {4, 5, 1, 6, 4, 2, 5, 5}}}, "", "AB", true, 101};
    SongPlan victory{"victory", "", 120, 36, kMajor, kBrass, kPluck, ChordStyle::Arp8, BassStyle::Walking,
                     DrumStyle::March, 76,
                     {{'F', {1, 4, 5, 1}}, {'A', {1, 4, 5, 1, 6, 4, 5, 1}}, {'B', {4, 5, 3, 6, 2, 5, 1, 1}}},
                     "F", "ABA", true, 113};
    SongPlan mission{"mission", "", 132, 36, kMajor, kBrass, kPad, ChordStyle::Pad, BassStyle::Halves,
                     DrumStyle::March, 76, {{'J', {1, 4, 5, 1}}}, "", "J", false, 127};
    SongPlan intro{"intro", "", 84, 38, kMinor, kLead, kPad, ChordStyle::Pad, BassStyle::Whole,
                   DrumStyle::Soft, 69,
                   {{'I', {1, 6, 3, 7}}, {'A', {1, 6, 3, 7, 1, 6, 7, 1}}, {'B', {6, 7, 1, 1, 4, 6, 7, 7}},
                    {'E', {6, 7, 1, 1}}},
                   "ii", "ABE", false, 131};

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
