// Instrument samples for the songs, synthesised here. Sustained sounds loop over an
// exact whole number of cycles so the loop never clicks; struck sounds decay.
#include "Instruments.h"
#include "Synth.h"
#include <cmath>
#include <functional>

using namespace synth;

namespace {

// Loops are 128 cycles of a 168-sample period (262.5 Hz at 44100 Hz).
constexpr int kPeriod = 168;
constexpr int kLoopCycles = 128;
constexpr int kLoopLength = kPeriod * kLoopCycles;
constexpr float kMiddleC = 261.6256f;

std::vector<int16_t> toPcm(Buffer b, float peak) {
    finish(b, peak, 0.0f);
    std::vector<int16_t> out(b.size());
    for (size_t i = 0; i < b.size(); ++i) out[i] = int16_t(std::lround(std::clamp(b[i], -1.0f, 1.0f) * 32767.0f));
    return out;
}

// A sustained sound: harmonics (amplitude per harmonic) over voices detuned by whole
// cycles per loop, an attack of attackLoops loop lengths, then the loop.
it::Sample sustained(const char* name, const std::vector<float>& harmonics,
                     const std::vector<int>& detune, float attack, int attackLoops, float peak) {
    size_t length = size_t(kLoopLength * (attackLoops + 1));
    Buffer b(length, 0.0f);
    for (int d : detune) {
        double cycles = double(kLoopCycles + d);
        for (size_t h = 0; h < harmonics.size(); ++h) {
            if (harmonics[h] == 0.0f) continue;
            double w = 2.0 * M_PI * cycles * double(h + 1) / double(kLoopLength);
            double phase = double(d) * 0.7 + double(h) * 1.3;
            for (size_t i = 0; i < length; ++i) b[i] += harmonics[h] * float(std::sin(w * double(i) + phase));
        }
    }
    for (size_t i = 0; i < length; ++i) {
        float t = float(i) / kRate;
        b[i] *= attack > 0.0f ? std::min(1.0f, t / attack) : 1.0f;
    }
    it::Sample s;
    s.name = name;
    float p = peakOf(b);
    s.data.resize(length);
    for (size_t i = 0; i < length; ++i) s.data[i] = int16_t(std::lround(b[i] / p * peak * 32767.0f));
    s.c5Speed = uint32_t(std::lround(44100.0 * kMiddleC / (44100.0 / kPeriod)));
    s.loop = true;
    s.loopStart = uint32_t(kLoopLength * attackLoops);
    s.loopEnd = uint32_t(length);
    return s;
}

// A struck sound made at middle C (or at the given pitch for bass), decaying.
it::Sample struck(const char* name, Buffer b, float pitch, float peak, uint8_t volume = 64) {
    it::Sample s;
    s.name = name;
    s.data = toPcm(std::move(b), peak);
    // Fade the tail so a note that rings out ends at zero.
    size_t fade = std::min<size_t>(s.data.size(), 2000);
    for (size_t i = 0; i < fade; ++i) {
        size_t k = s.data.size() - 1 - i;
        s.data[k] = int16_t(float(s.data[k]) * float(i) / float(fade));
    }
    s.c5Speed = uint32_t(std::lround(44100.0 * kMiddleC / pitch));
    s.volume = volume;
    return s;
}

std::vector<float> sawHarmonics(int count, float rolloff) {
    std::vector<float> h(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) h[size_t(i)] = std::pow(1.0f / float(i + 1), rolloff);
    return h;
}

std::vector<float> squareHarmonics(int count) {
    std::vector<float> h(size_t(count), 0.0f);
    for (int i = 0; i < count; i += 2) h[size_t(i)] = 1.0f / float(i + 1);
    return h;
}

Buffer kick(float seconds, float from, float to) {
    Buffer b = tone(seconds, Wave::Sine, glide(from, to, 0.03f));
    decay(b, 0.001f, 9.0f);
    return b;
}

Buffer snare(float seconds, Rng& rng, float body) {
    Buffer b = noise(seconds, rng);
    filter(b, Filter::Band, constant(3500.0f), 0.6f);
    decay(b, 0.001f, 18.0f);
    Buffer t = tone(seconds, Wave::Sine, glide(260.0f, 180.0f, 0.02f));
    decay(t, 0.001f, 30.0f);
    mix(b, t, body);
    return b;
}

Buffer hat(float seconds, Rng& rng, float rate) {
    Buffer b = noise(seconds, rng);
    filter(b, Filter::High, constant(7000.0f), 0.7f);
    decay(b, 0.0005f, rate);
    return b;
}

}  // namespace

std::vector<it::Sample> fullInstruments() {
    Rng rng(42);
    std::vector<it::Sample> s(kInstrumentCount);
    // A soft flute-like lead: few harmonics, a breathy attack.
    s[kLead - 1] = sustained("lead", {1.0f, 0.35f, 0.12f, 0.05f}, {0, 1}, 0.04f, 1, 0.8f);
    {
        Buffer b = fm(1.4f, constant(kMiddleC), 1.0f, glide(2.2f, 0.1f, 0.25f));
        decay(b, 0.002f, 2.6f);
        s[kPluck - 1] = struck("pluck", b, kMiddleC, 0.85f);
    }
    {
        float f = kMiddleC / 4.0f;
        Buffer b = fm(1.2f, constant(f), 1.0f, glide(1.6f, 0.5f, 0.15f));
        Buffer sub = tone(1.2f, Wave::Sine, constant(f));
        mix(b, sub, 0.8f);
        decay(b, 0.004f, 1.6f);
        s[kBass - 1] = struck("bass", b, f, 0.9f);
    }
    s[kPad - 1] = sustained("pad", sawHarmonics(12, 1.6f), {-1, 0, 1}, 0.25f, 2, 0.7f);
    {
        Buffer b = fm(1.8f, constant(kMiddleC), 3.5f, glide(2.5f, 0.3f, 0.4f));
        decay(b, 0.002f, 2.2f);
        s[kBell - 1] = struck("bell", b, kMiddleC, 0.8f);
    }
    s[kOrgan - 1] = sustained("organ", {1.0f, 0.6f, 0.0f, 0.4f, 0.0f, 0.2f, 0.0f, 0.25f}, {0}, 0.01f, 1, 0.75f);
    s[kBrass - 1] = sustained("brass", sawHarmonics(16, 1.1f), {-1, 1}, 0.03f, 1, 0.75f);
    s[kKick - 1] = struck("kick", kick(0.45f, 140.0f, 45.0f), kMiddleC, 0.95f);
    s[kSnare - 1] = struck("snare", snare(0.3f, rng, 0.8f), kMiddleC, 0.85f);
    s[kHat - 1] = struck("hat", hat(0.08f, rng, 60.0f), kMiddleC, 0.6f);
    s[kOpenHat - 1] = struck("openhat", hat(0.4f, rng, 9.0f), kMiddleC, 0.55f);
    {
        Buffer b = tone(0.5f, Wave::Sine, glide(180.0f, 100.0f, 0.1f));
        decay(b, 0.002f, 7.0f);
        s[kTom - 1] = struck("tom", b, kMiddleC, 0.9f);
    }
    {
        Buffer b = noise(1.6f, rng);
        filter(b, Filter::High, constant(4000.0f), 0.5f);
        decay(b, 0.001f, 2.2f);
        s[kCrash - 1] = struck("crash", b, kMiddleC, 0.55f);
    }
    return s;
}

std::vector<it::Sample> chipInstruments() {
    Rng rng(8);
    std::vector<it::Sample> s(kInstrumentCount);
    std::vector<float> square = squareHarmonics(31);
    std::vector<float> pulse(24);
    for (size_t i = 0; i < pulse.size(); ++i) pulse[i] = std::fabs(std::sin(M_PI * double(i + 1) * 0.25)) / float(i + 1);
    std::vector<float> triangle(15, 0.0f);
    for (size_t i = 0; i < triangle.size(); i += 2) triangle[i] = 1.0f / float((i + 1) * (i + 1));
    s[kLead - 1] = sustained("sq50", square, {0}, 0.0f, 0, 0.55f);
    s[kPluck - 1] = sustained("sq25", pulse, {0}, 0.0f, 0, 0.5f);
    s[kBass - 1] = sustained("tri", triangle, {0}, 0.0f, 0, 0.9f);
    s[kPad - 1] = sustained("sq12", pulse, {0, 1}, 0.0f, 0, 0.4f);
    s[kBell - 1] = sustained("sq25b", pulse, {0}, 0.0f, 0, 0.45f);
    s[kOrgan - 1] = sustained("sq50b", square, {0, 2}, 0.0f, 0, 0.45f);
    s[kBrass - 1] = sustained("sq50c", square, {0}, 0.0f, 0, 0.55f);
    s[kKick - 1] = struck("nkick", kick(0.2f, 220.0f, 50.0f), kMiddleC, 0.95f);
    {
        // Chip noise: held random steps rather than white hiss.
        Buffer b(synth::samplesFor(0.22f));
        float v = 0.0f;
        for (size_t i = 0; i < b.size(); ++i) {
            if (i % 6 == 0) v = rng.next();
            b[i] = v;
        }
        decay(b, 0.0f, 16.0f);
        s[kSnare - 1] = struck("nsnare", b, kMiddleC, 0.7f);
        Buffer h = b;
        h.resize(synth::samplesFor(0.06f));
        for (size_t i = 0; i < h.size(); ++i) h[i] = (i / 2) % 2 ? rng.next() : h[i];
        decay(h, 0.0f, 60.0f);
        s[kHat - 1] = struck("nhat", h, kMiddleC, 0.45f);
        Buffer o = b;
        decay(o, 0.0f, 3.0f);
        s[kOpenHat - 1] = struck("nohat", o, kMiddleC, 0.4f);
        s[kCrash - 1] = struck("ncrash", o, kMiddleC, 0.45f);
    }
    {
        Buffer b = tone(0.3f, Wave::Triangle, glide(220.0f, 90.0f, 0.06f));
        decay(b, 0.0f, 9.0f);
        s[kTom - 1] = struck("ntom", b, kMiddleC, 0.9f);
    }
    return s;
}
