#pragma once
#include "Instruments.h"
#include "ItWriter.h"
#include <array>
#include <cstdint>
#include <string>
#include <vector>

using Scale = std::array<int, 7>;
constexpr Scale kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr Scale kMinor{0, 2, 3, 5, 7, 8, 10};
constexpr Scale kDorian{0, 2, 3, 5, 7, 9, 10};
constexpr Scale kPhrygian{0, 1, 3, 5, 7, 8, 10};
constexpr Scale kHarmonicMinor{0, 2, 3, 5, 7, 8, 11};

enum class BassStyle { Whole, Halves, RootFifth, Eighths, Walking };
enum class ChordStyle { Pad, Arp8, Arp16, Offbeat, Stabs };
enum class DrumStyle { Soft, Rock, Shuffle, Tribal, Driving, March };
// How many notes a bar of melody tends to carry: long notes, a walking tune, runs.
enum class Motion { Calm, Moderate, Busy };

// Chords of a passage, one scale degree (1-7) per bar; four or eight bars.
struct Passage {
    char label;
    std::vector<int> chords;
};

// Who plays what in a piece.
struct Ensemble {
    Voice lead;
    Voice chords;   // pads, offbeats, stabs
    Voice arp;      // broken chords
    Voice harmony;  // the second voice under the tune on repeats
    Voice bass;
    Kit kit;
};

// A piece: its passages are played in the order of intro then body, by label. An
// upper-case label is played in full with its melody; the same label in lower case
// plays its chords only, without melody or drums (intros, breaks).
struct SongPlan {
    const char* cue;
    const char* environment;  // empty: none
    int bpm;
    int root;  // MIDI note of the key's tonic, in the bass octave
    Scale scale;
    Ensemble sound;
    ChordStyle chords;
    BassStyle bass;
    DrumStyle drums;
    Motion motion;
    int melodyCenter;  // MIDI note the melody moves around
    std::vector<Passage> passages;
    std::string intro;
    std::string body;
    bool loops;
    uint32_t seed;
};

constexpr int kChannels = 14;
constexpr int kMelodyChannel = 0;  // the tune; soundcheck measures it against the rest
constexpr int kTempoChannel = 12;  // tempo at every pattern start
constexpr int kGainChannel = 13;   // the piece's global volume and its fade
constexpr int kRowsPerBar = 16;
constexpr int kRowsPerPattern = 64;

// Sample number (1-based) of each voice in the module being built; 0 = not carried.
using SampleNumbers = std::array<uint8_t, size_t(Voice::Count)>;

// The composed notes of a piece, channel by channel, one row per sixteenth note.
struct Score {
    int introRows = 0;
    int rows = 0;
    std::vector<std::vector<it::Cell>> tracks;
};

Score compose(const SongPlan& plan, const SampleNumbers& samples);
