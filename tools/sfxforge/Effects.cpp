// Impacts, movement, objects, magic and interface sounds.
#include "Recipes.h"
#include <cmath>

using namespace synth;

namespace {

// A low sine whose pitch falls: the body of every thud.
Buffer thump(float seconds, float from, float to, float rate) {
    // The glide time is three tenths of the length, so a longer thump also drops more slowly: 0.09
    // for a 0.3 second thump, 0.42 for the 1.4 seconds in explosion().
    Buffer b = tone(seconds, Wave::Sine, glide(from, to, seconds * 0.3f));
    decay(b, 0.002f, rate);
    return b;
}

// Filtered noise with an almost instant start, used for clicks, grit and scuffs. The noise comes
// from the caller's generator, and the filter runs before the decay so that the envelope shapes
// the finished colour.
Buffer burst(float seconds, Rng& rng, Filter mode, const Curve& cutoff, float q, float rate) {
    Buffer b = noise(seconds, rng);
    filter(b, mode, cutoff, q);
    decay(b, 0.001f, rate);
    return b;
}

// A plucked tone with a bright start, for chimes and jingles.
Buffer pluck(float seconds, float note, float brightness, float rate) {
    Buffer b = fm(seconds, constant(noteFrequency(note)), 2.0f, glide(brightness, 0.2f, 0.08f));
    decay(b, 0.003f, rate);
    return b;
}

// The modulator runs at 3.5 times the note, which puts the first partials at 2.5 and 4.5 times it,
// off the harmonic series, and so sounds metallic. The ratio of 2 in pluck() keeps its partials on
// whole multiples.
Buffer bell(float seconds, float note, float rate) {
    Buffer b = fm(seconds, constant(noteFrequency(note)), 3.5f, glide(3.0f, 0.5f, 0.3f));
    decay(b, 0.002f, rate);
    return b;
}

// The audible part of an impact: a few quickly dying modes of a struck body and a
// click, all above the low thump that small speakers lose.
Buffer knock(float seconds, float pitch, float rate, Rng& rng) {
    Buffer b;
    // The ratios are not whole numbers, so the modes do not fuse into a musical note. For a pitch
    // of 260 they lie at 260, 603 and 1006, each starting 8 percent sharp and settling quickly.
    const float ratios[3] = {1.0f, 2.32f, 3.87f};
    const float levels[3] = {1.0f, 0.5f, 0.25f};
    for (int m = 0; m < 3; ++m) {
        Buffer mode = tone(seconds, Wave::Sine, glide(pitch * ratios[m] * 1.08f, pitch * ratios[m], 0.01f));
        // Higher modes die faster, at 1, 1.6 and 2.2 times the given rate, so the sound darkens as
        // it fades.
        decay(mode, 0.0008f, rate * (1.0f + 0.6f * float(m)));
        mix(b, mode, levels[m]);
    }
    // The click is capped at 0.03 seconds, or the whole length if that is shorter, so it marks the
    // contact and never outlasts the modes.
    mix(b, burst(std::min(seconds, 0.03f), rng, Filter::Band, constant(pitch * 3.0f), 1.2f, 160.0f), 0.6f);
    return b;
}

// Loudness for short effects that must cut through music: a soft saturation raises
// the body of the sound towards its peak.
void drive(Buffer& b, float amount) {
    // Dividing by tanh(amount) brings the loudest sample to exactly 1, whatever the input level.
    // With an amount of 4, a sample at half the peak comes out at about 0.96; with 3, at about
    // 0.91. The amount must not be zero, as it would make this divisor zero.
    float norm = std::tanh(amount);
    float p = peakOf(b);
    // A silent buffer has no peak to scale by and is left as it is; going on would divide by zero.
    if (p <= 0.0f) return;
    for (float& s : b) s = std::tanh(amount * s / p) / norm;
}

// Starts note i at i times the spacing, so notes overlap whenever the length exceeds the spacing.
// Two notes of 0.18 seconds spaced 0.06 apart last 0.24 seconds in all. An empty list gives an
// empty buffer.
Buffer notes(const std::vector<float>& pitches, float spacing, float length, float brightness,
             float rate) {
    Buffer out;
    for (size_t i = 0; i < pitches.size(); ++i)
        mix(out, pluck(length, pitches[i], brightness, rate), 1.0f, spacing * float(i));
    return out;
}

// Variants differ in pitch, length and how fast they die away: heel and toe, soft
// and hard ground.
Buffer step(int v, Rng& rng) {
    float len = 0.09f + 0.022f * float(v);
    float rate = 55.0f - 7.0f * float(v);
    // Multiplying by 3 modulo 4 shuffles the pitches, so that they do not simply climb as the
    // steps get longer: variants 0 to 3 get 260, 425, 370 and 315.
    Buffer b = knock(len, 260.0f + 55.0f * float((v * 3) % 4), rate, rng);
    float c = 700.0f + 150.0f * float(v);
    mix(b, burst(len, rng, Filter::Low, glide(c * 2.0f, c, 0.02f), 0.8f, rate * 0.8f), 0.7f);
    mix(b, thump(len, 120.0f + 10.0f * float(v), 70.0f, rate), 0.3f);
    return b;
}

// A light, dry step: mostly high band noise with a small thump. The decay rate falls by 20 per
// variant, 90 then 70, and would turn negative at v = 5.
Buffer smallStep(int v, Rng& rng) {
    float len = 0.05f + 0.015f * float(v);
    Buffer b = burst(len, rng, Filter::Band, constant(2400.0f + 900.0f * float(v)), 1.5f, 90.0f - 20.0f * float(v));
    mix(b, thump(len, 300.0f + 60.0f * float(v), 180.0f, 80.0f), 0.4f);
    return b;
}

// The ogre's tread: a heavy knock with grit, short enough not to smear at a run.
Buffer bigStep(int v, Rng& rng) {
    float len = 0.26f + 0.04f * float(v);
    float rate = 16.0f - 2.5f * float(v);
    Buffer b = knock(len, 150.0f + 25.0f * float(v), rate, rng);
    // The thump gets lower with each variant while the knock above gets higher, so the variants
    // differ in character and not only in pitch.
    mix(b, thump(len, 80.0f - 6.0f * float(v), 40.0f, rate), 0.55f);
    mix(b, burst(len, rng, Filter::Low, glide(1600.0f, 400.0f + 60.0f * float(v), 0.04f), 0.7f, rate * 1.3f), 0.7f);
    return b;
}

Buffer blob(int v, Rng& rng) {
    float base = 180.0f + 70.0f * float(v);
    Buffer b = tone(0.22f, Wave::Sine, [=](float t) {
        // The pitch rises to 2.2 times the base at 0.06 seconds and is back at 0.12, for variant 0
        // from 180 to 396 and back. The min then holds it at the base; without it the sine would
        // go negative and drag the pitch below zero.
        return base * (1.0f + 1.2f * std::sin(kPi * std::min(t / 0.12f, 1.0f)));
    });
    decay(b, 0.01f, 14.0f);
    mix(b, burst(0.15f, rng, Filter::Band, glide(1500.0f, 500.0f, 0.05f), 3.0f, 25.0f), 0.3f);
    return b;
}

Buffer roll(int v, Rng& rng) {
    float len = 0.38f + 0.04f * float(v);
    Buffer b = noise(len, rng);
    filter(b, Filter::Band, [=](float t) { return 700.0f + 1500.0f * std::sin(kPi * t / len); }, 1.2f);
    int bumps = 3 + v;
    shape(b, [=](float t) {
        // x runs from 0 to 1 within each bump, so every bump starts at full level and sinks to
        // about 0.35. Variant 0 has three bumps of about 0.13 seconds. The half sine on the next
        // line fades the whole roll in and out.
        float x = std::fmod(t * float(bumps) / len, 1.0f);
        return (0.35f + 0.65f * std::exp(-x * 6.0f)) * std::sin(kPi * std::min(t / len, 1.0f));
    });
    return b;
}

// Later variants are longer, lower and slower to die: the knock goes 420, 370, 320 and the rate
// 34, 28, 22. The noise leads, the knock carries the pitch and the thump adds weight.
Buffer hit(int v, Rng& rng) {
    float len = 0.15f + 0.035f * float(v);
    float rate = 34.0f - 6.0f * float(v);
    Buffer b = burst(len, rng, Filter::Band, glide(2500.0f + 500.0f * float(v), 900.0f, 0.03f), 1.2f, rate);
    mix(b, knock(len, 420.0f - 50.0f * float(v), rate, rng), 0.9f);
    mix(b, thump(len, 170.0f - 20.0f * float(v), 60.0f, rate), 0.35f);
    return b;
}

// A body landing: the knock dominates, with a thump and dull noise beneath. The rate falls from 22
// to 13 over the four variants, so the longer ones also ring longer.
Buffer thud(int v, Rng& rng) {
    float len = 0.2f + 0.035f * float(v);
    float rate = 22.0f - 3.0f * float(v);
    Buffer b = knock(len, 200.0f + 30.0f * float(v), rate, rng);
    mix(b, thump(len, 120.0f - 14.0f * float(v), 42.0f, rate), 0.45f);
    mix(b, burst(len, rng, Filter::Low, constant(700.0f + 150.0f * float(v)), 0.8f, rate * 1.2f), 0.6f);
    return b;
}

// Air moving past: the band sweeps from low to high and back, reaching high at about 0.38 of the
// length, while the level peaks at 0.35. Loudest and brightest thus nearly coincide, which gives
// the sense of something passing. By the end the level is down to about 0.02.
Buffer swish(float len, Rng& rng, float low, float high, float q) {
    Buffer b = noise(len, rng);
    filter(b, Filter::Band, [=](float t) {
        float x = t / len;
        return low + (high - low) * std::sin(kPi * std::min(x * 1.3f, 1.0f));
    }, q);
    shape(b, [=](float t) {
        float x = t / len;
        return x < 0.35f ? x / 0.35f : std::exp(-(x - 0.35f) * 6.0f);
    });
    return b;
}

Buffer swordSwing(int v, Rng& rng) {
    Buffer b = swish(0.24f + 0.03f * float(v), rng, 900.0f, 4200.0f - 500.0f * float(v), 2.5f);
    // Driving comes last because it sets the peak of the finished sound to 1; anything mixed in
    // afterwards would add to that.
    drive(b, 4.0f);
    return b;
}

Buffer axeSwing(int v, Rng& rng) {
    Buffer b = swish(0.36f + 0.04f * float(v), rng, 350.0f, 1800.0f - 200.0f * float(v), 1.6f);
    // The low thump goes in before the drive, so it is saturated together with the air and gives
    // the axe its weight.
    mix(b, thump(0.3f, 90.0f, 50.0f, 8.0f), 0.25f, 0.08f);
    drive(b, 3.0f);
    return b;
}

// The unnamed int is the variant number, unused here; it stays so that every sound function has
// the signature the recipe table takes. The fractional notes fall between semitones, so the bells
// clash like metal instead of forming a chord.
Buffer strikeKey(int, Rng& rng) {
    Buffer b = swish(0.18f, rng, 1500.0f, 5000.0f, 2.0f);
    for (float n : {86.0f, 93.3f, 98.1f}) mix(b, bell(0.35f, n, 14.0f), 0.25f, 0.03f);
    return b;
}

Buffer strikeFire(int, Rng& rng) {
    Buffer b = noise(0.6f, rng);
    filter(b, Filter::Low, glide(300.0f, 3500.0f, 0.12f), 1.0f);
    shape(b, [](float t) { return std::min(t / 0.05f, 1.0f) * std::exp(-t * 5.0f); });
    Buffer c = crackle(0.6f, 60.0f, rng);
    filter(c, Filter::High, constant(1500.0f), 0.7f);
    decay(c, 0.05f, 4.0f);
    mix(b, c, 0.6f);
    return b;
}

Buffer strikeElectric(int, Rng& rng) {
    // The jitter has its own generator with a fixed seed, so it repeats exactly and takes nothing
    // from rng. The lambda captures it by reference because each call must advance it.
    Rng jitter(7);
    Buffer b = tone(0.45f, Wave::Square, [&](float t) { return 70.0f + 40.0f * std::sin(t * 90.0f) + 25.0f * jitter.next(); }, 0.3f);
    filter(b, Filter::High, constant(400.0f), 0.9f);
    Buffer z = noise(0.45f, rng);
    filter(z, Filter::High, constant(3000.0f), 0.7f);
    // Gates the hiss 120 times a second, all the way down to silence, which makes it buzz.
    shape(z, [](float t) { return 0.5f + 0.5f * std::sin(t * 2.0f * kPi * 120.0f); });
    mix(b, z, 0.7f);
    decay(b, 0.005f, 6.0f);
    return b;
}

Buffer explosion(int, Rng& rng) {
    Buffer b = noise(1.6f, rng);
    filter(b, Filter::Low, glide(4000.0f, 120.0f, 0.35f), 0.9f);
    decay(b, 0.004f, 2.6f);
    mix(b, thump(1.4f, 70.0f, 28.0f, 2.8f), 1.2f);
    // The debris is mixed in slightly late, so that the blast is heard first.
    Buffer c = crackle(1.0f, 40.0f, rng);
    decay(c, 0.0f, 3.0f);
    mix(b, c, 0.3f, 0.05f);
    return b;
}

Buffer evaporate(int, Rng& rng) {
    Buffer b = noise(0.9f, rng);
    filter(b, Filter::Band, glide(1000.0f, 8000.0f, 0.4f), 1.5f);
    shape(b, [](float t) { return std::min(t / 0.03f, 1.0f) * std::exp(-t * 3.5f); });
    Rng r(3);
    Buffer bubbles;
    for (int i = 0; i < 7; ++i) {
        Buffer p = tone(0.05f, Wave::Sine, glide(600.0f + r.range(0, 500), 1800.0f, 0.02f));
        decay(p, 0.002f, 50.0f);
        // Blips are 0.05 seconds long and start 0.08 apart, plus at most 0.03 of random delay, so
        // one ends no later than the next begins. The last is over by 0.61 seconds, within the
        // hiss.
        mix(bubbles, p, 0.3f, 0.05f + 0.08f * float(i) + r.range(0.0f, 0.03f));
    }
    mix(b, bubbles, 1.0f);
    return b;
}

Buffer splash(int, Rng& rng) {
    Buffer b = burst(0.5f, rng, Filter::Band, glide(3000.0f, 900.0f, 0.1f), 0.9f, 8.0f);
    Rng r(11);
    for (int i = 0; i < 6; ++i) {
        Buffer p = tone(0.06f, Wave::Sine, glide(500.0f + r.range(0, 600), 2200.0f, 0.015f));
        decay(p, 0.002f, 45.0f);
        // The drops follow one another without a gap, as both length and spacing are 0.06 seconds.
        // Only their starting pitch is random, and each chirps upwards.
        mix(b, p, 0.35f, 0.04f + 0.06f * float(i));
    }
    return b;
}

Buffer slide(int v, Rng& rng) {
    Buffer b = noise(0.55f, rng);
    filter(b, Filter::Band, constant(300.0f + 160.0f * float(v)), 1.4f);
    Rng grain(uint32_t(v + 5));
    float g = 0.6f;
    shape(b, [&](float t) {
        // Moves g two hundredths of the way to a new random target at each call, which smooths the
        // noise into a slow, gritty waver. The state lives outside the lambda, so the result
        // depends on the calls coming in time order.
        g += (grain.range(0.3f, 1.0f) - g) * 0.02f;
        // The 0.55 must match the length of the noise above: the fade-out reaches zero exactly
        // there, and for a longer buffer it would go negative.
        return g * std::min(t / 0.04f, 1.0f) * std::min((0.55f - t) / 0.12f, 1.0f);
    });
    return b;
}

Buffer creak(float len, float pitch, Rng& rng) {
    // The wobble is slow, so the length decides how much of it is heard. A pitch of 150 over 0.6
    // seconds rises to 187 and then dips to 112, while the 0.18 seconds of cupboardShut() only
    // have time to rise.
    Buffer b = tone(len, Wave::Saw, [=](float t) { return pitch * (1.0f + 0.25f * std::sin(t * 9.0f)); });
    Buffer z = noise(len, rng);
    // The noise goes in before the narrow filter, so it takes on the same resonance as the tone
    // and the two sound like one hinge.
    mix(b, z, 0.2f);
    filter(b, Filter::Band, glide(900.0f, 1300.0f, len), 5.0f);
    shape(b, [=](float t) { return std::sin(kPi * std::min(t / len, 1.0f)); });
    return b;
}

Buffer door(int, Rng& rng) {
    Buffer b = creak(0.6f, 150.0f, rng);
    // The thump falls just before the creak ends, as the door meets its frame, and extends the
    // sound to 0.8 seconds.
    mix(b, thump(0.25f, 110.0f, 60.0f, 16.0f), 0.8f, 0.55f);
    return b;
}

Buffer cupboard(int, Rng& rng) { return creak(0.35f, 210.0f, rng); }

Buffer cupboardShut(int, Rng& rng) {
    Buffer b = creak(0.18f, 240.0f, rng);
    mix(b, thump(0.2f, 160.0f, 80.0f, 25.0f), 1.0f, 0.16f);
    // Starts together with the thump, so both are heard as one slam.
    mix(b, burst(0.08f, rng, Filter::Band, constant(1800.0f), 1.5f, 60.0f), 0.5f, 0.16f);
    return b;
}

// A click followed by a short tone whose direction tells the state: rising for on, falling for
// off. The tone enters at 0.02 seconds, under the tail of the click.
Buffer switchSound(bool on, Rng& rng) {
    Buffer b = burst(0.03f, rng, Filter::High, constant(3000.0f), 0.7f, 120.0f);
    Buffer t = tone(0.16f, Wave::Square, on ? ramp(600.0f, 950.0f, 0.08f) : ramp(900.0f, 480.0f, 0.08f), 0.5f);
    filter(t, Filter::Low, constant(2500.0f), 0.7f);
    decay(t, 0.004f, 18.0f);
    mix(b, t, 0.5f, 0.02f);
    return b;
}
Buffer switchOn(int, Rng& rng) { return switchSound(true, rng); }
Buffer switchOff(int, Rng& rng) { return switchSound(false, rng); }

Buffer block(bool up, Rng& rng) {
    Buffer b = noise(0.6f, rng);
    filter(b, Filter::Low, constant(500.0f), 1.0f);
    shape(b, [](float t) { return std::min(t / 0.05f, 1.0f) * (0.7f + 0.3f * std::sin(t * 60.0f)); });
    Buffer hum = tone(0.6f, Wave::Triangle, up ? ramp(70.0f, 110.0f, 0.6f) : ramp(110.0f, 65.0f, 0.6f));
    mix(b, hum, 0.35f);
    // Fades the rumble and the hum together over the last 0.1 seconds; max keeps rounding from
    // taking the gain below zero.
    shape(b, [](float t) { return t < 0.5f ? 1.0f : std::max(0.0f, 1.0f - (t - 0.5f) * 10.0f); });
    // Mixed in after the fade so that it keeps its full level: the block comes to rest at 0.5
    // seconds, just as the movement starts to die.
    mix(b, thump(0.2f, 130.0f, 55.0f, 20.0f), 0.9f, 0.5f);
    return b;
}
Buffer blockUp(int, Rng& rng) { return block(true, rng); }
Buffer blockDown(int, Rng& rng) { return block(false, rng); }

Buffer rustle(float len, Rng& rng, float cutoff) {
    Buffer b = noise(len, rng);
    filter(b, Filter::High, constant(cutoff), 0.8f);
    Rng grain(9);
    shape(b, [&](float t) {
        return (grain.next() > 0.2f ? 1.0f : 0.35f) * std::sin(kPi * std::min(t / len, 1.0f));
    });
    // The gate above jumps between two levels at random, which adds harsh high content of its own.
    // This filter therefore has to follow it.
    filter(b, Filter::Low, constant(9000.0f), 0.7f);
    return b;
}

Buffer chopTree(int, Rng& rng) {
    Buffer b = thump(0.3f, 190.0f, 90.0f, 14.0f);
    mix(b, burst(0.12f, rng, Filter::Band, constant(1300.0f), 2.0f, 35.0f), 0.9f);
    mix(b, rustle(0.35f, rng, 3000.0f), 0.25f, 0.05f);
    return b;
}

Buffer tree(int v, Rng& rng) { return rustle(0.4f + 0.1f * float(v), rng, 2200.0f + 1200.0f * float(v)); }

Buffer chopGrass(int, Rng& rng) {
    Buffer b = swish(0.16f, rng, 2500.0f, 6000.0f, 1.5f);
    mix(b, rustle(0.25f, rng, 4000.0f), 0.5f, 0.05f);
    return b;
}

// The list is a vector of floats; whole-number constants are accepted in it because they convert
// exactly, which an int variable would not do.
Buffer pickup(int, Rng&) { return notes({84, 91}, 0.06f, 0.18f, 2.0f, 14.0f); }
Buffer pickup2(int, Rng&) { return notes({76, 80, 83, 88}, 0.05f, 0.3f, 1.5f, 9.0f); }

Buffer collectLetter(int, Rng& rng) {
    Buffer b = swish(0.25f, rng, 1500.0f, 4500.0f, 1.2f);
    mix(b, notes({81, 86, 90, 93}, 0.07f, 0.5f, 2.0f, 5.0f), 0.9f, 0.08f);
    return b;
}

Buffer collectTri(int, Rng&) {
    Buffer b;
    // The delay grows with the interval from the first note, so wider steps wait longer: 0, 0.048,
    // 0.084 and 0.144 seconds. The two sword sounds space their bells the same way.
    for (float n : {72.0f, 76.0f, 79.0f, 84.0f}) mix(b, bell(1.2f, n, 3.0f), 0.5f, (n - 72.0f) * 0.012f);
    return b;
}

Buffer collectPuzzle(int, Rng&) { return notes({67, 71, 74, 79, 78, 79}, 0.07f, 0.25f, 3.0f, 10.0f); }

Buffer comboStep(int v, Rng&) {
    // v indexes this array unchecked, so the count of 7 in the recipe table must not exceed its
    // size. Successive values climb a major scale, and the next call adds a quieter octave above.
    static const float scale[7] = {72, 74, 76, 77, 79, 81, 83};
    Buffer b = pluck(0.22f, scale[v], 2.5f, 13.0f);
    mix(b, pluck(0.22f, scale[v] + 12.0f, 1.0f, 16.0f), 0.3f);
    return b;
}

Buffer comboGain(int, Rng&) {
    Buffer b = notes({84, 88, 91, 96, 100}, 0.045f, 0.4f, 2.5f, 7.0f);
    // The bell comes in at 0.22 seconds, after the last pluck has started at 0.18, and so tops the
    // run.
    mix(b, bell(0.6f, 103.0f, 6.0f), 0.3f, 0.22f);
    return b;
}

Buffer comboLose(int, Rng&) { return notes({76, 72, 69, 63}, 0.08f, 0.25f, 1.2f, 9.0f); }

Buffer fire(int, Rng& rng) {
    Buffer b = noise(1.3f, rng);
    filter(b, Filter::Low, glide(200.0f, 1600.0f, 0.2f), 0.8f);
    shape(b, [](float t) { return std::min(t / 0.15f, 1.0f) * std::exp(-t * 1.6f); });
    Buffer c = crackle(1.3f, 30.0f, rng);
    filter(c, Filter::Band, constant(2500.0f), 1.0f);
    decay(c, 0.1f, 1.5f);
    mix(b, c, 0.8f);
    mix(b, thump(1.2f, 60.0f, 45.0f, 2.5f), 0.5f);
    return b;
}

Buffer thunder(int, Rng& rng) {
    Buffer b = noise(2.8f, rng);
    Rng r(21);
    filter(b, Filter::Low, [&](float t) { return 180.0f + 500.0f * std::exp(-t * 2.0f) + 60.0f * r.next(); }, 0.9f);
    shape(b, [](float t) {
        // A sine inside the phase of another makes the swells uneven, so the rolling has no
        // regular beat. The level moves between 0.2 and 1 before the overall decay.
        float swell = 0.6f + 0.4f * std::sin(t * 5.0f + std::sin(t * 2.3f) * 2.0f);
        return std::min(t / 0.02f, 1.0f) * std::exp(-t * 1.1f) * swell;
    });
    Buffer crack = crackle(0.4f, 200.0f, rng);
    filter(crack, Filter::High, constant(800.0f), 0.7f);
    decay(crack, 0.0f, 8.0f);
    mix(b, crack, 0.6f);
    return b;
}

Buffer click(int, Rng& rng) {
    Buffer b = burst(0.02f, rng, Filter::Band, constant(2200.0f), 2.0f, 250.0f);
    Buffer t = tone(0.04f, Wave::Sine, constant(1250.0f));
    decay(t, 0.001f, 90.0f);
    mix(b, t, 0.6f);
    return b;
}

Buffer confirm(int, Rng&) { return notes({81, 88}, 0.07f, 0.25f, 1.8f, 12.0f); }

Buffer sword(int, Rng& rng) {
    Buffer b = swish(0.3f, rng, 1500.0f, 6000.0f, 2.0f);
    for (float n : {79.0f, 83.0f, 86.0f, 91.0f}) mix(b, bell(0.9f, n, 4.0f), 0.35f, 0.05f + (n - 79.0f) * 0.01f);
    return b;
}

Buffer swordVelmire(int, Rng& rng) {
    Buffer b;
    for (float n : {60.0f, 67.0f, 72.0f, 76.0f, 79.0f}) {
        Buffer pad = tone(1.6f, Wave::Saw, constant(noteFrequency(n)));
        filter(pad, Filter::Low, ramp(300.0f, 2500.0f, 0.8f), 1.0f);
        // The pad rises for 0.5 seconds and holds until 0.6; max keeps the exponent at zero until
        // then. The bells start entering at 0.45, when the pad is almost full.
        shape(pad, [](float t) { return std::min(t / 0.5f, 1.0f) * std::exp(-std::max(0.0f, t - 0.6f) * 2.5f); });
        mix(b, pad, 0.2f);
    }
    for (float n : {84.0f, 88.0f, 91.0f, 96.0f}) mix(b, bell(1.0f, n, 3.5f), 0.25f, 0.45f + (n - 84.0f) * 0.015f);
    mix(b, swish(0.5f, rng, 800.0f, 5000.0f, 1.5f), 0.4f);
    return b;
}

// A pen on paper: a soft scratch in the middle of the range, nothing shrill.
Buffer write(int v, Rng& rng) {
    float len = 0.04f + 0.012f * float(v);
    Buffer b = noise(len, rng);
    filter(b, Filter::Band, glide(1800.0f + 300.0f * float(v), 1400.0f + 200.0f * float(v), 0.02f), 1.2f);
    filter(b, Filter::Low, constant(4000.0f), 0.7f);
    // The rate drops as the length grows, so all three variants have faded to under a tenth by
    // their end and none stops with a click.
    shape(b, [=](float t) { return std::min(t / 0.006f, 1.0f) * std::exp(-t * (60.0f - 10.0f * float(v))); });
    return b;
}

}  // namespace

// Each row gives a name, a number of variants, the function and a level. Names with more than one
// variant carry a number placeholder. Raising a count needs a look at the function first, because
// many formulas are linear in v: the decay rate in hit(), 34 minus 6 per variant, is negative from
// v = 6.
std::vector<Recipe> effectRecipes() {
    return {
        {"step%d", 4, step, 0.8f},           {"smstep%d", 2, smallStep, 0.7f},
        {"bigstep%d", 3, bigStep, 0.9f},     {"blob%d", 3, blob, 0.75f},
        {"roll%d", 3, roll, 0.7f},           {"hit%d", 3, hit, 0.9f},
        {"thuda%d", 4, thud, 0.9f},          {"strsw%d", 3, swordSwing, 0.8f},
        {"straxe%d", 3, axeSwing, 0.85f},    {"strike_key", 1, strikeKey, 0.8f},
        {"strike_fire", 1, strikeFire, 0.85f}, {"strike_electric", 1, strikeElectric, 0.8f},
        {"explosion", 1, explosion, 0.92f},  {"evaporate", 1, evaporate, 0.8f},
        {"splash", 1, splash, 0.8f},         {"slide%d", 3, slide, 0.75f},
        {"door", 1, door, 0.8f},             {"cupboard", 1, cupboard, 0.75f},
        {"cupboardshut", 1, cupboardShut, 0.85f}, {"switchon", 1, switchOn, 0.75f},
        {"switchoff", 1, switchOff, 0.75f},  {"blockup", 1, blockUp, 0.85f},
        {"blockdown", 1, blockDown, 0.85f},  {"choptree", 1, chopTree, 0.9f},
        {"tree%d", 2, tree, 0.7f},           {"chopgrass", 1, chopGrass, 0.75f},
        {"pickup", 1, pickup, 0.75f},        {"pickup2", 1, pickup2, 0.75f},
        {"collectletter", 1, collectLetter, 0.8f}, {"collecttri", 1, collectTri, 0.8f},
        {"collectpuzzle", 1, collectPuzzle, 0.8f}, {"multi%02d", 7, comboStep, 0.75f},
        {"multigain", 1, comboGain, 0.8f},   {"multilose", 1, comboLose, 0.75f},
        {"fire", 1, fire, 0.85f},            {"thunder", 1, thunder, 0.92f},
        {"click", 1, click, 0.6f},           {"confirm", 1, confirm, 0.7f},
        {"sword", 1, sword, 0.8f},           {"swordvelmire", 1, swordVelmire, 0.85f},
        {"write%d", 3, write, 0.5f},
    };
}
