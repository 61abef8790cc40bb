// Turns a song plan into notes: voiced chords, a bass line, a melody built from a few
// rhythm cells and a contour, and drums, all kept to the plan's key.
#include "Composer.h"
#include "Synth.h"
#include <algorithm>
#include <cmath>
#include <map>

namespace {

enum Channel { kMelody, kHarmony, kChord1, kChord2, kChord3, kArp, kBassLine, kKickCh, kSnareCh, kHatCh, kPercCh, kControl };

struct Note {
    int start, length;
};
using Cell = std::vector<Note>;  // one bar of rhythm, in sixteenths

const std::vector<Cell> kCells = {
    {{0, 4}, {4, 4}, {8, 8}},         {{0, 6}, {6, 2}, {8, 4}, {12, 4}},
    {{0, 2}, {2, 2}, {4, 4}, {8, 4}, {12, 4}}, {{0, 4}, {4, 2}, {6, 2}, {8, 8}},
    {{0, 8}, {8, 4}, {12, 4}},        {{0, 3}, {3, 3}, {6, 2}, {8, 4}, {12, 4}},
    {{0, 4}, {4, 4}, {8, 4}, {12, 2}, {14, 2}}, {{2, 2}, {4, 4}, {8, 6}, {14, 2}},
};
const std::vector<Cell> kEndings = {{{0, 12}}, {{0, 16}}, {{0, 8}, {8, 8}}};

class Composer {
public:
    explicit Composer(const SongPlan& plan) : plan(plan), rng(plan.seed) {}

    Score run() {
        Score score;
        std::string order = plan.intro + plan.body;
        int bars = 0;
        for (char c : order) bars += int(passage(c).chords.size());
        score.rows = bars * kRowsPerBar;
        score.tracks.assign(kChannels, std::vector<it::Cell>(size_t(score.rows)));
        tracks = &score.tracks;
        int row = 0;
        std::map<char, int> seen;
        for (size_t i = 0; i < order.size(); ++i) {
            char c = order[i];
            if (i == plan.intro.size()) score.introRows = row;
            bool full = c >= 'A' && c <= 'Z';
            int repeat = seen[c]++;
            const Passage& p = passage(c);
            bool last = i + 1 == order.size();
            for (size_t b = 0; b < p.chords.size(); ++b) {
                int r = row + int(b) * kRowsPerBar;
                int chord = p.chords[b];
                int next = b + 1 < p.chords.size() ? p.chords[b + 1] : chord;
                chordBar(r, chord, full, b == 0);
                bassBar(r, chord, next, full);
                if (full) drumBar(r, b + 1 == p.chords.size(), b == 0 && repeat + i > 0);
            }
            if (full) melody(row, p, repeat, last && !plan.loops);
            row += int(p.chords.size()) * kRowsPerBar;
        }
        for (int r = 0; r < score.rows; r += kRowsPerPattern)
            set(kControl, r, {it::kNoNote, 0, -1, it::effect('T'), uint8_t(plan.bpm)});
        if (!plan.loops) ending(score.rows);
        return score;
    }

private:
    const Passage& passage(char c) const {
        char upper = char(std::toupper(static_cast<unsigned char>(c)));
        for (const Passage& p : plan.passages)
            if (p.label == upper) return p;
        return plan.passages.front();
    }

    void set(int channel, int row, it::Cell cell) {
        if (row >= 0 && row < int((*tracks)[size_t(channel)].size())) (*tracks)[size_t(channel)][size_t(row)] = cell;
    }
    void note(int channel, int row, int midi, Instrument sample, int volume) {
        set(channel, row, {int16_t(std::clamp(midi, 0, 119)), sample, int8_t(std::clamp(volume, 0, 64)), 0, 0});
    }
    void cut(int channel, int row) { set(channel, row, {it::kNoteCut, 0, -1, 0, 0}); }

    // Pitch of scale step `step` counted from the tonic in the bass octave.
    int pitch(int step) const {
        int octave = int(std::floor(float(step) / 7.0f));
        int index = step - octave * 7;
        return plan.root + plan.scale[size_t(index)] + 12 * octave;
    }
    std::array<int, 3> chordSteps(int degree) const { return {degree - 1, degree + 1, degree + 3}; }

    bool inChord(int step, int degree) const {
        int s = ((step % 7) + 7) % 7;
        for (int c : chordSteps(degree))
            if (((c % 7) + 7) % 7 == s) return true;
        return false;
    }

    // Close voicing around the previous one so the chords move smoothly.
    std::array<int, 3> voice(int degree) {
        std::array<int, 3> best{};
        int bestCost = 1 << 30;
        for (int inversion = 0; inversion < 3; ++inversion) {
            for (int octave = 1; octave <= 2; ++octave) {
                std::array<int, 3> v{};
                auto steps = chordSteps(degree);
                for (int k = 0; k < 3; ++k) {
                    int s = steps[size_t((k + inversion) % 3)] + (k + inversion >= 3 ? 7 : 0);
                    v[size_t(k)] = pitch(s + 7 * octave);
                }
                int cost = 0;
                for (int k = 0; k < 3; ++k) cost += std::abs(v[size_t(k)] - lastVoicing[size_t(k)]);
                if (cost < bestCost) {
                    bestCost = cost;
                    best = v;
                }
            }
        }
        lastVoicing = best;
        return best;
    }

    void chordBar(int row, int degree, bool full, bool passageStart) {
        std::array<int, 3> v = voice(degree);
        bool changed = degree != lastChord || passageStart;
        lastChord = degree;
        int padVolume = full ? 26 : 34;
        switch (plan.chords) {
            case ChordStyle::Pad:
                if (changed)
                    for (int k = 0; k < 3; ++k) note(kChord1 + k, row, v[size_t(k)], plan.chordSound, padVolume);
                break;
            case ChordStyle::Arp8:
            case ChordStyle::Arp16: {
                if (changed)
                    for (int k = 0; k < 3; ++k) note(kChord1 + k, row, v[size_t(k)], kPad, full ? 18 : 26);
                int step = plan.chords == ChordStyle::Arp8 ? 2 : 1;
                static const int shape[8] = {0, 1, 2, 3, 2, 1, 2, 3};
                for (int r = 0, i = 0; r < kRowsPerBar; r += step, ++i) {
                    int s = shape[i % 8];
                    int p = s == 3 ? v[0] + 12 : v[size_t(s)];
                    note(kArp, row + r, p, plan.chordSound, (r % 4 == 0 ? 40 : 30) - (full ? 0 : 6));
                }
                break;
            }
            case ChordStyle::Offbeat:
                for (int r = 2; r < kRowsPerBar; r += 4)
                    for (int k = 0; k < 3; ++k) note(kChord1 + k, row + r, v[size_t(k)], plan.chordSound, r == 2 ? 34 : 28);
                break;
            case ChordStyle::Stabs:
                for (int r : {0, 6, 12})
                    for (int k = 0; k < 3; ++k) note(kChord1 + k, row + r, v[size_t(k)], plan.chordSound, r ? 30 : 38);
                for (int r : {4, 10}) for (int k = 0; k < 3; ++k) cut(kChord1 + k, row + r);
                cut(kChord1, row + 15);
                cut(kChord2, row + 15);
                cut(kChord3, row + 15);
                break;
        }
    }

    void bassBar(int row, int degree, int next, bool full) {
        int root = pitch(degree - 1);
        if (root > plan.root + 7) root -= 12;
        int fifth = pitch(degree + 3) - (pitch(degree + 3) - root >= 12 ? 12 : 0);
        int volume = full ? 58 : 48;
        switch (plan.bass) {
            case BassStyle::Whole: note(kBassLine, row, root, kBass, volume); break;
            case BassStyle::Halves:
                note(kBassLine, row, root, kBass, volume);
                note(kBassLine, row + 8, full ? fifth : root, kBass, volume - 6);
                break;
            case BassStyle::RootFifth:
                for (int beat = 0; beat < 4; ++beat)
                    note(kBassLine, row + beat * 4, beat % 2 ? fifth : (beat == 2 ? root + 12 : root), kBass, volume - (beat % 2) * 6);
                break;
            case BassStyle::Eighths:
                for (int r = 0; r < kRowsPerBar; r += 2) {
                    int p = r == 14 && next != degree ? pitch(next - 1) + (pitch(next - 1) > root ? -1 : 1) : root;
                    if (r == 6 || r == 12) p = r == 6 ? root + 12 : fifth;
                    note(kBassLine, row + r, p, kBass, volume - (r % 4 ? 10 : 0));
                }
                break;
            case BassStyle::Walking: {
                int target = pitch(next - 1);
                if (target > plan.root + 7) target -= 12;
                int third = pitch(degree + 1);
                if (third - root >= 12) third -= 12;
                int approach = target + (target > fifth ? -1 : 1);
                const int line[4] = {root, third, fifth, approach};
                for (int beat = 0; beat < 4; ++beat) note(kBassLine, row + beat * 4, line[beat], kBass, volume - 4);
                break;
            }
        }
    }

    void drumBar(int row, bool fill, bool crash) {
        auto kick = [&](int r, int v) { note(kKickCh, row + r, 60, kKick, v); };
        auto snare = [&](int r, int v) { note(kSnareCh, row + r, 60, kSnare, v); };
        auto hat = [&](int r, int v) { note(kHatCh, row + r, 60, kHat, v); };
        switch (plan.drums) {
            case DrumStyle::Soft:
                kick(0, 48);
                hat(4, 22);
                hat(12, 22);
                if (fill) snare(12, 30);
                break;
            case DrumStyle::Rock:
                kick(0, 60);
                kick(8, 56);
                kick(10, 44);
                snare(4, 50);
                snare(12, 50);
                for (int r = 0; r < 16; r += 2) hat(r, r % 4 ? 22 : 30);
                break;
            case DrumStyle::Shuffle:
                kick(0, 56);
                kick(11, 40);
                snare(4, 44);
                snare(12, 44);
                for (int r : {0, 3, 4, 7, 8, 11, 12, 15}) hat(r, r % 4 ? 18 : 28);
                break;
            case DrumStyle::Tribal:
                kick(0, 60);
                kick(8, 52);
                for (int r : {3, 6, 10, 14}) note(kPercCh, row + r, r == 10 ? 55 : 60, kTom, 40);
                snare(12, 36);
                hat(4, 20);
                break;
            case DrumStyle::Driving:
                for (int r = 0; r < 16; r += 4) kick(r, 58);
                snare(4, 50);
                snare(12, 50);
                for (int r = 0; r < 16; ++r) hat(r, r % 2 ? 14 : 26);
                note(kPercCh, row + 14, 60, kOpenHat, 24);
                break;
            case DrumStyle::March:
                kick(0, 56);
                kick(8, 50);
                for (int r : {4, 10, 12, 14}) snare(r, r == 4 || r == 12 ? 46 : 30);
                hat(0, 20);
                hat(8, 20);
                break;
        }
        if (fill) {
            for (int r = 8; r < 16; r += 2) note(kPercCh, row + r, 64 - r / 2, kTom, 40);
            snare(14, 42);
            snare(15, 36);
        }
        if (crash) note(kPercCh, row, 60, kCrash, 34);
    }

    int nearestChordStep(int from, int degree) const {
        for (int d = 0; d < 7; ++d) {
            if (inChord(from + d, degree)) return from + d;
            if (inChord(from - d, degree)) return from - d;
        }
        return from;
    }

    void melody(int row, const Passage& p, int repeat, bool finalEnding) {
        auto it = melodies.find(p.label);
        if (it == melodies.end()) it = melodies.emplace(p.label, makeMelody(p)).first;
        const std::vector<std::pair<Note, int>>& line = it->second;
        for (size_t i = 0; i < line.size(); ++i) {
            auto [n, step] = line[i];
            int start = row + n.start;
            bool lastNote = i + 1 == line.size();
            if (lastNote && (repeat > 0 || finalEnding)) step = nearestChordStep(step, p.chords.back() == 5 && !finalEnding ? 5 : 1);
            int volume = (n.start % 8 == 0 ? 52 : 46) + (plan.lead == kBrass ? -4 : 0);
            note(kMelody, start, pitch(step) , plan.lead, volume);
            // Long notes fall back a little before the next one so the phrases breathe.
            if (n.length >= 4) set(kMelody, start + n.length - 1, {it::kNoNote, 0, 24, 0, 0});
            if (repeat > 0) note(kHarmony, start, pitch(step - 2), plan.chords == ChordStyle::Pad ? kPluck : kBell, volume - 20);
        }
    }

    std::vector<std::pair<Note, int>> makeMelody(const Passage& p) {
        const std::vector<Cell>& cells = kCells;
        size_t a = size_t(rng.range(0.0f, float(cells.size()) - 0.01f));
        size_t b = size_t(rng.range(0.0f, float(cells.size()) - 0.01f));
        size_t c = size_t(rng.range(0.0f, float(cells.size()) - 0.01f));
        std::vector<std::pair<Note, int>> line;
        int centerStep = 0;
        while (pitch(centerStep + 1) <= plan.melodyCenter) ++centerStep;
        int step = nearestChordStep(centerStep, p.chords.front());
        int bars = int(p.chords.size());
        for (int bar = 0; bar < bars; ++bar) {
            int inPhrase = bar % 4;
            bool phraseEnd = inPhrase == 3;
            const Cell& cell = phraseEnd ? kEndings[size_t(bar / 4 + a) % kEndings.size()]
                                         : cells[inPhrase == 0 ? a : (inPhrase == 1 ? b : (bar < 4 ? a : c))];
            int degree = p.chords[size_t(bar)];
            // Up over the first half of a phrase, down over the second.
            int direction = inPhrase < 2 ? 1 : -1;
            for (const Note& n : cell) {
                bool strong = n.start % 8 == 0;
                float roll = rng.next();
                if (strong) {
                    step = nearestChordStep(step + (roll > 0.2f ? direction : 0), degree);
                } else if (roll > -0.5f) {
                    step += roll > 0.6f ? 2 * direction : direction;
                } else if (roll > -0.8f) {
                    step -= direction;
                }
                // A third strike of one pitch goes on instead.
                if (line.size() >= 2 && line[line.size() - 1].second == step && line[line.size() - 2].second == step)
                    step += direction;
                step = std::clamp(step, centerStep - 5, centerStep + 6);
                if (phraseEnd && &n == &cell.back()) step = nearestChordStep(step, degree);
                line.push_back({{bar * kRowsPerBar + n.start, n.length}, step});
            }
        }
        return line;
    }

    // Pieces that end (jingles, the intro) fade their held notes over the last bar.
    void ending(int rows) {
        int from = rows - kRowsPerBar;
        for (int r = from; r < rows; r += 2) {
            int v = 40 * (rows - r) / kRowsPerBar;
            for (int ch : {kMelody, kChord1, kChord2, kChord3})
                if ((*tracks)[size_t(ch)][size_t(r)].note == it::kNoNote)
                    set(ch, r, {it::kNoNote, 0, int8_t(std::min(v, 40)), 0, 0});
        }
        for (int ch = 0; ch < kControl; ++ch) cut(ch, rows - 1);
    }

    const SongPlan& plan;
    synth::Rng rng;
    std::vector<std::vector<it::Cell>>* tracks = nullptr;
    std::map<char, std::vector<std::pair<Note, int>>> melodies;
    std::array<int, 3> lastVoicing{60, 64, 67};
    int lastChord = 0;
};

}  // namespace

Score compose(const SongPlan& plan) { return Composer(plan).run(); }
