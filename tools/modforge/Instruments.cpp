// Instrument samples for the songs, synthesised here. Sustained sounds loop over an
// exact whole number of cycles so the loop never clicks; struck sounds decay. The chip
// voices copy what a console sound chip does: pulse waves of several duties, a
// triangle, two kinds of noise, and a 4-bit volume envelope stepped 60 times a second.
#include "Instruments.h"
#include "Synth.h"
#include <algorithm>
#include <cmath>

using namespace synth;

namespace {

// Loops are 128 cycles of a 168-sample period (262.5 Hz at 44100 Hz).
constexpr int kPeriod = 168;
// Detuned voices run a whole number of cycles more or less than this per loop. A detune of 1 gives
// 129 cycles, about 13 cents sharp, and beats against 128 exactly once per loop, so the beating
// joins up too.
constexpr int kLoopCycles = 128;
constexpr int kLoopLength = kPeriod * kLoopCycles;
constexpr float kMiddleC = 261.6256f;
constexpr float kBassC = kMiddleC / 4.0f;

// The clamp keeps a value beyond full scale from wrapping in the int16_t cast: 1.2 becomes 32767,
// while 0.5 becomes 16384.
std::vector<int16_t> toPcm(Buffer b, float peak) {
    finish(b, peak, 0.0f);
    std::vector<int16_t> out(b.size());
    for (size_t i = 0; i < b.size(); ++i) out[i] = int16_t(std::lround(std::clamp(b[i], -1.0f, 1.0f) * 32767.0f));
    return out;
}

// Playback rate at which a sample made at `pitch` sounds middle C on note C-5. Made at kMiddleC
// this is 44100; made at kBassC it is 176400, so such a bass has to be played two octaves lower,
// on C-3, to sound as it was made.
uint32_t c5SpeedFor(float pitch) { return uint32_t(std::lround(44100.0 * kMiddleC / pitch)); }

// Harmonic amplitudes and phases (radians) of one waveform.
struct Spectrum {
    // Index h holds harmonic h + 1. The phase list may be shorter than this one: additive takes
    // missing phases as 0.
    std::vector<float> amplitude;
    std::vector<float> phase;
};

// loops + 1 loop lengths of the spectrum, voiced once per detune (whole cycles per loop).
Buffer additive(const Spectrum& s, const std::vector<int>& detune, int loops) {
    // The one extra length is the loop itself; the lengths before it leave room for an attack or a
    // falling envelope.
    size_t length = size_t(kLoopLength * (loops + 1));
    Buffer b(length, 0.0f);
    for (int d : detune) {
        double cycles = double(kLoopCycles + d);
        for (size_t h = 0; h < s.amplitude.size(); ++h) {
            if (s.amplitude[h] == 0.0f) continue;
            // Whole cycles times whole harmonic numbers make each partial repeat after kLoopLength
            // samples, so the wave at i and at i + 21504 agrees and the loop joins without a step.
            // A fractional cycle count would break this.
            double w = 2.0 * M_PI * cycles * double(h + 1) / double(kLoopLength);
            double phase = h < s.phase.size() ? double(s.phase[h]) : 0.0;
            for (size_t i = 0; i < length; ++i) b[i] += s.amplitude[h] * float(std::sin(w * double(i) + phase));
        }
    }
    return b;
}

// loopEnd is one past the last sample, so the buffer must run from loopStart to its end in whole
// cycles of each voice it contains.
it::Sample looped(const char* name, Buffer b, size_t loopStart, float peak) {
    it::Sample s;
    s.name = name;
    s.data = toPcm(std::move(b), peak);
    // These samples are made at 262.5 Hz, a little above middle C, so the rate comes out as 43953
    // instead of 44100 to bring C-5 into tune.
    s.c5Speed = uint32_t(std::lround(44100.0 * kMiddleC / (44100.0 / kPeriod)));
    s.loop = true;
    s.loopStart = uint32_t(loopStart);
    s.loopEnd = uint32_t(s.data.size());
    return s;
}

// A sustained sound: harmonics over detuned voices, an attack over attackLoops loop
// lengths, then the loop.
it::Sample sustained(const char* name, const std::vector<float>& harmonics, const std::vector<int>& detune,
                     float attack, int attackLoops, float peak) {
    Spectrum s{harmonics, {}};
    // With these phases the waveform does not begin at zero. The attack ramp below is 0 at the
    // first sample and so hides that step.
    for (size_t h = 0; h < harmonics.size(); ++h) s.phase.push_back(float(h) * 1.3f);
    Buffer b;
    for (int d : detune) {
        Spectrum voiced = s;
        // Each voice gets its own phase shift, -0.7 and +0.7 for detunes {-1, 1}, so detuned
        // voices do not start in step.
        for (float& p : voiced.phase) p += float(d) * 0.7f;
        mix(b, additive(voiced, {d}, attackLoops));
    }
    // The ramp must reach 1 before the loop starts, or the level would jump at each pass. The
    // pad's 0.25 s attack takes 11025 samples at 44100 Hz, well inside its two attack loop lengths
    // of 43008.
    for (size_t i = 0; i < b.size(); ++i) b[i] *= std::min(1.0f, float(i) / kRate / attack);
    return looped(name, std::move(b), size_t(kLoopLength * attackLoops), peak);
}

// A struck sound made at `pitch`, decaying; its tail fades so a note that rings out
// ends at zero.
it::Sample struck(const char* name, Buffer b, float pitch, float peak) {
    // `pitch` only sets the playback rate. The drums pass kMiddleC whatever their own frequency
    // is, which gives 44100 and makes C-5 play them back exactly as synthesised.
    it::Sample s;
    s.name = name;
    s.data = toPcm(std::move(b), peak);
    // Runs from the last sample inwards: i = 0 silences the very last one, and the gain climbs
    // back to nearly 1 about 2000 samples (45 ms) earlier. A shorter sample is faded over its
    // whole length, and an empty one skips the loop.
    size_t fade = std::min<size_t>(s.data.size(), 2000);
    for (size_t i = 0; i < fade; ++i) {
        size_t k = s.data.size() - 1 - i;
        s.data[k] = int16_t(float(s.data[k]) * float(i) / float(fade));
    }
    s.c5Speed = c5SpeedFor(pitch);
    return s;
}

std::vector<float> sawHarmonics(int count, float rolloff) {
    std::vector<float> h(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) h[size_t(i)] = std::pow(1.0f / float(i + 1), rolloff);
    return h;
}

// Harmonics weighted by two formant humps: a sung vowel.
std::vector<float> vowelHarmonics(float f1, float f2) {
    // The last term, 0.25 / n, keeps the low harmonics present. With humps at 750 and 1200 Hz the
    // fundamental would otherwise be under 0.01, while the third harmonic, at 785 Hz, gets about
    // 1.15. The humps are placed for middle C and shift along with the pitch when another note is
    // played.
    std::vector<float> h(24);
    for (size_t i = 0; i < h.size(); ++i) {
        float f = kMiddleC * float(i + 1);
        h[i] = std::exp(-std::pow((f - f1) / 220.0f, 2.0f)) + 0.6f * std::exp(-std::pow((f - f2) / 300.0f, 2.0f)) +
               0.25f / float(i + 1);
    }
    return h;
}

// The pitch glides from `from` to `to`, which gives the thump; equal values make a steady tone, as
// the tambourine's jingles use.
Buffer drum(float seconds, float from, float to, float glideTime, float rate) {
    Buffer b = tone(seconds, Wave::Sine, glide(from, to, glideTime));
    decay(b, 0.001f, rate);
    return b;
}

// Draws from the caller's generator, so adding, removing or reordering bursts within a voice
// changes the noise of the ones that follow.
Buffer noiseBurst(float seconds, Rng& rng, Filter mode, float cutoff, float q, float attack, float rate) {
    Buffer b = noise(seconds, rng);
    filter(b, mode, constant(cutoff), q);
    decay(b, attack, rate);
    return b;
}

// A plucked string: a noise burst circulating in a delay line of one period.
Buffer plucked(float seconds, int period, float damping, Rng& rng) {
    Buffer b(samplesFor(seconds));
    // The length of the line sets the pitch: 168 slots at 44100 Hz give 262.5 Hz. The noise in it
    // is the pluck, and its harmonics come from going round repeatedly.
    Buffer line(static_cast<size_t>(period));
    for (float& s : line) s = rng.next();
    for (size_t i = 0; i < b.size(); ++i) {
        size_t k = i % size_t(period);
        // In the last slot the neighbour wraps to slot 0, which was already rewritten in this
        // round. That is the right value, since it is the sample that will sound next.
        float next = line[(k + 1) % size_t(period)];
        b[i] = line[k];
        // Averaging with the neighbour wears down high harmonics faster than low ones, so the tone
        // mellows as it rings. Damping comes on top: 0.996 per round, 262.5 rounds a second,
        // leaves about 35% after one second.
        line[k] = damping * 0.5f * (line[k] + next);
    }
    // The delay line already supplies the fall, so the envelope gets a rate of 0 and just a 2 ms
    // attack.
    decay(b, 0.002f, 0.0f);
    return b;
}

// The ratios passed in (1.41, 2.76, 1.5) are not whole, which puts the sidebands off the harmonic
// series and makes the sound clang. The index falls to 30% over the first 40% of the length, so
// the gong's goes from 2.5 to 0.75 in one second and the ring gets purer.
Buffer metal(float seconds, float pitch, float ratio, float index, float rate) {
    Buffer b = fm(seconds, constant(pitch), ratio, glide(index, index * 0.3f, seconds * 0.4f));
    decay(b, 0.001f, rate);
    return b;
}

// Melodic voices are either looped through sustained or left to die away through struck. There is
// no default case, so a new Voice needs an entry both here and in chipVoice, or it comes out as an
// empty sample.
it::Sample fullVoice(Voice v, Rng& rng) {
    switch (v) {
        case Voice::Flute: return sustained("flute", {1.0f, 0.45f, 0.2f, 0.1f, 0.05f}, {0, 1}, 0.04f, 1, 0.8f);
        case Voice::Clarinet:
            // The odd harmonics carry the sound and the even ones are close to nothing, which
            // gives the hollow tone of a clarinet.
            return sustained("clarinet", {1.0f, 0.05f, 0.6f, 0.04f, 0.4f, 0.03f, 0.25f, 0.0f, 0.15f, 0.0f, 0.1f}, {0},
                             0.03f, 1, 0.8f);
        case Voice::Brass: return sustained("brass", sawHarmonics(18, 0.95f), {-1, 1}, 0.05f, 1, 0.75f);
        case Voice::Whistle: return sustained("whistle", {1.0f, 0.1f, 0.04f}, {0, 2}, 0.06f, 1, 0.8f);
        case Voice::Strings: return sustained("strings", sawHarmonics(22, 1.2f), {-2, 0, 2}, 0.12f, 1, 0.7f);
        case Voice::Fiddle: {
            std::vector<float> h = sawHarmonics(24, 0.85f);
            // A bump centred on the tenth harmonic (i = 9), which is raised 2.5 times; three
            // harmonics to either side the factor is down to about 1.55.
            for (size_t i = 0; i < h.size(); ++i) h[i] *= 1.0f + 1.5f * std::exp(-std::pow((float(i) - 9.0f) / 3.0f, 2.0f));
            return sustained("fiddle", h, {-1, 1}, 0.05f, 1, 0.75f);
        }
        case Voice::Marimba: {
            Buffer b = tone(1.0f, Wave::Sine, constant(kMiddleC));
            decay(b, 0.001f, 6.0f);
            // The overtone two octaves up falls at rate 25 against 6 for the fundamental, so it is
            // heard as the knock of the mallet and then leaves a plain tone.
            Buffer overtone = tone(1.0f, Wave::Sine, constant(kMiddleC * 4.0f));
            decay(overtone, 0.001f, 25.0f);
            mix(b, overtone, 0.35f);
            return struck("marimba", b, kMiddleC, 0.85f);
        }
        case Voice::Harp: {
            // A ratio of 1 keeps the sidebands on the harmonics, so the note stays in tune while
            // the falling index takes it from bright to nearly a sine within 0.3 s.
            Buffer b = fm(1.6f, constant(kMiddleC), 1.0f, glide(1.6f, 0.05f, 0.3f));
            decay(b, 0.002f, 2.2f);
            return struck("harp", b, kMiddleC, 0.85f);
        }
        case Voice::Bell: {
            // A ratio of 3.5 places sidebands between the harmonics, which is what makes this a
            // bell and not a string.
            Buffer b = fm(1.8f, constant(kMiddleC), 3.5f, glide(2.5f, 0.3f, 0.4f));
            decay(b, 0.002f, 2.2f);
            return struck("bell", b, kMiddleC, 0.8f);
        }
        case Voice::MusicBox: {
            Buffer b = fm(1.2f, constant(kMiddleC), 7.0f, glide(1.2f, 0.1f, 0.1f));
            decay(b, 0.001f, 4.0f);
            return struck("musicbox", b, kMiddleC, 0.8f);
        }
        // The delay line gives 262.5 Hz, not middle C, so that exact pitch is handed to struck for
        // tuning.
        case Voice::Pluck: return struck("pluck", plucked(1.2f, kPeriod, 0.996f, rng), 44100.0f / kPeriod, 0.85f);
        case Voice::Pad: return sustained("pad", sawHarmonics(12, 1.6f), {-1, 0, 1}, 0.25f, 2, 0.7f);
        case Voice::Organ:
            return sustained("organ", {1.0f, 0.6f, 0.0f, 0.4f, 0.0f, 0.2f, 0.0f, 0.25f}, {0}, 0.01f, 1, 0.75f);
        case Voice::Choir: return sustained("choir", vowelHarmonics(750.0f, 1200.0f), {-1, 0, 1}, 0.2f, 1, 0.7f);
        case Voice::BassRound: {
            Buffer b = fm(1.2f, constant(kBassC), 1.0f, glide(1.2f, 0.4f, 0.15f));
            decay(b, 0.004f, 1.8f);
            return struck("bassround", b, kBassC, 0.9f);
        }
        case Voice::BassPluck: {
            // The period has to be a whole number of samples: 674.25 becomes 674, which sounds at
            // 65.43 Hz. Passing that pitch to struck, and not kBassC, corrects the rounding.
            int period = int(std::lround(44100.0f / kBassC));
            return struck("basspluck", plucked(1.2f, period, 0.995f, rng), 44100.0f / float(period), 0.9f);
        }
        case Voice::BassSynth: {
            Buffer b = tone(1.0f, Wave::Saw, constant(kBassC));
            filter(b, Filter::Low, glide(2400.0f, 500.0f, 0.12f), 1.2f);
            decay(b, 0.003f, 2.5f);
            return struck("basssynth", b, kBassC, 0.85f);
        }
        case Voice::KickSoft: return struck("kicksoft", drum(0.35f, 110.0f, 50.0f, 0.03f, 10.0f), kMiddleC, 0.9f);
        case Voice::KickPunch: {
            Buffer b = drum(0.4f, 170.0f, 48.0f, 0.025f, 9.0f);
            // A 20 ms noise click over the sine gives the beater's attack.
            mix(b, noiseBurst(0.02f, rng, Filter::Band, 3000.0f, 0.8f, 0.0005f, 200.0f), 0.5f);
            return struck("kickpunch", b, kMiddleC, 0.95f);
        }
        case Voice::KickDeep: {
            Buffer b = drum(0.8f, 95.0f, 55.0f, 0.08f, 5.0f);
            mix(b, noiseBurst(0.08f, rng, Filter::Low, 600.0f, 0.7f, 0.001f, 40.0f), 0.5f);
            return struck("taiko", b, kMiddleC, 0.95f);
        }
        case Voice::SnareBrush:
            return struck("brush", noiseBurst(0.35f, rng, Filter::Band, 2800.0f, 0.5f, 0.012f, 10.0f), kMiddleC, 0.7f);
        case Voice::SnareRock: {
            Buffer b = noiseBurst(0.3f, rng, Filter::Band, 3500.0f, 0.6f, 0.001f, 18.0f);
            mix(b, drum(0.3f, 260.0f, 180.0f, 0.02f, 30.0f), 0.8f);
            return struck("snare", b, kMiddleC, 0.85f);
        }
        case Voice::SnareTight: {
            Buffer b = noiseBurst(0.18f, rng, Filter::High, 4000.0f, 0.7f, 0.0005f, 30.0f);
            mix(b, drum(0.18f, 330.0f, 250.0f, 0.01f, 40.0f), 0.6f);
            return struck("snaretight", b, kMiddleC, 0.85f);
        }
        case Voice::Clap: {
            // Three short bursts at 0, 11 and 22 ms imitate hands that do not land together; the
            // longer one at 30 ms is the tail.
            Buffer b;
            for (int k = 0; k < 3; ++k)
                mix(b, noiseBurst(0.03f, rng, Filter::Band, 1500.0f, 1.2f, 0.0005f, 120.0f), 0.8f, 0.011f * float(k));
            mix(b, noiseBurst(0.25f, rng, Filter::Band, 1400.0f, 1.0f, 0.001f, 18.0f), 0.6f, 0.03f);
            return struck("clap", b, kMiddleC, 0.8f);
        }
        case Voice::HatClosed:
            return struck("hat", noiseBurst(0.08f, rng, Filter::High, 7000.0f, 0.7f, 0.0005f, 60.0f), kMiddleC, 0.6f);
        case Voice::Tambourine: {
            Buffer b = noiseBurst(0.2f, rng, Filter::Band, 7500.0f, 1.5f, 0.001f, 18.0f);
            // Three steady high tones, not in simple ratios to each other, stand for the jingles
            // over the noise.
            for (float f : {5200.0f, 6900.0f, 8300.0f}) mix(b, drum(0.2f, f, f, 0.1f, 22.0f), 0.12f);
            return struck("tambourine", b, kMiddleC, 0.45f);
        }
        case Voice::Shaker:
            return struck("shaker", noiseBurst(0.12f, rng, Filter::Band, 6000.0f, 1.5f, 0.02f, 30.0f), kMiddleC, 0.55f);
        case Voice::HatOpen:
            return struck("openhat", noiseBurst(0.4f, rng, Filter::High, 7000.0f, 0.7f, 0.0005f, 9.0f), kMiddleC, 0.55f);
        case Voice::TomLow: return struck("tomlow", drum(0.5f, 150.0f, 90.0f, 0.1f, 7.0f), kMiddleC, 0.9f);
        case Voice::TomHigh: return struck("tomhigh", drum(0.4f, 240.0f, 160.0f, 0.08f, 9.0f), kMiddleC, 0.85f);
        case Voice::WoodBlock: {
            Buffer b = drum(0.12f, 950.0f, 900.0f, 0.01f, 45.0f);
            mix(b, noiseBurst(0.12f, rng, Filter::Band, 950.0f, 8.0f, 0.0005f, 50.0f), 0.6f);
            return struck("woodblock", b, kMiddleC, 0.75f);
        }
        case Voice::Crash:
            return struck("crash", noiseBurst(1.6f, rng, Filter::High, 4000.0f, 0.5f, 0.001f, 2.2f), kMiddleC, 0.55f);
        case Voice::Gong: {
            Buffer b = metal(2.5f, 98.0f, 1.41f, 2.5f, 1.3f);
            mix(b, noiseBurst(2.5f, rng, Filter::Band, 600.0f, 1.0f, 0.05f, 2.0f), 0.3f);
            return struck("gong", b, kMiddleC, 0.8f);
        }
        case Voice::Anvil: return struck("anvil", metal(0.5f, 880.0f, 2.76f, 3.0f, 8.0f), kMiddleC, 0.7f);
        case Voice::Tick: {
            Buffer b = metal(0.08f, 3100.0f, 1.5f, 1.0f, 60.0f);
            return struck("tick", b, kMiddleC, 0.6f);
        }
        // Count is the number of voices, not a voice; it falls through to the empty sample.
        case Voice::Count: break;
    }
    return {};
}

// ---- chip voices ----

constexpr float kFrame = 1.0f / 60.0f;

// The chip's 4-bit volume: from full, falling at `rate` (1/s) towards `sustain`,
// changing once a frame.
float chipLevel(float t, float rate, float sustain) {
    // Time is rounded down to the frame, then the level to a fifteenth. At rate 12, sustain 0 and
    // t = 0.06 s, the frame is 3 (0.05 s), the exponential gives 0.549 and the result is 8/15.
    // With sustain 0, a level below 1/30 rounds to silence.
    float frame = std::floor(t / kFrame) * kFrame;
    float level = sustain + (1.0f - sustain) * std::exp(-rate * frame);
    return std::round(level * 15.0f) / 15.0f;
}

// Pulse of the given duty (0: triangle) as harmonics with phases.
Spectrum chipSpectrum(float duty, int count) {
    Spectrum s;
    for (int n = 1; n <= count; ++n) {
        if (duty <= 0.0f) {
            bool odd = n % 2 == 1;
            // A triangle has odd harmonics alone, falling as 1/n² with alternating sign: 1, -1/9,
            // 1/25 and so on.
            s.amplitude.push_back(odd ? 1.0f / float(n * n) * ((n / 2) % 2 ? -1.0f : 1.0f) : 0.0f);
            s.phase.push_back(0.0f);
        } else {
            // Harmonics vanish where n times the duty is whole: the even ones at 0.5, every fourth
            // at 0.25. The phase lines them up so that the pulse rises at the start of the cycle
            // and stays high for the duty.
            s.amplitude.push_back(std::sin(float(M_PI) * float(n) * duty) / float(n));
            s.phase.push_back(float(M_PI) * (0.5f - float(n) * duty));
        }
    }
    return s;
}

// Index of the first rising zero crossing within the first period.
size_t risingZero(const Buffer& b) {
    // Returns 0 when no crossing is found, which makes the caller trim nothing. The result stays
    // below one period.
    for (size_t i = 1; i < size_t(kPeriod) && i < b.size(); ++i)
        if (b[i - 1] < 0.0f && b[i] >= 0.0f) return i;
    return 0;
}

// Chip samples start from silence: a few samples of ramp keep the first edge soft.
it::Sample softStart(it::Sample s) {
    // Works on the finished PCM: the first sample becomes 0 and the twelfth after it is halved. At
    // 24 samples, about half a millisecond, it ends long before the loop of a sustained voice and
    // so is heard once.
    size_t ramp = std::min<size_t>(s.data.size(), 24);
    for (size_t i = 0; i < ramp; ++i) s.data[i] = int16_t(float(s.data[i]) * float(i) / float(ramp));
    return s;
}

// Values are given in this order in chipVoice. The level starts at full and falls to `sustain`, a
// fraction of full volume.
struct ChipTone {
    std::vector<float> duties;  // mixed waveforms, 0 = triangle
    // Extra whole cycles per loop, one voice per entry, as in additive.
    std::vector<int> detune;
    float rate;     // envelope fall per second
    float sustain;  // level held once fallen; 0: the voice dies away
};

// Builds the raw wave first, long enough for the envelope to finish, then trims its start, applies
// the envelope and chooses between a looped and a dying sample.
it::Sample chipMelodic(const char* name, const ChipTone& c, float peak) {
    // Time for the envelope to settle (or die), in whole loop lengths.
    float settle = c.rate > 0.0f ? std::log(30.0f) / c.rate : 0.0f;
    // The 30 in the logarithm is the point where the remaining fall is under half a volume step.
    // At least one length is kept ahead of the loop, even for the organ, whose rate is 0.
    int loops = std::max(1, int(std::ceil(settle * kRate / float(kLoopLength))));
    // additive makes loops + 1 lengths and a dying voice needs no loop, so one is taken off. The
    // harp at rate 4 takes 0.85 s, or 2 lengths: loops becomes 1 and the buffer holds 43008
    // samples.
    if (c.sustain <= 0.0f) loops = std::max(0, loops - 1);
    Buffer b;
    // The duties share the level equally, so the bell is half narrow pulse and half triangle.
    for (float duty : c.duties)
        for (int d : c.detune) mix(b, additive(chipSpectrum(duty, 24), {d}, loops), 1.0f / float(c.duties.size()));
    // Start on the wave's rising zero crossing; the loop keeps whole cycles.
    size_t skip = risingZero(b);
    // Trimming the front moves everything earlier, so loopStart drops by the same amount and the
    // loop remains exactly kLoopLength long.
    b.erase(b.begin(), b.begin() + long(skip));
    size_t loopStart = size_t(kLoopLength * loops) - skip;
    // Rounded to a volume step before use, 0.85 becoming 13/15, so that the envelope comes to rest
    // on the same level that the loop holds.
    float sustain = std::round(c.sustain * 15.0f) / 15.0f;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = float(i) / kRate;
        // Inside the loop the level is constant; an envelope still moving there would be replayed
        // on each pass.
        b[i] *= i >= loopStart && sustain > 0.0f ? sustain : chipLevel(t, c.rate, sustain);
    }
    if (sustain > 0.0f) return softStart(looped(name, std::move(b), loopStart, peak));
    // A voice that dies away ends where its envelope reaches zero.
    while (!b.empty() && std::fabs(b.back()) < 1e-6f) b.pop_back();
    // The silence has to be cut off first, because struck fades the last 2000 samples and would
    // otherwise spend that fade on the silent end.
    return softStart(struck(name, std::move(b), 44100.0f / kPeriod, peak));
}

// The chip's noise: a 15-bit shift register clocked every `clock` samples; the short
// mode repeats after 93 steps and rings metallic.
Buffer chipNoise(float seconds, int clock, bool shortMode, float rate) {
    Buffer b(samplesFor(seconds));
    // The register must not start at 0, since the feedback of two zero bits is zero and it would
    // stay there. Because the start is fixed, equal arguments give equal noise.
    uint16_t reg = 1;
    for (size_t i = 0; i < b.size(); ++i) {
        // A larger clock holds each value longer and makes the noise darker: 8 gives about 5500
        // steps a second. In the short mode it also sets the pitch, so clock 1 repeats at about
        // 474 Hz and the gong's 12 at about 40 Hz.
        if (i % size_t(clock) == 0) {
            // The lowest bit is combined with bit 1, or bit 6 in the short mode, and comes back in
            // at bit 14 after the shift.
            uint16_t bit = uint16_t((reg ^ (reg >> (shortMode ? 6 : 1))) & 1u);
            reg = uint16_t((reg >> 1) | (bit << 14));
        }
        b[i] = (reg & 1u) ? 1.0f : -1.0f;
        b[i] *= chipLevel(float(i) / kRate, rate, 0.0f);
    }
    return b;
}

// A triangle falling in pitch: the chip's kicks and toms.
Buffer chipSweep(float seconds, float from, float to, float glideTime, float rate) {
    Buffer b = tone(seconds, Wave::Triangle, glide(from, to, glideTime));
    for (size_t i = 0; i < b.size(); ++i) b[i] *= chipLevel(float(i) / kRate, rate, 0.0f);
    return b;
}

Buffer chipPulse(float seconds, float pitch, float duty, float rate) {
    Buffer b = tone(seconds, Wave::Square, constant(pitch), duty);
    for (size_t i = 0; i < b.size(); ++i) b[i] *= chipLevel(float(i) / kRate, rate, 0.0f);
    return b;
}

// Takes no Rng: its noise comes from the shift register. The melodic voices go through
// chipMelodic, while the drums shape their own buffers and go through struck and softStart.
it::Sample chipVoice(Voice v) {
    switch (v) {
        case Voice::Flute: return chipMelodic("c-flute", {{0.5f}, {0}, 3.0f, 0.7f}, 0.55f);
        case Voice::Clarinet: return chipMelodic("c-clarinet", {{0.25f}, {0}, 2.0f, 0.6f}, 0.5f);
        case Voice::Brass: return chipMelodic("c-brass", {{0.125f}, {0}, 1.5f, 0.75f}, 0.6f);
        case Voice::Whistle: return chipMelodic("c-whistle", {{0.0f}, {0}, 1.0f, 0.85f}, 0.8f);
        // The two voices, 128 and 129 cycles per loop, beat about twice a second at the pitch they
        // are made at.
        case Voice::Strings: return chipMelodic("c-strings", {{0.25f}, {0, 1}, 1.2f, 0.6f}, 0.45f);
        case Voice::Fiddle: return chipMelodic("c-fiddle", {{0.375f, 0.125f}, {0}, 2.5f, 0.65f}, 0.5f);
        case Voice::Marimba: return chipMelodic("c-marimba", {{0.0f}, {0}, 7.0f, 0.0f}, 0.8f);
        case Voice::Harp: return chipMelodic("c-harp", {{0.25f}, {0}, 4.0f, 0.0f}, 0.5f);
        case Voice::Bell: return chipMelodic("c-bell", {{0.125f, 0.0f}, {0}, 1.5f, 0.0f}, 0.6f);
        case Voice::MusicBox: return chipMelodic("c-musicbox", {{0.5f}, {0}, 6.0f, 0.0f}, 0.5f);
        case Voice::Pluck: return chipMelodic("c-pluck", {{0.5f, 0.25f}, {0}, 9.0f, 0.0f}, 0.5f);
        case Voice::Pad: return chipMelodic("c-pad", {{0.125f}, {0, 1}, 0.8f, 0.5f}, 0.4f);
        // With rate 0 and sustain 1 the envelope stays at full level for as long as the note is
        // held.
        case Voice::Organ: return chipMelodic("c-organ", {{0.5f, 0.25f}, {0}, 0.0f, 1.0f}, 0.45f);
        case Voice::Choir: return chipMelodic("c-choir", {{0.375f, 0.0f}, {0, 2}, 1.0f, 0.7f}, 0.45f);
        // Basses play two octaves under the pitch they are made at: their envelopes run
        // four times as fast here.
        case Voice::BassRound: return chipMelodic("c-basstri", {{0.0f}, {0}, 10.0f, 0.0f}, 0.85f);
        // Two octaves down, the sample runs at a quarter of its speed: rate 20 is heard as 5 per
        // second, and the volume steps come 15 times a second.
        case Voice::BassPluck: return chipMelodic("c-basspulse", {{0.5f}, {0}, 20.0f, 0.0f}, 0.6f);
        case Voice::BassSynth: return chipMelodic("c-bassbuzz", {{0.25f}, {0}, 12.0f, 0.0f}, 0.55f);
        case Voice::KickSoft: return softStart(struck("c-kicksoft", chipSweep(0.25f, 160.0f, 55.0f, 0.04f, 12.0f), kMiddleC, 0.9f));
        case Voice::KickPunch: {
            Buffer b = chipSweep(0.25f, 260.0f, 50.0f, 0.03f, 10.0f);
            mix(b, chipNoise(0.03f, 1, false, 60.0f), 0.4f);
            return softStart(struck("c-kickpunch", b, kMiddleC, 0.95f));
        }
        case Voice::KickDeep: return softStart(struck("c-kickdeep", chipSweep(0.5f, 120.0f, 45.0f, 0.08f, 5.0f), kMiddleC, 0.95f));
        case Voice::SnareBrush: return softStart(struck("c-brush", chipNoise(0.3f, 8, false, 8.0f), kMiddleC, 0.55f));
        case Voice::SnareRock: {
            Buffer b = chipNoise(0.22f, 4, false, 14.0f);
            mix(b, chipSweep(0.1f, 220.0f, 160.0f, 0.02f, 25.0f), 0.6f);
            return softStart(struck("c-snare", b, kMiddleC, 0.7f));
        }
        case Voice::SnareTight: return softStart(struck("c-snaretight", chipNoise(0.15f, 2, false, 25.0f), kMiddleC, 0.65f));
        case Voice::Clap: {
            Buffer b;
            // Rate 0 keeps each burst at full level for its 20 ms. They start 12 ms apart and so
            // overlap, with the tail entering at 36 ms.
            for (int k = 0; k < 3; ++k) mix(b, chipNoise(0.02f, 3, false, 0.0f), 0.8f, 0.012f * float(k));
            mix(b, chipNoise(0.2f, 3, false, 16.0f), 0.5f, 0.036f);
            return softStart(struck("c-clap", b, kMiddleC, 0.6f));
        }
        case Voice::HatClosed: return softStart(struck("c-hat", chipNoise(0.06f, 1, true, 50.0f), kMiddleC, 0.4f));
        case Voice::Tambourine: return softStart(struck("c-tambourine", chipNoise(0.2f, 2, true, 18.0f), kMiddleC, 0.4f));
        case Voice::Shaker: return softStart(struck("c-shaker", chipNoise(0.1f, 1, false, 30.0f), kMiddleC, 0.35f));
        case Voice::HatOpen: return softStart(struck("c-openhat", chipNoise(0.4f, 1, false, 5.0f), kMiddleC, 0.4f));
        case Voice::TomLow: return softStart(struck("c-tomlow", chipSweep(0.3f, 200.0f, 110.0f, 0.06f, 9.0f), kMiddleC, 0.85f));
        case Voice::TomHigh: return softStart(struck("c-tomhigh", chipSweep(0.25f, 320.0f, 200.0f, 0.05f, 11.0f), kMiddleC, 0.8f));
        case Voice::WoodBlock: return softStart(struck("c-woodblock", chipPulse(0.1f, 1000.0f, 0.5f, 40.0f), kMiddleC, 0.5f));
        case Voice::Crash: return softStart(struck("c-crash", chipNoise(1.2f, 2, false, 2.5f), kMiddleC, 0.45f));
        case Voice::Gong: return softStart(struck("c-gong", chipNoise(2.0f, 12, true, 1.5f), kMiddleC, 0.5f));
        case Voice::Anvil: {
            Buffer b = chipNoise(0.4f, 5, true, 8.0f);
            // The pulse adds a clear 880 Hz pitch over the metallic noise, and both fall at the
            // same rate.
            mix(b, chipPulse(0.4f, 880.0f, 0.25f, 8.0f), 0.5f);
            return softStart(struck("c-anvil", b, kMiddleC, 0.55f));
        }
        case Voice::Tick: return softStart(struck("c-tick", chipPulse(0.06f, 3000.0f, 0.125f, 50.0f), kMiddleC, 0.4f));
        case Voice::Count: break;
    }
    return {};
}

}  // namespace

// The seed follows from the position in the enum, so Pluck, number 10, gets 9812. Inserting or
// moving a Voice changes the noise of those whose number shifts. The same voice and set give the
// same sample each time, and Voice::Count gives an empty one.
it::Sample makeVoice(Voice voice, bool chip) {
    // Each voice seeds its own noise, so a module's samples do not depend on which
    // other voices it carries.
    Rng rng(uint32_t(voice) * 977u + 42u);
    return chip ? chipVoice(voice) : fullVoice(voice, rng);
}
