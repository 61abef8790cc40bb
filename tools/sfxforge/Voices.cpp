// Voices: short formant syllables for townsfolk, monsters and the player.
#include "Recipes.h"
#include <cmath>

using namespace synth;

namespace {

// A pair of formant frequencies. syllable moves from one pair to another over its length, and
// passing the same pair twice holds one steady vowel.
struct Vowel {
    float f1, f2;
};
constexpr Vowel kA{750, 1200}, kE{450, 1900}, kI{300, 2300}, kO{480, 850}, kU{320, 750},
    kUh{600, 1050}, kM{250, 1000};

Buffer syllable(float len, const Curve& pitch, Vowel from, Vowel to, float breath, Rng& rng) {
    Buffer b = voice(len, pitch, ramp(from.f1, to.f1, len), ramp(from.f2, to.f2, len), breath, rng);
    // The gain climbs over the first 15 ms, holds at 1, then falls to zero across the last 35% of
    // the length: for 0.2 s the fall starts at 0.13 s. Clamping the release at zero keeps a time
    // past len from turning the gain negative.
    shape(b, [=](float t) {
        float attack = std::min(t / 0.015f, 1.0f);
        float release = std::min((len - t) / (len * 0.35f), 1.0f);
        return attack * std::max(release, 0.0f);
    });
    return b;
}

// The base curve is captured by value, so the result outlives the argument. Depth is a fraction of
// the pitch: 0.02 on 105 swings about 2.1 either way.
Curve vibrato(const Curve& base, float rate, float depth) {
    return [=](float t) { return base(t) * (1.0f + depth * std::sin(2.0f * kPi * rate * t)); };
}

Buffer talk(int v, Rng& rng) {
    static const Vowel vowels[3] = {kA, kO, kE};
    return syllable(0.07f, constant(190.0f + 25.0f * float(v)), vowels[v], vowels[v], 0.05f, rng);
}

Buffer chickBok(int v, Rng& rng) {
    Buffer b = syllable(0.11f, glide(650.0f, 420.0f, 0.04f), {900, 1700}, {700, 1400}, 0.15f, rng);
    // The second call starts at 0.14 s, after the first one's 0.11 s have ended, so the two stay
    // separate.
    if (v == 1) mix(b, syllable(0.09f, glide(700.0f, 460.0f, 0.03f), {900, 1800}, {700, 1500}, 0.15f, rng), 0.8f, 0.14f);
    return b;
}

Buffer chickHit(int v, Rng& rng) {
    float base = 850.0f + 150.0f * float(v);
    // The pitch arcs over 0.2 s, then the clamp holds it at base: variant 0 goes from 850 to 1275
    // at 0.1 s and back. A 6% wobble at 45 Hz rides on top.
    Curve pitch = [=](float t) { return base * (1.0f + 0.5f * std::sin(kPi * std::min(t / 0.2f, 1.0f))) * (1.0f + 0.06f * std::sin(t * 2.0f * kPi * 45.0f)); };
    return syllable(0.22f + 0.03f * float(v), pitch, {1100, 2500}, {900, 2100}, 0.45f, rng);
}

// Low and rough: a slow tremble on the pitch and a grainy amplitude.
Buffer growl(float len, float from, float to, Vowel a, Vowel b, Rng& rng) {
    Curve pitch = [=](float t) { return (from + (to - from) * t / len) * (1.0f + 0.08f * std::sin(t * 2.0f * kPi * 27.0f)); };
    Buffer out = syllable(len, pitch, a, b, 0.25f, rng);
    // The gain swings between 0.4 and 1.0 at 31 Hz. The pitch trembles at 27 Hz, so the two drift
    // in and out of step.
    shape(out, [](float t) { return 0.7f + 0.3f * std::sin(t * 2.0f * kPi * 31.0f); });
    return out;
}

Buffer ogre(int v, Rng& rng) { return growl(0.55f + 0.1f * float(v), 78.0f - 5.0f * float(v), 64.0f, kO, kU, rng); }
Buffer ogreHit(int v, Rng& rng) { return growl(0.28f, 120.0f - 10.0f * float(v), 72.0f, kUh, kO, rng); }

// Both tables hold one vowel per variant, so v must stay within 0 to 4; raising the count in
// voiceRecipes needs longer tables.
Buffer smith(int v, Rng& rng) {
    static const Vowel first[5] = {kA, kE, kO, kM, kUh};
    static const Vowel second[5] = {kE, kA, kA, kA, kI};
    float base = 125.0f + 8.0f * float(v);
    Buffer b = syllable(0.16f, glide(base * 1.1f, base, 0.05f), first[v], first[v], 0.06f, rng);
    // Rising second syllable for the questions, falling for the rest.
    float end = (v % 2) ? base * 1.3f : base * 0.85f;
    // Variant 1 rises from 133 to 172.9, variant 2 falls from 141 to about 120.
    mix(b, syllable(0.2f, ramp(base, end, 0.2f), second[v], second[v], 0.06f, rng), 1.0f, 0.15f);
    return b;
}

Buffer leader(int v, Rng& rng) {
    Buffer b = syllable(0.2f, vibrato(constant(105.0f + 6.0f * float(v)), 5.0f, 0.02f), kM, kM, 0.03f, rng);
    mix(b, syllable(0.3f, vibrato(glide(112.0f, 96.0f, 0.2f), 5.0f, 0.025f), v ? kO : kA, kUh, 0.04f, rng), 1.0f, 0.17f);
    return b;
}

Buffer black(int v, Rng& rng) {
    Buffer b = syllable(0.5f, glide(88.0f - 6.0f * float(v), 70.0f, 0.2f), kO, v ? kU : kUh, 0.3f, rng);
    Buffer drone = tone(0.5f, Wave::Saw, constant(44.0f));
    filter(drone, Filter::Low, constant(200.0f), 0.8f);
    // Half a sine wave over the drone's 0.5 s starts and ends at zero, which avoids a click at
    // either end.
    shape(drone, [](float t) { return std::sin(kPi * std::min(t / 0.5f, 1.0f)); });
    mix(b, drone, 0.25f);
    return b;
}

Buffer tempt(int v, Rng& rng) {
    Curve pitch = vibrato([=](float t) { return 235.0f + 60.0f * std::sin(kPi * std::min(t / 0.45f, 1.0f)) - 20.0f * float(v); }, 5.5f, 0.02f);
    return syllable(0.45f, pitch, v ? kM : kO, v ? kA : kU, 0.2f, rng);
}

Buffer hurt(int, Rng& rng) {
    Buffer b = syllable(0.26f, glide(180.0f, 118.0f, 0.08f), kA, kUh, 0.12f, rng);
    Buffer hitBody = tone(0.15f, Wave::Sine, glide(140.0f, 60.0f, 0.04f));
    decay(hitBody, 0.002f, 25.0f);
    mix(b, hitBody, 0.5f);
    return b;
}

Buffer dead(int, Rng& rng) {
    Buffer b = syllable(1.1f, glide(185.0f, 68.0f, 0.5f), kA, kO, 0.15f, rng);
    Buffer fall = tone(0.6f, Wave::Sine, glide(90.0f, 40.0f, 0.2f));
    decay(fall, 0.003f, 5.0f);
    // The fall enters at 0.75 s, just after the voice's own release has begun at 0.715 s.
    mix(b, fall, 0.6f, 0.75f);
    return b;
}

}  // namespace

// The order of rows matters: main seeds each sound partly by how many came before it, so a row
// inserted in the middle changes the random numbers of all later sounds.
std::vector<Recipe> voiceRecipes() {
    return {
        {"talk%d", 3, talk, 0.5f},
        {"vox-chickbok%d", 2, chickBok, 0.7f},
        {"vox-chickhit%d", 3, chickHit, 0.75f},
        {"vox-ogre%d", 3, ogre, 0.85f},
        {"vox-ogrehit%d", 3, ogreHit, 0.85f},
        {"vox-smith%d", 5, smith, 0.75f},
        {"vox-leader%d", 2, leader, 0.75f},
        {"vox-black%d", 2, black, 0.8f},
        {"vox-tempt%d", 2, tempt, 0.75f},
        {"hurt2", 1, hurt, 0.85f},
        {"dead", 1, dead, 0.85f},
    };
}
