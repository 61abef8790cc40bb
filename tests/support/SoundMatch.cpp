/*
 * Finds a sound in a recording by cross-correlation, computed through Fourier transforms because
 * comparing at every offset directly would be slow on long recordings. Both signals are
 * transformed, multiplied and transformed back, giving one raw score per offset. findSound then
 * divides each score by the energies involved, so loudness does not decide the match. monoOf and
 * rmsOf prepare and measure samples in the same units.
 */
#include "support/SoundMatch.h"
#include <algorithm>
#include <cmath>
#include <complex>

namespace {
// A root mean square level in sample units: under a sound of 100 samples the recording needs an
// energy of at least 4 * 4 * 100 = 1600.
constexpr double kSilence = 4.0;
using Spectrum = std::vector<std::complex<double>>;

// In-place radix-2 transform; the size is a power of two.
void transform(Spectrum& a, bool inverse) {
    const size_t n = a.size();
    // Puts the entries in bit-reversed order, with j counting from the top bit down: for n = 8 it
    // runs 4, 2, 6, 1, 5, 3, 7. Swapping only when i < j moves each pair once.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Joins neighbouring transforms of half the length into one of `len`, doubling until the whole
    // array is covered.
    for (size_t len = 2; len <= n; len <<= 1) {
        double angle = 2.0 * M_PI / double(len) * (inverse ? 1.0 : -1.0);
        std::complex<double> step(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0);
            for (size_t k = 0; k < len / 2; ++k, w *= step) {
                std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
    if (inverse)
        for (auto& x : a) x /= double(n);
}

Spectrum spectrumOf(const std::vector<float>& samples, size_t size) {
    // Entries past the samples stay zero; `size` must be at least the sample count.
    Spectrum s(size);
    for (size_t i = 0; i < samples.size(); ++i) s[i] = samples[i];
    transform(s, false);
    return s;
}
}  // namespace

SoundMatch findSound(const std::vector<float>& recording, const std::vector<float>& sound) {
    SoundMatch best;
    if (sound.empty() || recording.size() < sound.size()) return best;
    // The product of spectra correlates in a circle. Room for both lengths keeps the sound from
    // wrapping past the end onto the start: 10 and 3 samples need 13, so 16.
    size_t size = 1;
    while (size < recording.size() + sound.size()) size <<= 1;
    Spectrum r = spectrumOf(recording, size), s = spectrumOf(sound, size);
    // The conjugate makes this a correlation, not a convolution: after the inverse, r[at] is the
    // sum of recording[at + i] * sound[i].
    for (size_t i = 0; i < size; ++i) r[i] *= std::conj(s[i]);
    transform(r, true);

    double soundEnergy = 0.0;
    for (float x : sound) soundEnergy += double(x) * double(x);
    // The recording's energy under the sound at each offset, from running sums.
    std::vector<double> running(recording.size() + 1, 0.0);
    for (size_t i = 0; i < recording.size(); ++i) running[i + 1] = running[i] + double(recording[i]) * double(recording[i]);
    for (size_t at = 0; at + sound.size() <= recording.size(); ++at) {
        double under = running[at + sound.size()] - running[at];
        // Quieter than a few steps of 16-bit sound is silence, however its shape compares.
        if (under < kSilence * kSilence * double(sound.size()) || soundEnergy <= 0.0) continue;
        double likeness = r[at].real() / std::sqrt(under * soundEnergy);
        // Starting from 0, an offset with negative likeness is not taken, and on a tie the earlier
        // offset stays.
        if (likeness > best.likeness) best = {at, likeness};
    }
    return best;
}

std::vector<float> monoOf(const std::vector<int16_t>& stereo) {
    std::vector<float> mono(stereo.size() / 2);
    // Left 100 and right 50 give 75; an unpaired last sample is dropped.
    for (size_t i = 0; i < mono.size(); ++i) mono[i] = (float(stereo[2 * i]) + float(stereo[2 * i + 1])) * 0.5f;
    return mono;
}

double rmsOf(const std::vector<float>& samples, size_t from, size_t count) {
    // A range past the end is cut short and averaged over what remains: 10 samples with from = 8
    // and count = 5 average two.
    size_t end = std::min(samples.size(), from + count);
    if (from >= end) return 0.0;
    double sum = 0.0;
    for (size_t i = from; i < end; ++i) sum += double(samples[i]) * double(samples[i]);
    return std::sqrt(sum / double(end - from));
}
