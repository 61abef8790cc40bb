/*
 * Builds sound effects offline as vectors of mono samples. A generator (tone, fm, noise, crackle
 * or voice) makes a buffer from a length in seconds and curves of time; filter, decay, shape, mix
 * and gain then change it in place. finish belongs at the end, since it sets the final peak and
 * later steps would move it. The random generators draw from an Rng the caller owns, so the order
 * of calls decides what each of them produces.
 */
#include "Synth.h"
#include <algorithm>
#include <cmath>

namespace synth {

// Xorshift step, then the low 24 bits, few enough for a float to hold exactly, scaled to the
// range. The state must not be zero, since the shifts would keep it there.
float Rng::next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return float(state & 0xFFFFFF) / float(0x7FFFFF) - 1.0f;
}

// Negative lengths count as zero and fractions are dropped: 0.004 s gives 176 samples.
size_t samplesFor(float seconds) { return size_t(std::max(0.0f, seconds) * kRate); }

Curve constant(float v) {
    return [v](float) { return v; };
}

Curve ramp(float a, float b, float seconds) {
    // Testing the end first also keeps a zero-length ramp from dividing by zero.
    return [=](float t) { return t >= seconds ? b : a + (b - a) * (t / seconds); };
}

Curve glide(float a, float b, float timeConstant) {
    // After one time constant about 37% of the distance is left: from 800 to 200 it has reached
    // about 421.
    return [=](float t) { return b + (a - b) * std::exp(-t / timeConstant); };
}

// The phase counts cycles and is summed sample by sample, so a moving frequency bends the pitch
// without a jump in the wave.
Buffer tone(float seconds, Wave wave, const Curve& frequency, float duty) {
    Buffer b(samplesFor(seconds));
    double phase = 0.0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = float(i) / kRate;
        float p = float(phase);
        switch (wave) {
            case Wave::Sine: b[i] = std::sin(2.0f * kPi * p); break;
            case Wave::Square: b[i] = p < duty ? 0.8f : -0.8f; break;
            case Wave::Saw: b[i] = 2.0f * p - 1.0f; break;
            // From the zero crossing, so a tone never starts with a jump.
            case Wave::Triangle: b[i] = p < 0.25f ? 4.0f * p : (p < 0.75f ? 2.0f - 4.0f * p : 4.0f * p - 4.0f); break;
        }
        phase += double(frequency(t)) / double(kRate);
        // The square, saw and triangle formulas need a phase from 0 to 1.
        phase -= std::floor(phase);
    }
    return b;
}

Buffer fm(float seconds, const Curve& frequency, float ratio, const Curve& index) {
    Buffer b(samplesFor(seconds));
    double pc = 0.0, pm = 0.0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = float(i) / kRate;
        float f = frequency(t);
        float mod = std::sin(2.0f * kPi * float(pm)) * index(t);
        // The index is a phase swing in radians; at 0 only the plain carrier sine is left.
        b[i] = std::sin(2.0f * kPi * float(pc) + mod);
        pc += double(f) / double(kRate);
        pm += double(f * ratio) / double(kRate);
        pc -= std::floor(pc);
        pm -= std::floor(pm);
    }
    return b;
}

Buffer noise(float seconds, Rng& rng) {
    Buffer b(samplesFor(seconds));
    for (float& s : b) s = rng.next();
    return b;
}

Buffer crackle(float seconds, float density, Rng& rng) {
    Buffer b(samplesFor(seconds));
    float chance = density / kRate;
    for (size_t i = 0; i < b.size(); ++i) {
        // One draw per sample decides whether a click starts: a density of 44.1 gives a chance of
        // 0.001.
        if (rng.next() * 0.5f + 0.5f >= chance) continue;
        float amp = rng.range(0.3f, 1.0f);
        size_t len = size_t(rng.range(20.0f, 120.0f));
        // Clicks may overlap, so they add up, and one that starts near the end is cut off there.
        for (size_t k = 0; k < len && i + k < b.size(); ++k)
            b[i + k] += amp * rng.next() * std::exp(-float(k) / float(len) * 4.0f);
    }
    return b;
}

void filter(Buffer& b, Filter mode, const Curve& cutoff, float q) {
    // Topology-preserving state-variable filter: stays stable under fast sweeps.
    float ic1 = 0.0f, ic2 = 0.0f;
    // Damping is the inverse of q; the floor on q keeps it at 20 or less.
    float k = 1.0f / std::max(q, 0.05f);
    float a1 = 0.0f, a2 = 0.0f, a3 = 0.0f;
    for (size_t i = 0; i < b.size(); ++i) {
        if (i % 16 == 0) {
            // The tangent below grows without bound at half the sample rate, so the cutoff stops
            // at 19845 Hz.
            float fc = std::clamp(cutoff(float(i) / kRate), 20.0f, kRate * 0.45f);
            float g = std::tan(kPi * fc / kRate);
            a1 = 1.0f / (1.0f + g * (g + k));
            a2 = g * a1;
            a3 = g * a2;
        }
        float v0 = b[i];
        float v3 = v0 - ic2;
        float v1 = a1 * ic1 + a2 * v3;
        float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0f * v1 - ic1;
        ic2 = 2.0f * v2 - ic2;
        b[i] = mode == Filter::Low ? v2 : (mode == Filter::Band ? v1 : v0 - k * v1 - v2);
    }
}

// The decay clock starts when the attack ends, so the exponential stays at 1 while the level
// rises.
void decay(Buffer& b, float attack, float rate) {
    for (size_t i = 0; i < b.size(); ++i) {
        float t = float(i) / kRate;
        float a = attack > 0.0f ? std::min(1.0f, t / attack) : 1.0f;
        b[i] *= a * std::exp(-rate * std::max(0.0f, t - attack));
    }
}

void shape(Buffer& b, const Curve& g) {
    for (size_t i = 0; i < b.size(); ++i) b[i] *= g(float(i) / kRate);
}

void mix(Buffer& into, const Buffer& add, float g, float at) {
    size_t start = samplesFor(at);
    // Grows the target with silence when the added sound ends later, so the caller needn't size it
    // first.
    if (into.size() < start + add.size()) into.resize(start + add.size(), 0.0f);
    for (size_t i = 0; i < add.size(); ++i) into[start + i] += add[i] * g;
}

void gain(Buffer& b, float g) {
    for (float& s : b) s *= g;
}

float peakOf(const Buffer& b) {
    float p = 0.0f;
    for (float s : b) p = std::max(p, std::fabs(s));
    return p;
}

void finish(Buffer& b, float peak, float fade) {
    // Half the length at most, so the two fades never overlap in a short sound.
    size_t n = std::min(samplesFor(fade), b.size() / 2);
    for (size_t i = 0; i < n; ++i) {
        float g = float(i) / float(n);
        b[i] *= g;
        b[b.size() - 1 - i] *= g;
    }
    // Measured after the fades, which may have lowered the loudest sample; silence is left as it
    // is.
    float p = peakOf(b);
    if (p > 0.0f) gain(b, peak / p);
}

Buffer voice(float seconds, const Curve& pitch, const Curve& f1, const Curve& f2, float breath,
             Rng& rng) {
    // A saw rounded off above the formants reads as a throat; the two formant bands make
    // the vowel.
    Buffer source = tone(seconds, Wave::Saw, pitch);
    Buffer air = noise(seconds, rng);
    mix(source, air, breath);
    filter(source, Filter::Low, [&](float t) { return f2(t) * 1.6f; }, 0.7f);
    // Both bands start from the same low-passed source, so the copies must be taken after that
    // filter.
    Buffer first = source, second = source;
    filter(first, Filter::Band, f1, 4.0f);
    filter(second, Filter::Band, f2, 6.0f);
    Buffer out = first;
    mix(out, second, 0.6f);
    mix(out, source, 0.08f);
    return out;
}

float noteFrequency(float midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69.0f) / 12.0f); }

}  // namespace synth
