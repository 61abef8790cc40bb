#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Offline synthesis on mono float buffers at 44100 Hz. Time-varying parameters are
// functions of the time in seconds from the buffer's start.
namespace synth {

constexpr float kRate = 44100.0f;
constexpr float kPi = 3.14159265358979f;
using Buffer = std::vector<float>;
using Curve = std::function<float(float)>;

enum class Wave { Sine, Square, Saw, Triangle };

// Deterministic: every sound seeds its own.
class Rng {
public:
    explicit Rng(uint32_t seed) : state(seed * 2654435761u + 1u) {}
    float next();  // uniform in [-1, 1]
    float range(float lo, float hi) { return lo + (next() * 0.5f + 0.5f) * (hi - lo); }

private:
    uint32_t state;
};

size_t samplesFor(float seconds);
Curve constant(float v);
// Linear from a to b over seconds, then b.
Curve ramp(float a, float b, float seconds);
// Exponential glide from a to b with the given time constant.
Curve glide(float a, float b, float timeConstant);

Buffer tone(float seconds, Wave wave, const Curve& frequency, float duty = 0.5f);
// Two-operator FM: the modulator runs at ratio × the carrier frequency.
Buffer fm(float seconds, const Curve& frequency, float ratio, const Curve& index);
Buffer noise(float seconds, Rng& rng);
// Sparse random clicks, a crackle of density events per second.
Buffer crackle(float seconds, float density, Rng& rng);

enum class Filter { Low, Band, High };
void filter(Buffer& b, Filter mode, const Curve& cutoff, float q);

// Attack, then exponential decay at rate (1/s).
void decay(Buffer& b, float attack, float rate);
// Multiply by a curve of time.
void shape(Buffer& b, const Curve& gain);
void mix(Buffer& into, const Buffer& add, float gain = 1.0f, float at = 0.0f);
void gain(Buffer& b, float g);
// Fades the ends (no clicks) and scales the peak to peak (below full scale).
void finish(Buffer& b, float peak = 0.85f, float fade = 0.004f);
float peakOf(const Buffer& b);

// A voiced sound: pulse-like source at pitch, through formants F1 and F2 (Hz curves).
Buffer voice(float seconds, const Curve& pitch, const Curve& f1, const Curve& f2, float breath,
             Rng& rng);

float noteFrequency(float midiNote);

}  // namespace synth
