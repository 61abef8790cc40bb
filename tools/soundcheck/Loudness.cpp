/*
 * Turns interleaved samples into level and spectrum figures. measure takes the RMS, peak and
 * loudest window from the samples of all channels as they stand, but the band shares from a mono
 * mix that goes through bands and fft. upperEnergy follows the same mono path and returns a plain
 * sum that grows with length, so it suits comparing stretches of equal duration. No state is kept
 * between calls.
 */
#include "Loudness.h"
#include "Synth.h"
#include <algorithm>
#include <array>
#include <complex>
#include <cmath>

namespace {

constexpr float kLowSplit = 150.0f;
constexpr float kHighSplit = 4000.0f;

// An incomplete last frame is dropped by the division. A channel count of zero or less gives an
// empty buffer, for which bands returns zeros.
synth::Buffer mono(const std::vector<float>& samples, int channels) {
    size_t frames = channels > 0 ? samples.size() / size_t(channels) : 0;
    synth::Buffer out(frames, 0.0f);
    for (size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) out[i] += samples[i * size_t(channels) + size_t(c)];
        out[i] /= float(channels);
    }
    return out;
}

constexpr size_t kSegment = 4096;

// In-place radix-2 FFT of a power-of-two length.
void fft(std::vector<std::complex<double>>& a) {
    size_t n = a.size();
    // Puts the input in bit-reversed order, with j counting in reverse alongside i. The i < j test
    // swaps each pair once: for n = 8 that is 1 with 4 and 3 with 6.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        std::complex<double> w(std::cos(-2.0 * M_PI / double(len)), std::sin(-2.0 * M_PI / double(len)));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> wn(1.0, 0.0);
            for (size_t k = 0; k < len / 2; ++k, wn *= w) {
                std::complex<double> u = a[i + k], v = a[i + k + len / 2] * wn;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

// Energy below kLowSplit, between, and above kHighSplit: Hann-windowed power spectra of
// half-overlapping segments, summed.
std::array<double, 3> bands(const synth::Buffer& b) {
    std::array<double, 3> e{};
    std::vector<std::complex<double>> seg(kSegment);
    double binHz = double(synth::kRate) / double(kSegment);
    // Samples past the end read as zero, so a buffer shorter than a segment still gets a full
    // transform.
    for (size_t from = 0; from < b.size(); from += kSegment / 2) {
        for (size_t i = 0; i < kSegment; ++i) {
            double w = 0.5 - 0.5 * std::cos(2.0 * M_PI * double(i) / double(kSegment));
            seg[i] = from + i < b.size() ? double(b[from + i]) * w : 0.0;
        }
        fft(seg);
        // Bin 0 is left out so that a constant offset counts for no band, and the bins above the
        // middle only mirror these for real input. At 44100 Hz a bin is about 10.8 Hz wide, so
        // bins 1 to 13 are low.
        for (size_t k = 1; k <= kSegment / 2; ++k) {
            double f = double(k) * binHz;
            e[f < kLowSplit ? 0 : (f > kHighSplit ? 2 : 1)] += std::norm(seg[k]);
        }
    }
    return e;
}

}  // namespace

float medianOf(std::vector<float> values) {
    if (values.empty()) return 0.0f;
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : 0.5f * (values[n / 2 - 1] + values[n / 2]);
}

// Takes power, not amplitude, which is why measure squares the peak: 0.5 becomes 0.25, or about -6
// dB. Silence reads -120 instead of minus infinity.
float toDb(double power) { return power > 1e-12 ? float(10.0 * std::log10(power)) : -120.0f; }

Loudness Loudness::measure(const std::vector<float>& samples, int channels) {
    Loudness l;
    if (channels <= 0 || samples.empty()) return l;
    synth::Buffer m = mono(samples, channels);
    l.seconds = float(m.size()) / synth::kRate;
    double all = 0.0, peak = 0.0;
    for (float s : samples) {
        all += double(s) * double(s);
        peak = std::max(peak, double(std::fabs(s)));
    }
    all /= double(samples.size());
    l.rmsDb = toDb(all);
    l.peakDb = toDb(peak * peak);
    size_t window = synth::samplesFor(0.05f) * size_t(channels);
    double loudest = 0.0;
    for (size_t from = 0; from < samples.size(); from += window / 2) {
        size_t to = std::min(samples.size(), from + window);
        double sum = 0.0;
        for (size_t i = from; i < to; ++i) sum += double(samples[i]) * double(samples[i]);
        // Dividing by the full window treats a short tail as padded with silence: a steady sound
        // lasting 25 ms reads 3 dB lower than one filling the window.
        loudest = std::max(loudest, sum / double(window));
    }
    l.loudestDb = toDb(loudest);
    std::array<double, 3> e = bands(m);
    double total = e[0] + e[1] + e[2];
    // Silence would divide zero by zero; the shares keep their default of 0.
    if (total > 0.0) {
        l.lowShare = float(e[0] / total);
        l.highShare = float(e[2] / total);
    }
    return l;
}

double Loudness::upperEnergy(const std::vector<float>& samples, int channels) {
    std::array<double, 3> e = bands(mono(samples, channels));
    return e[1] + e[2];
}
