// Turns a song plan into notes: voiced chords, a bass line, a melody in eight-bar
// phrases built from the piece's own rhythm cells and a contour, and drums, all kept
// to the plan's key.
#include "Composer.h"
#include "Synth.h"
#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The three chord channels must stay next to each other, since the chord code reaches them as
// kChord1 + k.
enum Channel { kMelody = kMelodyChannel, kHarmony, kChord1, kChord2, kChord3, kArp, kBassLine, kKickCh, kSnareCh,
               kHatCh, kPercCh, kCrashCh };

// Both are in rows. In a rhythm cell start counts from the bar, in a finished melody from the
// first row of the passage.
struct Note {
    int start, length;
};
using Cell = std::vector<Note>;  // one bar of rhythm, in sixteenths

// Bar rhythms by how busy they are; a piece draws its own few from its pool.
const std::vector<Cell> kCalmCells = {
    {{0, 8}, {8, 8}},           {{0, 12}, {12, 4}},         {{0, 4}, {4, 12}},
    {{0, 6}, {6, 10}},          {{0, 8}, {8, 4}, {12, 4}},  {{4, 4}, {8, 8}},
    {{0, 10}, {10, 2}, {12, 4}}, {{0, 6}, {6, 6}, {12, 4}},
};
const std::vector<Cell> kModerateCells = {
    {{0, 4}, {4, 4}, {8, 8}},           {{0, 6}, {6, 2}, {8, 4}, {12, 4}}, {{0, 4}, {4, 2}, {6, 2}, {8, 8}},
    {{0, 3}, {3, 3}, {6, 2}, {8, 8}},   {{2, 2}, {4, 4}, {8, 6}, {14, 2}}, {{0, 4}, {6, 2}, {8, 4}, {12, 4}},
    {{0, 2}, {2, 6}, {8, 2}, {10, 6}},  {{0, 4}, {4, 4}, {8, 4}, {12, 4}}, {{0, 8}, {8, 2}, {10, 2}, {12, 4}},
};
const std::vector<Cell> kBusyCells = {
    {{0, 2}, {2, 2}, {4, 4}, {8, 4}, {12, 4}},          {{0, 3}, {3, 3}, {6, 2}, {8, 4}, {12, 4}},
    {{0, 4}, {4, 4}, {8, 4}, {12, 2}, {14, 2}},         {{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 4}, {12, 4}},
    {{0, 3}, {3, 3}, {6, 3}, {9, 3}, {12, 4}},          {{0, 2}, {2, 4}, {6, 2}, {8, 2}, {10, 2}, {12, 4}},
    {{0, 1}, {1, 1}, {2, 2}, {4, 4}, {8, 4}, {12, 4}},  {{0, 4}, {4, 2}, {6, 2}, {8, 2}, {10, 2}, {12, 4}},
};
// Bars that end a half phrase (open) and a whole phrase (closed).
const std::vector<Cell> kOpenEndings = {
    {{0, 12}}, {{0, 4}, {4, 12}}, {{0, 6}, {6, 10}}, {{0, 2}, {2, 2}, {4, 12}}, {{0, 8}, {8, 8}}, {{0, 3}, {3, 13}},
};
const std::vector<Cell> kClosedEndings = {
    {{0, 16}}, {{0, 8}, {8, 8}}, {{0, 4}, {4, 4}, {8, 8}}, {{0, 3}, {3, 3}, {6, 10}}, {{0, 2}, {2, 14}}, {{0, 6}, {6, 6}, {12, 4}},
};

// Up through the first half of each half phrase, down through the second.
constexpr int kContour[8] = {1, 1, -1, -1, 1, 1, -1, -1};

// Builds one Score in a single run(). Chords, bass and drums are written bar by bar, the melody a
// passage at a time, and all of them go through set() into the score's tracks. What carries over
// between bars is the last voicing and chord; between passages it is the melodies already made and
// the random generator.
class Composer {
public:
    Composer(const SongPlan& plan, const SampleNumbers& samples) : plan(plan), samples(samples), rng(plan.seed) {}

    // The length is added up first so that every track has its full size before anything is
    // written. After that the passages are laid end to end, with row as the running position.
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
            // The body starts here, which is row 0 when the intro is empty.
            if (i == plan.intro.size()) score.introRows = row;
            // A capital label plays the passage with drums and melody; the same letter in lower
            // case has only chords and bass.
            bool full = c >= 'A' && c <= 'Z';
            // Counts earlier plays of this exact letter, so a lower-case break does not make the
            // next full passage a repeat.
            int repeat = seen[c]++;
            const Passage& p = passage(c);
            bool last = i + 1 == order.size();
            // Fills and crashes mark a change of section, the loop's return included.
            char next = !last ? order[i + 1] : (plan.loops ? plan.body.front() : c);
            // With no intro and a looping body AABB, the first A and the first B open with a
            // crash, and the second A and the second B close with a fill. Without a loop the outer
            // edges compare with themselves and get neither.
            char previous = i > 0 ? order[i - 1] : (plan.loops ? plan.body.back() : c);
            for (size_t b = 0; b < p.chords.size(); ++b) {
                int r = row + int(b) * kRowsPerBar;
                int chord = p.chords[b];
                // The last bar of a passage takes its own chord as the next, so the bass does not
                // lead across into the following passage.
                int nextChord = b + 1 < p.chords.size() ? p.chords[b + 1] : chord;
                chordBar(r, chord, full, b == 0);
                bassBar(r, chord, nextChord, full);
                if (full) drumBar(r, b + 1 == p.chords.size() && next != c, b == 0 && previous != c);
            }
            if (full) melody(row, p, repeat, last && !plan.loops);
            row += int(p.chords.size()) * kRowsPerBar;
        }
        // The tempo is repeated at the first row of each pattern, so playback entering at any of
        // them picks it up.
        for (int r = 0; r < score.rows; r += kRowsPerPattern)
            set(kTempoChannel, r, {it::kNoNote, 0, -1, it::effect('T'), uint8_t(plan.bpm)});
        // Has to come last, because it removes notes that the passages have already written.
        if (!plan.loops) ending(score.rows);
        return score;
    }

private:
    // Finds the passage for a label in either case. An unknown label falls back on the first
    // passage, so the plan needs at least one.
    const Passage& passage(char c) const {
        char upper = char(std::toupper(static_cast<unsigned char>(c)));
        for (const Passage& p : plan.passages)
            if (p.label == upper) return p;
        return plan.passages.front();
    }

    // Rows outside the score are dropped, so callers may write past the end. A write replaces the
    // whole cell, which means the later of two writes to one row wins.
    void set(int channel, int row, it::Cell cell) {
        if (row >= 0 && row < int((*tracks)[size_t(channel)].size())) (*tracks)[size_t(channel)][size_t(row)] = cell;
    }
    void note(int channel, int row, int midi, Voice voice, int volume) {
        set(channel, row, {int16_t(std::clamp(midi, 0, 119)), samples[size_t(voice)], int8_t(std::clamp(volume, 0, 64)), 0, 0});
    }
    void cut(int channel, int row) { set(channel, row, {it::kNoteCut, 0, -1, 0, 0}); }

    // Pitch of scale step `step` counted from the tonic in the bass octave.
    int pitch(int step) const {
        // Rounding down keeps steps below the tonic right: step -1 gives octave -1 and index 6,
        // the top scale note one octave lower. Step 9 gives octave 1 and index 2.
        int octave = int(std::floor(float(step) / 7.0f));
        int index = step - octave * 7;
        return plan.root + plan.scale[size_t(index)] + 12 * octave;
    }
    // Degrees count from 1 and steps from 0, so degree 5 gives steps 4, 6 and 8: every other note
    // of the scale.
    std::array<int, 3> chordSteps(int degree) const { return {degree - 1, degree + 1, degree + 3}; }

    // Compares without regard to octave by folding both sides into 0 to 6. Step -3 folds to 4 and
    // so belongs to the chord on degree 5.
    bool inChord(int step, int degree) const {
        int s = ((step % 7) + 7) % 7;
        for (int c : chordSteps(degree))
            if (((c % 7) + 7) % 7 == s) return true;
        return false;
    }

    // Close voicing around the previous one so the chords move smoothly.
    std::array<int, 3> voice(int degree) {
        // Tries three inversions in two octaves and keeps the one whose notes move the fewest
        // semitones in total from the last voicing; on a tie the earlier one stays.
        std::array<int, 3> best{};
        int bestCost = 1 << 30;
        for (int inversion = 0; inversion < 3; ++inversion) {
            for (int octave = 1; octave <= 2; ++octave) {
                std::array<int, 3> v{};
                auto steps = chordSteps(degree);
                for (int k = 0; k < 3; ++k) {
                    // Notes that wrap round the chord go up an octave to stay in rising order:
                    // degree 1 in its first inversion is steps 2, 4 and 7.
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

    // The accompaniment stays under the tune: quieter in full passages, where the
    // melody plays, than in the intros and breaks, where it does not.
    void chordBar(int row, int degree, bool full, bool passageStart) {
        // Asked for in each bar, even when no chord is struck, so the next choice starts from the
        // right place. A repeated degree finds its own last voicing at cost 0 and keeps it.
        std::array<int, 3> v = voice(degree);
        // Held chords are struck again only on a new degree or at the start of a passage;
        // otherwise the earlier notes ring on.
        bool changed = degree != lastChord || passageStart;
        lastChord = degree;
        Voice sound = plan.sound.chords;
        switch (plan.chords) {
            case ChordStyle::Pad:
                if (changed)
                    for (int k = 0; k < 3; ++k) note(kChord1 + k, row, v[size_t(k)], sound, full ? 14 : 30);
                break;
            case ChordStyle::Arp8:
            case ChordStyle::Arp16: {
                if (changed)
                    for (int k = 0; k < 3; ++k) note(kChord1 + k, row, v[size_t(k)], sound, full ? 10 : 22);
                int step = plan.chords == ChordStyle::Arp8 ? 2 : 1;
                // Entries 0 to 2 pick a note of the voicing, and 3 is its lowest note an octave
                // up. Eighths run through the shape once a bar, sixteenths twice.
                static const int shape[8] = {0, 1, 2, 3, 2, 1, 2, 3};
                for (int r = 0, i = 0; r < kRowsPerBar; r += step, ++i) {
                    int s = shape[i % 8];
                    int p = s == 3 ? v[0] + 12 : v[size_t(s)];
                    note(kArp, row + r, p, plan.sound.arp, full ? (r % 4 == 0 ? 16 : 12) : (r % 4 == 0 ? 28 : 22));
                }
                break;
            }
            case ChordStyle::Offbeat:
                for (int r = 2; r < kRowsPerBar; r += 4)
                    for (int k = 0; k < 3; ++k) note(kChord1 + k, row + r, v[size_t(k)], sound, (r == 2 ? 15 : 12) + (full ? 0 : 12));
                break;
            case ChordStyle::Stabs:
                for (int r : {0, 6, 12})
                    for (int k = 0; k < 3; ++k) note(kChord1 + k, row + r, v[size_t(k)], sound, (r ? 15 : 20) + (full ? 0 : 8));
                // Each stab is cut three rows after it starts.
                for (int r : {3, 9, 15})
                    for (int k = 0; k < 3; ++k) cut(kChord1 + k, row + r);
                break;
        }
    }

    void bassBar(int row, int degree, int next, bool full) {
        int root = pitch(degree - 1);
        // Keeps the bass low: in a major scale the root of degree 6 lies 9 semitones above the
        // tonic and drops to 3 below it.
        if (root > plan.root + 7) root -= 12;
        // Brings the fifth within an octave of the root, which may itself have been lowered. For
        // degree 6 in major it goes from 16 to 4 semitones above the tonic, 7 above the root at
        // -3.
        int fifth = pitch(degree + 3) - (pitch(degree + 3) - root >= 12 ? 12 : 0);
        int volume = full ? 40 : 36;
        Voice bass = plan.sound.bass;
        switch (plan.bass) {
            case BassStyle::Whole: note(kBassLine, row, root, bass, volume); break;
            case BassStyle::Halves:
                note(kBassLine, row, root, bass, volume);
                note(kBassLine, row + 8, full ? fifth : root, bass, volume - 6);
                break;
            case BassStyle::RootFifth:
                for (int beat = 0; beat < 4; ++beat)
                    note(kBassLine, row + beat * 4, beat % 2 ? fifth : (beat == 2 ? root + 12 : root), bass, volume - (beat % 2) * 6);
                break;
            case BassStyle::Eighths:
                for (int r = 0; r < kRowsPerBar; r += 2) {
                    // On row 14, when the chord is about to change, the line plays a semitone
                    // beside the next root: below it if that root is higher than this one,
                    // otherwise above.
                    int p = r == 14 && next != degree ? pitch(next - 1) + (pitch(next - 1) > root ? -1 : 1) : root;
                    if (r == 6 || r == 12) p = r == 6 ? root + 12 : fifth;
                    note(kBassLine, row + r, p, bass, volume - (r % 4 ? 10 : 2));
                    // Short notes: the line pulses instead of droning.
                    cut(kBassLine, row + r + 1);
                }
                break;
            case BassStyle::Walking: {
                int target = pitch(next - 1);
                if (target > plan.root + 7) target -= 12;
                int third = pitch(degree + 1);
                if (third - root >= 12) third -= 12;
                // The fourth beat stands a semitone from the next root, on the side the line comes
                // from. In major, degree 1 going to 4 walks 0, 4, 7, 6 semitones above the tonic
                // and lands on 5.
                int approach = target + (target > fifth ? -1 : 1);
                const int line[4] = {root, third, fifth, approach};
                for (int beat = 0; beat < 4; ++beat) note(kBassLine, row + beat * 4, line[beat], bass, volume - 4);
                break;
            }
        }
    }

    void drumBar(int row, bool fill, bool crash) {
        const Kit& kit = plan.sound.kit;
        // The kit keeps out of the tune's way: every hit at four fifths of its figure.
        auto hit = [&](int channel, int r, int pitch, Voice v, int volume) { note(channel, row + r, pitch, v, volume * 4 / 5); };
        auto kick = [&](int r, int v) { hit(kKickCh, r, 60, kit.kick, v); };
        auto snare = [&](int r, int v) { hit(kSnareCh, r, 60, kit.snare, v); };
        auto hat = [&](int r, int v) { hit(kHatCh, r, 60, kit.hat, v); };
        auto perc = [&](int r, int v) { hit(kPercCh, r, 60, kit.perc, v); };
        switch (plan.drums) {
            case DrumStyle::Soft:
                kick(0, 44);
                hat(4, 24);
                hat(12, 24);
                for (int r : {2, 6, 10, 14}) perc(r, 16);
                break;
            case DrumStyle::Rock:
                kick(0, 54);
                kick(8, 50);
                kick(10, 40);
                snare(4, 46);
                snare(12, 46);
                for (int r = 0; r < 16; r += 2) hat(r, r % 4 ? 18 : 26);
                break;
            case DrumStyle::Shuffle:
                kick(0, 50);
                kick(11, 36);
                snare(4, 40);
                snare(12, 40);
                for (int r : {0, 3, 4, 7, 8, 11, 12, 15}) hat(r, r % 4 ? 14 : 22);
                perc(8, 18);
                break;
            case DrumStyle::Tribal:
                kick(0, 54);
                kick(8, 48);
                for (int r : {3, 6, 10, 14}) hit(kPercCh, r, r == 10 ? 55 : 60, kit.tom, 36);
                snare(12, 34);
                hat(4, 24);
                hat(12, 20);
                break;
            case DrumStyle::Driving:
                for (int r = 0; r < 16; r += 4) kick(r, 52);
                snare(4, 46);
                snare(12, 46);
                for (int r = 0; r < 16; ++r) hat(r, r % 2 ? 16 : 28);
                perc(14, 24);
                break;
            case DrumStyle::March:
                kick(0, 50);
                kick(8, 46);
                for (int r : {4, 10, 12, 14}) snare(r, r == 4 || r == 12 ? 42 : 28);
                hat(0, 22);
                hat(8, 22);
                perc(6, 18);
                break;
        }
        // Comes after the pattern because its hits must replace those already on the same rows.
        // The toms fall a semitone at a time, from 60 on row 8 to 57 on row 14.
        if (fill) {
            for (int r = 8; r < 16; r += 2) hit(kPercCh, r, 64 - r / 2, kit.tom, 38);
            snare(14, 40);
            snare(15, 34);
        }
        if (crash) hit(kCrashCh, 0, 60, kit.crash, 36);
    }

    // Searches outwards and tries upwards first, so from step 1 in the chord on degree 1 the
    // answer is 2, not 0. Chord notes lie at most three steps apart, so one is found within a
    // single step.
    int nearestChordStep(int from, int degree) const {
        for (int d = 0; d < 7; ++d) {
            if (inChord(from + d, degree)) return from + d;
            if (inChord(from - d, degree)) return from - d;
        }
        return from;
    }

    void melody(int row, const Passage& p, int repeat, bool finalEnding) {
        // The tune is made once per label and reused, so a returning passage is recognisable and
        // takes no new random numbers.
        auto it = melodies.find(p.label);
        if (it == melodies.end()) it = melodies.emplace(p.label, makeMelody(p)).first;
        const std::vector<std::pair<Note, int>>& line = it->second;
        for (size_t i = 0; i < line.size(); ++i) {
            auto [n, step] = line[i];
            int start = row + n.start;
            bool lastNote = i + 1 == line.size();
            // The first time round the last note stays as composed. On a repeat, or at the very
            // end, it moves to the nearest note of the home chord, or of the chord on 5 if the
            // passage stops there and the piece goes on.
            if (lastNote && (repeat > 0 || finalEnding)) step = nearestChordStep(step, p.chords.back() == 5 && !finalEnding ? 5 : 1);
            int volume = n.start % 8 == 0 ? 64 : 58;
            note(kMelody, start, pitch(step), plan.sound.lead, volume);
            // Long notes fall back a little before the next one so the phrases breathe.
            if (n.length >= 4) set(kMelody, start + n.length - 1, {it::kNoNote, 0, 32, 0, 0});
            // Repeats add a second voice two scale steps lower, much quieter: 28 under a 64, 22
            // under a 58.
            if (repeat > 0) note(kHarmony, start, pitch(step - 2), plan.sound.harmony, volume - 36);
        }
    }

    const std::vector<Cell>& pool() const {
        switch (plan.motion) {
            case Motion::Calm: return kCalmCells;
            case Motion::Moderate: return kModerateCells;
            case Motion::Busy: return kBusyCells;
        }
        return kModerateCells;
    }

    // The small deduction keeps the index below count even at the upper end of the range: 8
    // choices give at most 7.99, so 7.
    size_t pick(size_t count) { return size_t(rng.range(0.0f, float(count) - 0.01f)); }

    // Eight-bar phrases: a question (a b a' open) answered (a b c closed); the answer
    // starts with the question's own first two bars. Four-bar passages are one answer.
    std::vector<std::pair<Note, int>> makeMelody(const Passage& p) {
        const std::vector<Cell>& cells = pool();
        size_t a = pick(cells.size()), b = pick(cells.size()), c = pick(cells.size()), a2 = pick(cells.size());
        const Cell& open = kOpenEndings[pick(kOpenEndings.size())];
        const Cell& closed = kClosedEndings[pick(kClosedEndings.size())];
        std::vector<std::pair<Note, int>> line;
        // Climbs to the last step that does not pass the plan's centre, and stays at 0 if step 1
        // is already higher.
        int centerStep = 0;
        while (pitch(centerStep + 1) <= plan.melodyCenter) ++centerStep;
        int step = nearestChordStep(centerStep, p.chords.front());
        int bars = int(p.chords.size());
        std::vector<std::vector<int>> barSteps(static_cast<size_t>(bars));
        for (int bar = 0; bar < bars; ++bar) {
            // A four-bar passage takes slots 4 to 7, the answer; longer ones go round all eight.
            int inPhrase = bars == 4 ? bar + 4 : bar % 8;
            // 0 to 2 stand for the cells a, b and c, 3 for a2, -1 for the open ending and -2 for
            // the closed one.
            static const int kCellOf[8] = {0, 1, 3, -1, 0, 1, 2, -2};
            int which = kCellOf[inPhrase];
            const Cell& cell = which == -1 ? open : which == -2 ? closed
                                                                : cells[which == 0 ? a : which == 1 ? b : which == 2 ? c : a2];
            int degree = p.chords[size_t(bar)];
            int direction = kContour[inPhrase];
            // The answer repeats the question's opening where the harmony allows.
            int echo = bar - 4;
            // In the first four bars echo is negative; the tests before it stop the expression
            // before it is used as an index.
            bool repeatOpening = bars == 8 && (inPhrase == 4 || inPhrase == 5) &&
                                 barSteps[size_t(echo)].size() == cell.size();
            for (size_t k = 0; k < cell.size(); ++k) {
                const Note& n = cell[k];
                bool strong = n.start % 8 == 0;
                if (repeatOpening) {
                    // Copies the pitch from four bars earlier and moves it only where a strong
                    // note would clash with the present chord.
                    step = barSteps[size_t(echo)][k];
                    if (strong && !inChord(step, degree)) step = nearestChordStep(step, degree);
                } else {
                    // One roll decides the move. A strong note goes one step with the contour
                    // above 0.2, then settles on a chord note. A weak one goes two steps above
                    // 0.6, one above -0.5, one step back above -0.8, and otherwise stays: from
                    // step 4 on a rising bar, 0.7 leads to 6.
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
                }
                // Holds the tune to a range of 11 steps round its centre.
                step = std::clamp(step, centerStep - 5, centerStep + 6);
                // The last note of an ending bar rests on the chord. This follows the clamp, so it
                // may lie one step outside that range.
                if (which < 0 && k + 1 == cell.size()) step = nearestChordStep(step, degree);
                // Stored after all adjustments, so the answer echoes the notes as they are really
                // played.
                barSteps[size_t(bar)].push_back(step);
                line.push_back({{bar * kRowsPerBar + n.start, n.length}, step});
            }
        }
        return line;
    }

    // Pieces that end (jingles, the intro) let their last notes ring: nothing new
    // starts in the last bar, and every channel stops on its final row.
    void ending(int rows) {
        // Starts one row into the last bar, so notes on its first row survive. The test for 0 to
        // 119 matches the range note() writes, which leaves cells without a pitch alone.
        for (int r = rows - kRowsPerBar + 1; r < rows; ++r)
            for (int ch = 0; ch < kTempoChannel; ++ch)
                if ((*tracks)[size_t(ch)][size_t(r)].note >= 0 && (*tracks)[size_t(ch)][size_t(r)].note < 120)
                    (*tracks)[size_t(ch)][size_t(r)] = {};
        // Cutting after the clearing stops whatever still rings; the tempo channel is not touched.
        for (int ch = 0; ch < kTempoChannel; ++ch) cut(ch, rows - 1);
    }

    // Plan and samples are held by reference and must outlive the composer.
    const SongPlan& plan;
    const SampleNumbers& samples;
    // Only makeMelody() draws from it, so an added or removed draw there changes all the tunes
    // made afterwards.
    synth::Rng rng;
    // Points into run()'s local score, so the writing methods may be called only from within
    // run().
    std::vector<std::vector<it::Cell>>* tracks = nullptr;
    std::map<char, std::vector<std::pair<Note, int>>> melodies;
    // The first chord is voiced as close to these notes as it can be.
    std::array<int, 3> lastVoicing{60, 64, 67};
    // 0 matches no degree, since those count from 1.
    int lastChord = 0;
};

}  // namespace

Score compose(const SongPlan& plan, const SampleNumbers& samples) { return Composer(plan, samples).run(); }
