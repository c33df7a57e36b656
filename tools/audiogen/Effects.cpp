/*
 * Synthesizes every game sound effect from code. Each recipe mixes tones, noise bursts, inharmonic
 * partials and instrument notes into a TSound, then may add tremolo or reverb. The recipes are
 * registered by name in the Effects table, each with a loudness target. MakeEffect finds a name,
 * runs its recipe, trims the quiet tail, masters the result to the target plus 3 dB and fades both
 * ends. Each noise source gets its own fixed seed number, and the random helpers draw from a
 * seeded TNoise in a fixed order of calls.
 */
#include "Effects.h"

#include "Instruments.h"
#include "Voices.h"

#include <algorithm>
#include <cmath>

namespace {
// Midi numbers of the notes the chimes use.
constexpr double C5 = 72, D5 = 74, E5 = 76, G5 = 79, A5 = 81, B5 = 83, C6 = 84, D6 = 86, E6 = 88, G6 = 91,
                 A6 = 93, B6 = 95, C7 = 96, E7 = 100;

// Shorthand that packs attack, decay, sustain and release into a TAdsr, in that order, so recipes
// can write envelopes inline.
TAdsr Env(double a, double d, double s, double r) {
    return TAdsr{a, d, s, r};
}

// Fills only the fields every tone needs. Duty, filters, vibrato, pan and seed keep TTone's
// defaults, and callers set them on the returned copy before AddTone.
TTone Tone(TWave wave, double start, double hold, double freq, double freqEnd, TAdsr env, double gain) {
    TTone t;
    t.Wave = wave;
    t.Start = start;
    t.Hold = hold;
    t.Freq = freq;
    t.FreqEnd = freqEnd;
    t.Env = env;
    t.Gain = gain;
    return t;
}

// Short dry crackles scattered over a time span (splinters, sparks).
void Crackles(TSound& s, double from, double span, int count, double freqLow, double freqHigh, double gain,
              uint32_t seed) {
    // All the randomness below comes from this one generator. Each Next() call advances it, so
    // changing count or the order of the calls shifts every later crackle.
    TNoise pick(seed);
    for (int i = 0; i < count; ++i) {
        // Crackles drift later as i grows. In LockerBreak (from 0.02, span 0.22, count 9), the
        // last crackle has factor 0.3+0.7*8/9 ≈ 0.92, so with the random factor at 1 it lands at
        // about 0.02+0.22*0.92 ≈ 0.22 s.
        double at = from + span * (0.5 + 0.5 * pick.Next()) * (0.3 + 0.7 * double(i) / count);
        double f = freqLow + (freqHigh - freqLow) * (0.5 + 0.5 * pick.Next());
        // Gain falls linearly with i: for count 9 the last crackle keeps 1-0.6*8/9 ≈ 0.47 of the
        // level the first would have.
        double g = gain * (0.5 + 0.5 * (0.5 + 0.5 * pick.Next())) * (1.0 - 0.6 * double(i) / count);
        // seed*31+i gives each crackle within one call a different burst seed.
        AddNoiseBurst(s, at, 0.002, f, f, 3, Env(0.0003, 0.003, 0.3, 0.012), g, pick.Next() * 0.8,
                      seed * 31 + i);
    }
}

// --- Interface -------------------------------------------------------------

TSound Click() {
    TSound s(1, 0.09);
    AddPartials(s, 0, 1250, {{1, 0.5, 0.06}, {2.32, 0.25, 0.035}, {4.1, 0.08, 0.015}}, 1.0, 0, 0.0008);
    // A tiny noise tick on top of the partials gives the attack its edge.
    AddNoiseBurst(s, 0, 0.002, 2200, 2200, 2, Env(0.0003, 0.003, 0.3, 0.01), 0.35, 0, 11);
    return s;
}

TSound MouseOver() {
    TSound s(1, 0.06);
    AddPartials(s, 0, 3400, {{1, 0.35, 0.035}, {1.5, 0.12, 0.02}}, 1.0, 0, 0.001);
    return s;
}

TSound DisabledTile() {
    TSound s(1, 0.3);
    for (int i = 0; i < 2; ++i) {
        // Two filtered square blips 0.11 s apart, 208 Hz then 175 Hz (i is 0 first), so the pair
        // falls.
        TTone t = Tone(TWave::Square, i * 0.11, 0.07, i ? 175 : 208, 0, Env(0.004, 0.03, 0.7, 0.03), 0.35);
        t.Duty = 0.35;
        t.LowPass = 1100;
        AddTone(s, t);
    }
    return s;
}

TSound NotifyHigh() {
    TSound s(2, 1.6);
    // A C major arpeggio plus the octave, each note 0.085 s after the last. The pan steps from
    // -0.3 to +0.3 at i=3, and the last argument differs for every note.
    const double notes[4] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i)
        PlayNote(s, TInstrument::SteelPan, i * 0.085, 0.2, notes[i], 0.8, -0.3 + 0.2 * i, i);
    // This note and the next start together at 0.34 s, forming an E6 and G6 pair on the right.
    PlayNote(s, TInstrument::Glock, 0.34, 0.3, E6, 0.5, 0.3, 9);
    PlayNote(s, TInstrument::Glock, 0.34, 0.3, G6, 0.4, 0.3, 9);
    // Reverb comes last so it covers every note added above; anything added after this call would
    // stay dry.
    ApplyReverb(s, 0.35, 0.7, 0.3);
    return s;
}

TSound NotifyLow() {
    TSound s(2, 1.1);
    // G5 first, then E5 and C5 together at 0.16 s: a falling two-step.
    PlayNote(s, TInstrument::Marimba, 0.0, 0.15, G5, 0.8, -0.1, 1);
    PlayNote(s, TInstrument::Marimba, 0.16, 0.3, E5, 0.8, 0.1, 2);
    PlayNote(s, TInstrument::Marimba, 0.16, 0.3, C5, 0.5, 0.1, 3);
    ApplyReverb(s, 0.25, 0.6, 0.4);
    return s;
}

// --- Fruits and lockers ----------------------------------------------------

TSound FruitMatch() {
    TSound s(1, 0.4);
    // The squish: a wah that opens as the pitch rises.
    TTone t = Tone(TWave::Saw, 0, 0.1, 190, 320, Env(0.005, 0.05, 0.6, 0.08), 0.35);
    // The filter opens from 350 to 2600 Hz while the pitch rises from 190 to 320 Hz. LowQ 3.5
    // gives the resonant peak that makes the wah audible.
    t.LowPass = 350;
    t.LowPassEnd = 2600;
    t.LowQ = 3.5;
    AddTone(s, t);
    // The juice: a wet splash of noise sweeping up.
    AddNoiseBurst(s, 0.01, 0.05, 900, 3500, 2.5, Env(0.004, 0.04, 0.5, 0.1), 0.5, 0, 21);
    // The sweet part: a bright pling on top.
    PlayNote(s, TInstrument::Marimba, 0.06, 0.1, E6, 0.6, 0, 3);
    // B6 (95) sits seven semitones above E6 (88), at half the level.
    PlayNote(s, TInstrument::Marimba, 0.06, 0.1, B6, 0.3, 0, 4);
    return s;
}

// Only 0 and 1 pick their own branches; any other value takes the boing. The Effects table passes
// 0, 1 and 2.
TSound FruitBounce(int which) {
    TSound s(1, 0.3);
    if (which == 0) { // a soft round bop
        AddTone(s, Tone(TWave::Sine, 0, 0.02, 330, 190, Env(0.002, 0.04, 0.5, 0.12), 0.7));
        AddTone(s, Tone(TWave::Triangle, 0, 0.02, 660, 380, Env(0.002, 0.03, 0.4, 0.08), 0.12));
    } else if (which == 1) { // a hollow knock, higher and shorter
        AddTone(s, Tone(TWave::Sine, 0, 0.01, 520, 430, Env(0.001, 0.02, 0.4, 0.07), 0.5));
        AddPartials(s, 0, 430, {{1, 0.35, 0.12}, {2.7, 0.12, 0.05}}, 1.0, 0, 0.001);
    } else { // a rubbery boing
        TTone t = Tone(TWave::Sine, 0, 0.09, 260, 150, Env(0.002, 0.05, 0.6, 0.12), 0.65);
        // Fast vibrato on a falling sine is what makes the boing sound rubbery.
        t.VibRate = 22;
        t.VibDepth = 1.4;
        AddTone(s, t);
    }
    // A shared contact click for every variant. Its seed 40+which gives each variant its own
    // noise.
    AddNoiseBurst(s, 0, 0.002, 1200, 900, 1.2, Env(0.0005, 0.004, 0.3, 0.015), 0.25, 0, 40 + which);
    return s;
}

TSound LockerBounce() {
    TSound s(1, 0.3);
    // A low thump falling from 150 to 85 Hz carries the weight of the locker.
    AddTone(s, Tone(TWave::Sine, 0, 0.01, 150, 85, Env(0.001, 0.03, 0.6, 0.14), 0.8));
    AddPartials(s, 0, 235, {{1, 0.3, 0.12}, {1.74, 0.22, 0.09}, {2.9, 0.1, 0.05}}, 1.0, 0, 0.001);
    AddNoiseBurst(s, 0, 0.004, 700, 500, 2.5, Env(0.0005, 0.01, 0.4, 0.05), 0.45, 0, 51);
    return s;
}

TSound LockerBreak() {
    TSound s(1, 0.45);
    // The crack itself, then splinters of wood and the ring of the planks.
    AddNoiseBurst(s, 0, 0.006, 2600, 1500, 0.9, Env(0.0003, 0.01, 0.5, 0.05), 0.8, 0, 61);
    AddTone(s, Tone(TWave::Sine, 0, 0.01, 180, 90, Env(0.001, 0.02, 0.5, 0.08), 0.45));
    AddPartials(s, 0.003, 620, {{1, 0.2, 0.14}, {1.83, 0.14, 0.1}, {3.1, 0.08, 0.06}}, 1.0, 0, 0.001);
    // Nine crackles over 0.22 s starting at 0.02 s, which is after the initial crack of 0.006 s
    // hold.
    Crackles(s, 0.02, 0.22, 9, 1500, 4500, 0.8, 62);
    return s;
}

TSound LockerClear() {
    TSound s(2, 1.3);
    // The notes climb C6, D6, E6, G6, A6, 55 ms apart, panned from -0.5 to +0.5 in steps of 0.25.
    const double notes[5] = {C6, D6, E6, G6, A6};
    for (int i = 0; i < 5; ++i)
        PlayNote(s, TInstrument::Glock, i * 0.055, 0.1, notes[i], 0.65, -0.5 + 0.25 * i, i);
    // A quiet noise sweep from 1500 to 6000 Hz under the chime adds air.
    AddNoiseBurst(s, 0, 0.15, 1500, 6000, 1.2, Env(0.08, 0.05, 0.6, 0.15), 0.12, 0, 71);
    ApplyReverb(s, 0.35, 0.7, 0.3);
    return s;
}

TSound FruitSwap() {
    TSound s(1, 0.25);
    AddNoiseBurst(s, 0, 0.08, 900, 2200, 2, Env(0.03, 0.04, 0.6, 0.06), 0.35, 0, 81);
    AddTone(s, Tone(TWave::Sine, 0.01, 0.06, 520, 700, Env(0.01, 0.03, 0.6, 0.05), 0.3));
    return s;
}

TSound LockerSwap() {
    TSound s(1, 0.3);
    // Frequency 0 because the wave is noise; the pitch heard comes from the band-pass moving from
    // 450 to 750 Hz.
    TTone scrape = Tone(TWave::Noise, 0, 0.13, 0, 0, Env(0.025, 0.05, 0.7, 0.06), 0.6);
    scrape.BandPass = 450;
    scrape.BandPassEnd = 750;
    scrape.Q = 3;
    scrape.VibRate = 0;
    scrape.Seed = 91;
    AddTone(s, scrape);
    AddTone(s, Tone(TWave::Sine, 0.0, 0.02, 160, 120, Env(0.003, 0.03, 0.4, 0.06), 0.3));
    // Starts at 0.15 s, after the 0.13 s scrape hold, as the settling knock.
    AddPartials(s, 0.15, 260, {{1, 0.2, 0.06}, {1.8, 0.1, 0.04}}, 1.0, 0, 0.001);
    return s;
}

TSound BubblePop() {
    TSound s(1, 0.15);
    AddTone(s, Tone(TWave::Sine, 0, 0.03, 420, 1500, Env(0.002, 0.02, 0.6, 0.04), 0.7));
    // The pop click sits at 0.028 s, just before the 0.03 s rising sine ends, so the burst marks
    // the bubble breaking.
    AddNoiseBurst(s, 0.028, 0.002, 3500, 3500, 2, Env(0.0003, 0.003, 0.3, 0.008), 0.35, 0, 101);
    return s;
}

TSound ScoreCount() {
    TSound s(1, 0.16);
    PlayNote(s, TInstrument::Glock, 0, 0.02, C7, 0.55, 0, 1);
    // Adding 12 to a MIDI number raises it one octave, so this note is G7 (103).
    PlayNote(s, TInstrument::Glock, 0.028, 0.04, G6 + 12, 0.5, 0, 2);
    return s;
}

// Amplitude wobble over the whole sound: wings, growls, rattles.
void Tremolo(TSound& s, double rate, double depth) {
    for (size_t i = 0; i < s.Length(); ++i) {
        // The phase is sample index over SampleRate, so rate is in Hz. At i=0, sin is 0 and the
        // gain starts at 1-depth/2.
        double g = 1.0 - depth * (0.5 + 0.5 * std::sin(2 * Pi * rate * double(i) / SampleRate));
        s.L[i] = float(s.L[i] * g);
        // The right channel is touched only in stereo sounds.
        if (s.Channels == 2) s.R[i] = float(s.R[i] * g);
    }
}

// --- Rewards and notifications ---------------------------------------------

TSound Combo() {
    TSound s(2, 1.1);
    // A G major arpeggio with the octave, 60 ms apart. The pan runs -0.4+0.27*i, reaching about
    // +0.41 at i=3.
    const double notes[4] = {G5, B5, D6, G6};
    for (int i = 0; i < 4; ++i)
        PlayNote(s, TInstrument::SteelPan, i * 0.06, 0.12, notes[i], 0.8, -0.4 + 0.27 * i, i);
    PlayNote(s, TInstrument::SteelPan, 0.24, 0.3, B6, 0.5, 0.4, 7);
    AddNoiseBurst(s, 0.2, 0.2, 5000, 9000, 1.5, Env(0.05, 0.1, 0.5, 0.2), 0.06, 0.2, 8);
    ApplyReverb(s, 0.3, 0.7, 0.3);
    return s;
}

TSound FlowerFound() {
    TSound s(2, 1.9);
    const double notes[5] = {C6, E6, G6, C7, E7};
    for (int i = 0; i < 5; ++i)
        PlayNote(s, TInstrument::Bell, i * 0.07, 0.3, notes[i], 0.7 - 0.06 * i, -0.5 + 0.25 * i, i);
    // A soft shimmer under the chime.
    for (int i = 0; i < 12; ++i)
        PlayNote(s, TInstrument::Glock, 0.3 + i * 0.045, 0.05, (i % 2 ? G6 : C7) + 12, 0.18,
                 i % 2 ? 0.6 : -0.6, 20 + i);
    ApplyReverb(s, 0.45, 0.8, 0.25);
    return s;
}

TSound FruitSlotTing() {
    TSound s(1, 0.8);
    PlayNote(s, TInstrument::Bell, 0, 0.2, A6, 0.8, 0, 1);
    PlayNote(s, TInstrument::Glock, 0.01, 0.1, E7, 0.35, 0, 2);
    return s;
}

TSound ToolAcquired() {
    TSound s(2, 1.0);
    PlayNote(s, TInstrument::SteelPan, 0, 0.08, E6, 0.8, -0.2, 1);
    PlayNote(s, TInstrument::SteelPan, 0.1, 0.3, B6, 0.85, 0.2, 2);
    PlayNote(s, TInstrument::Glock, 0.1, 0.2, E7, 0.35, 0.2, 3);
    AddNoiseBurst(s, 0.08, 0.15, 6000, 9000, 2, Env(0.03, 0.05, 0.5, 0.2), 0.06, 0, 4);
    ApplyReverb(s, 0.3, 0.7, 0.3);
    return s;
}

TSound BonusLetter() {
    TSound s(2, 0.9);
    AddTone(s, Tone(TWave::Sine, 0, 0.02, 1800, 2600, Env(0.001, 0.02, 0.4, 0.05), 0.25));
    PlayNote(s, TInstrument::Glock, 0.03, 0.08, C6, 0.8, -0.15, 1);
    PlayNote(s, TInstrument::Glock, 0.13, 0.25, G6, 0.85, 0.15, 2);
    ApplyReverb(s, 0.25, 0.6, 0.3);
    return s;
}

TSound ShuffleNotify() {
    TSound s(2, 1.0);
    PlayNote(s, TInstrument::Kalimba, 0, 0.1, D6, 0.75, -0.2, 1);
    PlayNote(s, TInstrument::Kalimba, 0.12, 0.3, A6, 0.8, 0.2, 2);
    ApplyReverb(s, 0.3, 0.7, 0.3);
    return s;
}

TSound QuennaIslandItem() {
    TSound s(2, 1.5);
    // Coins: bright, slightly detuned metal clinks.
    TNoise pick(5);
    for (int i = 0; i < 7; ++i) {
        // With a factor 0.5+0.5*Next() between 0 and 1, each coin sits between 2600 and 3500 Hz,
        // so no two clinks share a pitch exactly.
        double f = 2600 + 900 * (0.5 + 0.5 * pick.Next());
        // Each coin is offset from its 45 ms grid by a small random start and given its own pan.
        AddPartials(s, i * 0.045 + 0.01 * pick.Next(), f,
                    {{1, 0.3, 0.25}, {1.47, 0.2, 0.18}, {2.3, 0.1, 0.1}}, 0.7, pick.Next() * 0.6, 0.0005);
    }
    // Then a harp run up a major arpeggio: the new item has arrived.
    const double run[6] = {C5, E5, G5, C6, E6, G6};
    for (int i = 0; i < 6; ++i)
        PlayNote(s, TInstrument::Pluck, 0.3 + i * 0.05, 0.4, run[i], 0.75, -0.3 + 0.12 * i, 10 + i);
    PlayNote(s, TInstrument::Bell, 0.6, 0.3, C7, 0.45, 0.2, 30);
    ApplyReverb(s, 0.3, 0.72, 0.3);
    return s;
}

TSound ItemActivate() {
    TSound s(1, 0.6);
    // The pitch triples from 330 to 990 Hz while the duty widens from 0.12 to 0.5, so the tone
    // thickens as it rises.
    TTone t = Tone(TWave::Square, 0, 0.2, 330, 990, Env(0.005, 0.05, 0.8, 0.05), 0.28);
    t.Duty = 0.12;
    t.DutyEnd = 0.5;
    t.LowPass = 3500;
    AddTone(s, t);
    PlayNote(s, TInstrument::Glock, 0.2, 0.15, B6, 0.75, 0, 1);
    PlayNote(s, TInstrument::Glock, 0.2, 0.15, E6, 0.5, 0, 2);
    return s;
}

TSound PickingTool() {
    TSound s(1, 0.35);
    AddTone(s, Tone(TWave::Triangle, 0, 0.05, 600, 700, Env(0.003, 0.03, 0.6, 0.03), 0.45));
    AddTone(s, Tone(TWave::Triangle, 0.07, 0.06, 900, 1000, Env(0.003, 0.03, 0.6, 0.06), 0.45));
    AddPartials(s, 0.07, 3100, {{1, 0.2, 0.08}, {1.5, 0.1, 0.05}}, 0.8, 0, 0.0005);
    return s;
}

TSound MagicKey() {
    TSound s(2, 1.1);
    // Two metallic clicks of the lock, then a shimmer that rises as it opens.
    for (int i = 0; i < 2; ++i) {
        // Two lock clicks 0.13 s apart. The second rings higher (1850 Hz against 1500), and each
        // burst gets its own seed, 110 or 111.
        AddNoiseBurst(s, i * 0.13, 0.003, 3200, 3200, 8, Env(0.0003, 0.004, 0.3, 0.02), 0.7, 0, 110 + i);
        AddPartials(s, i * 0.13, i ? 1850 : 1500, {{1, 0.25, 0.06}, {2.4, 0.1, 0.03}}, 1.0, 0, 0.0005);
    }
    const double up[4] = {E6, G6, B6, E7};
    for (int i = 0; i < 4; ++i)
        PlayNote(s, TInstrument::Glock, 0.3 + i * 0.06, 0.1, up[i], 0.5, -0.3 + 0.2 * i, i);
    // Starts at 0.28 s, just before the glock run at 0.3 s, and sweeps up an octave under it.
    TTone t = Tone(TWave::Sine, 0.28, 0.3, 1200, 2400, Env(0.08, 0.1, 0.6, 0.2), 0.08);
    t.VibRate = 9;
    t.VibDepth = 0.3;
    AddTone(s, t);
    ApplyReverb(s, 0.3, 0.7, 0.3);
    return s;
}

// --- Board events ------------------------------------------------------------

TSound WhipAway() {
    TSound s(2, 0.75);
    // This tone is added twice. The second copy changes only seed, pan and start, so the same
    // sweep plays on both sides 30 ms apart with different noise.
    TTone t = Tone(TWave::Noise, 0, 0.28, 0, 0, Env(0.12, 0.1, 0.7, 0.25), 0.8);
    t.BandPass = 350;
    t.BandPassEnd = 4200;
    t.Q = 1.6;
    t.Seed = 121;
    t.Pan = -0.5;
    AddTone(s, t);
    t.Seed = 122;
    t.Pan = 0.5;
    t.Start = 0.03;
    AddTone(s, t);
    return s;
}

TSound Shuffle() {
    TSound s(2, 1.3);
    // The band-pass rises from 800 to 5000 Hz under a slow 0.2 s attack, giving a whoosh that
    // builds.
    TTone t = Tone(TWave::Noise, 0, 0.5, 0, 0, Env(0.2, 0.1, 0.7, 0.3), 0.35);
    t.BandPass = 800;
    t.BandPassEnd = 5000;
    t.Q = 1.2;
    t.Seed = 131;
    AddTone(s, t);
    // Magic sparkles tumbling over each other, hopping between the speakers.
    const double scale[5] = {C6, D6, E6, G6, A6};
    TNoise pick(13);
    for (int i = 0; i < 14; ++i) {
        // With the factor between 0 and 1, n stays within 0..4, the five valid scale indices; at
        // exactly 1 it is int(4.99) = 4.
        int n = int((0.5 + 0.5 * pick.Next()) * 4.99);
        // Every third sparkle (i%3 == 2) jumps an octave, and the pan alternates sides.
        PlayNote(s, TInstrument::Glock, 0.03 + i * 0.055, 0.05, scale[n] + (i % 3 == 2 ? 12 : 0), 0.45,
                 i % 2 ? 0.6 : -0.6, 40 + i);
    }
    ApplyReverb(s, 0.35, 0.75, 0.3);
    return s;
}

TSound Sweeping() {
    TSound s(1, 0.7);
    // Three strokes of a broom: up, down, up.
    const double from[3] = {1400, 3800, 1500}, to[3] = {3800, 1300, 4200};
    for (int i = 0; i < 3; ++i) {
        TTone t = Tone(TWave::Noise, i * 0.19, 0.08, 0, 0, Env(0.05, 0.03, 0.7, 0.07), 0.55 - 0.08 * i);
        t.BandPass = from[i];
        t.BandPassEnd = to[i];
        t.Q = 1.1;
        t.Seed = 141 + i;
        AddTone(s, t);
    }
    return s;
}

TSound Aerosol() {
    TSound s(1, 0.9);
    TTone t = Tone(TWave::Noise, 0, 0.55, 0, 0, Env(0.025, 0.08, 0.75, 0.2), 0.8);
    t.BandPass = 5200;
    t.BandPassEnd = 6800;
    t.Q = 0.8;
    t.HighPass = 2200;
    t.Seed = 151;
    AddTone(s, t);
    // The nozzle's first puff.
    AddNoiseBurst(s, 0, 0.01, 2500, 2500, 2, Env(0.002, 0.01, 0.4, 0.03), 0.4, 0, 152);
    // Applied after both the hiss and the puff, so the 23 Hz flutter rides on the whole spray.
    Tremolo(s, 23, 0.12);
    return s;
}

TSound FruitBlaster() {
    TSound s(2, 1.0);
    TTone zap = Tone(TWave::Saw, 0, 0.3, 160, 1400, Env(0.01, 0.1, 0.7, 0.15), 0.3);
    zap.LowPass = 600;
    zap.LowPassEnd = 6000;
    zap.LowQ = 2.5;
    AddTone(s, zap);
    // The second zap is detuned by 1.5 Hz at the start and 20 Hz at the end, so the beating
    // between them speeds up as the sweep rises. Only this copy is panned.
    zap.Freq = 161.5;
    zap.FreqEnd = 1420;
    zap.Pan = 0.4;
    AddTone(s, zap);
    AddNoiseBurst(s, 0.05, 0.3, 600, 6000, 1.2, Env(0.1, 0.1, 0.6, 0.2), 0.3, -0.3, 161);
    const double star[3] = {G6, C7, E7};
    for (int i = 0; i < 3; ++i)
        PlayNote(s, TInstrument::Glock, 0.3 + i * 0.05, 0.1, star[i], 0.5, -0.3 + 0.3 * i, i);
    ApplyReverb(s, 0.3, 0.7, 0.3);
    return s;
}

TSound FruitBomb() {
    TSound s(2, 1.4);
    // A sine falling from 95 to 38 Hz, with a 0.7 s release, is the body of the boom.
    AddTone(s, Tone(TWave::Sine, 0, 0.05, 95, 38, Env(0.002, 0.1, 0.7, 0.7), 0.9));
    TTone blast = Tone(TWave::Noise, 0, 0.08, 0, 0, Env(0.002, 0.15, 0.5, 0.8), 0.9);
    blast.LowPass = 2600;
    blast.LowPassEnd = 250;
    blast.Sweep = 0.7;
    blast.Seed = 171;
    AddTone(s, blast);
    // Sixteen crackles over 0.6 s from 0.05 s, as debris after the blast.
    Crackles(s, 0.05, 0.6, 16, 1500, 5000, 0.5, 172);
    ApplyReverb(s, 0.2, 0.6, 0.4);
    return s;
}

TSound Fireworks() {
    TSound s(2, 2.2);
    // The rocket's whistle rises, then it bursts and the sparks crackle on.
    TTone whistle = Tone(TWave::Sine, 0, 0.45, 900, 2300, Env(0.05, 0.1, 0.8, 0.05), 0.12);
    whistle.Pan = -0.3;
    AddTone(s, whistle);
    AddNoiseBurst(s, 0, 0.45, 2000, 5000, 3, Env(0.1, 0.1, 0.6, 0.05), 0.06, -0.3, 181);
    AddTone(s, Tone(TWave::Sine, 0.5, 0.04, 110, 45, Env(0.002, 0.1, 0.6, 0.5), 0.8));
    TTone bang = Tone(TWave::Noise, 0.5, 0.05, 0, 0, Env(0.002, 0.1, 0.5, 0.6), 0.8);
    bang.LowPass = 3000;
    bang.LowPassEnd = 400;
    bang.Sweep = 0.5;
    bang.Seed = 182;
    AddTone(s, bang);
    // Thirty-four crackles with gain 0.9: the densest and loudest spark field of the three
    // callers.
    Crackles(s, 0.6, 1.1, 34, 2500, 7000, 0.9, 183);
    ApplyReverb(s, 0.35, 0.8, 0.3);
    return s;
}

TSound Hammer() {
    TSound s(1, 0.55);
    // A fast drop from 130 to 52 Hz gives the dull weight of the blow.
    AddTone(s, Tone(TWave::Sine, 0, 0.03, 130, 52, Env(0.001, 0.06, 0.6, 0.25), 0.95));
    AddNoiseBurst(s, 0, 0.006, 1800, 800, 0.8, Env(0.0005, 0.01, 0.5, 0.05), 0.7, 0, 191);
    // The metal of the hammer head rings a little.
    AddPartials(s, 0.002, 410, {{1, 0.15, 0.25}, {2.76, 0.12, 0.15}, {5.1, 0.06, 0.08}}, 1.0, 0, 0.0005);
    return s;
}

// --- Creatures ---------------------------------------------------------------

TSound MonsterRoars() {
    TSound s(2, 1.4);
    // Two detuned growling saws through a throat-like resonance, with a rough flutter.
    for (int i = 0; i < 2; ++i) {
        // Two saws a few hertz apart (88→62 and 92→66 Hz), one on each side (i=0 is left), so they
        // beat against each other.
        TTone t = Tone(TWave::Saw, 0, 0.75, i ? 92 : 88, i ? 66 : 62, Env(0.08, 0.2, 0.85, 0.35), 0.45);
        t.Sweep = 1.0;
        t.LowPass = 2600;
        t.LowPassEnd = 700;
        t.LowQ = 2.0;
        t.VibRate = 7;
        t.VibDepth = 0.7;
        t.Pan = i ? 0.3 : -0.3;
        AddTone(s, t);
    }
    // The open mouth: a vowel-like band of the growl and of rough breath.
    TTone mouth = Tone(TWave::Saw, 0, 0.75, 90, 64, Env(0.08, 0.2, 0.85, 0.35), 0.5);
    mouth.Sweep = 1.0;
    mouth.BandPass = 950;
    mouth.BandPassEnd = 600;
    mouth.Q = 3;
    // A third saw between the two, through a narrow band falling from 950 to 600 Hz, gives the
    // vowel.
    AddTone(s, mouth);
    TTone breath = Tone(TWave::Noise, 0, 0.75, 0, 0, Env(0.1, 0.2, 0.8, 0.35), 0.4);
    breath.BandPass = 1300;
    breath.BandPassEnd = 600;
    breath.Q = 2;
    breath.Seed = 201;
    AddTone(s, breath);
    // Applied after all three layers so they flutter together. Depth 0.45 keeps the gain between
    // 0.55 and 1.
    Tremolo(s, 31, 0.45);
    // Reverb after the tremolo leaves the echo itself smooth.
    ApplyReverb(s, 0.25, 0.7, 0.4);
    return s;
}

TSound MonsterHit() {
    TSound s(1, 0.45);
    AddTone(s, Tone(TWave::Sine, 0, 0.03, 190, 85, Env(0.001, 0.05, 0.6, 0.15), 0.8));
    // "Oof": a short vowel-like grunt.
    TTone grunt = Tone(TWave::Saw, 0.015, 0.12, 175, 125, Env(0.01, 0.05, 0.8, 0.08), 0.5);
    grunt.BandPass = 650;
    grunt.BandPassEnd = 450;
    grunt.Q = 3;
    AddTone(s, grunt);
    AddNoiseBurst(s, 0, 0.005, 1500, 900, 1, Env(0.0005, 0.01, 0.4, 0.04), 0.5, 0, 211);
    return s;
}

TSound MonsterAbsorbing() {
    TSound s(2, 1.5);
    // A long suck of air pulling inwards: the band closes down while it swells.
    TTone air = Tone(TWave::Noise, 0, 0.9, 0, 0, Env(0.6, 0.2, 0.9, 0.25), 0.7);
    // The band closes from 3500 to 350 Hz while the 0.6 s attack swells the level.
    air.BandPass = 3500;
    air.BandPassEnd = 350;
    air.Q = 2.5;
    air.Seed = 221;
    AddTone(s, air);
    // The hum falls from 220 to 70 Hz with slow vibrato as the monster draws in.
    TTone hum = Tone(TWave::Triangle, 0, 0.9, 220, 70, Env(0.5, 0.2, 0.9, 0.25), 0.3);
    hum.VibRate = 6;
    hum.VibDepth = 0.8;
    AddTone(s, hum);
    ApplyReverb(s, 0.2, 0.6, 0.4);
    return s;
}

TSound Ladybug() {
    TSound s(2, 0.7);
    // Whirring wings, then a tiny friendly chirp.
    TTone wings = Tone(TWave::Saw, 0, 0.3, 260, 290, Env(0.04, 0.05, 0.8, 0.1), 0.3);
    wings.BandPass = 1300;
    wings.Q = 2;
    AddTone(s, wings);
    // Called before the chirps are added, so only the wings flutter. Depth 0.85 takes the gain
    // down to 0.15.
    Tremolo(s, 38, 0.85);
    // The two rising chirps start at 0.3 and 0.39 s, as the wing hold ends.
    AddTone(s, Tone(TWave::Sine, 0.3, 0.04, 1500, 2000, Env(0.005, 0.02, 0.7, 0.04), 0.3));
    AddTone(s, Tone(TWave::Sine, 0.39, 0.05, 1700, 2300, Env(0.005, 0.02, 0.7, 0.06), 0.3));
    return s;
}

TSound SpiderHit() {
    TSound s(1, 0.4);
    TTone squeak = Tone(TWave::Sine, 0, 0.09, 1900, 2700, Env(0.005, 0.03, 0.7, 0.05), 0.4);
    squeak.VibRate = 40;
    squeak.VibDepth = 0.8;
    AddTone(s, squeak);
    // The hit thump and its noise come at 0.1 s, right after the 0.09 s squeak.
    AddTone(s, Tone(TWave::Sine, 0.1, 0.02, 220, 110, Env(0.001, 0.03, 0.5, 0.1), 0.6));
    AddNoiseBurst(s, 0.1, 0.01, 1200, 600, 1.2, Env(0.001, 0.02, 0.5, 0.08), 0.5, 0, 231);
    return s;
}

TSound WormHit() {
    TSound s(1, 0.45);
    // A wet squelch, then a rubbery wobble.
    AddNoiseBurst(s, 0, 0.05, 2500, 500, 3, Env(0.005, 0.03, 0.6, 0.06), 0.6, 0, 241);
    TTone boing = Tone(TWave::Sine, 0.04, 0.16, 330, 150, Env(0.005, 0.05, 0.7, 0.1), 0.6);
    boing.VibRate = 18;
    boing.VibDepth = 1.2;
    AddTone(s, boing);
    return s;
}

TSound AnimalHit(int which) {
    TSound s(1, 0.35);
    if (which == 0) { // a chirp that falls
        AddTone(s, Tone(TWave::Sine, 0, 0.1, 1600, 700, Env(0.003, 0.04, 0.6, 0.06), 0.55));
        AddTone(s, Tone(TWave::Triangle, 0, 0.1, 3200, 1400, Env(0.003, 0.04, 0.6, 0.06), 0.1));
    } else if (which == 1) { // a boink that rises
        AddTone(s, Tone(TWave::Triangle, 0, 0.09, 480, 950, Env(0.003, 0.04, 0.6, 0.08), 0.55));
        AddNoiseBurst(s, 0, 0.003, 2000, 2000, 2, Env(0.0005, 0.004, 0.3, 0.01), 0.3, 0, 251);
    } else { // a double squeak
        for (int i = 0; i < 2; ++i)
            AddTone(s, Tone(TWave::Sine, i * 0.09, 0.05, 1300 + 300 * i, 1900 + 300 * i,
                            Env(0.003, 0.02, 0.6, 0.04), 0.5));
    }
    // A short low thump under every variant gives the hit its impact.
    AddTone(s, Tone(TWave::Sine, 0, 0.01, 200, 120, Env(0.001, 0.02, 0.5, 0.05), 0.4));
    return s;
}

} // namespace

namespace {
// Make is a plain function pointer. Capture-free lambdas convert to it, which is how FruitBounce
// and AnimalHit variants with an argument fit into the table.
struct TEffect {
    std::string_view Name;
    double Loudness; // dBFS of the loudest 50 ms
    TSound (*Make)();
};

// Names must match SoundNames exactly for MakeEffect to find them. Lookup goes top to bottom, so
// if a name appeared twice only its first entry would ever be used.
const TEffect Effects[] = {
    {"Click", -17, Click},
    {"MouseOver", -24, MouseOver},
    {"DisabledTile", -18, DisabledTile},
    {"NotifyHigh", -15, NotifyHigh},
    {"NotifyLow", -16, NotifyLow},
    {"FruitMatch", -16, FruitMatch},
    {"FruitBounce1", -19, [] { return FruitBounce(0); }},
    {"FruitBounce2", -19, [] { return FruitBounce(1); }},
    {"FruitBounce3", -19, [] { return FruitBounce(2); }},
    {"LockerBounce", -18, LockerBounce},
    {"LockerBreak", -15, LockerBreak},
    {"LockerClear", -15, LockerClear},
    {"FruitSwap", -19, FruitSwap},
    {"LockerSwap", -19, LockerSwap},
    {"BubblePop", -16, BubblePop},
    {"ScoreCount", -21, ScoreCount},
    {"Combo", -14, Combo},
    {"FlowerFound", -14, FlowerFound},
    {"FruitSlotTing", -17, FruitSlotTing},
    {"ToolAcquired", -15, ToolAcquired},
    {"BonusLetter", -15, BonusLetter},
    {"ShuffleNotify", -17, ShuffleNotify},
    {"QuennaIslandItem", -14, QuennaIslandItem},
    {"ItemActivate", -16, ItemActivate},
    {"PickingTool", -17, PickingTool},
    {"MagicKey", -16, MagicKey},
    {"WhipAway", -16, WhipAway},
    {"Shuffle", -15, Shuffle},
    {"Sweeping", -18, Sweeping},
    {"Aerosol", -18, Aerosol},
    {"FruitBlaster", -14, FruitBlaster},
    {"FruitBomb", -13, FruitBomb},
    {"Fireworks", -14, Fireworks},
    {"Hammer", -13, Hammer},
    {"MonsterRoars", -13, MonsterRoars},
    {"MonsterHit", -14, MonsterHit},
    {"MonsterAbsorbing", -15, MonsterAbsorbing},
    {"Ladybug", -18, Ladybug},
    {"SpiderHit", -16, SpiderHit},
    {"WormHit", -16, WormHit},
    {"AnimalHit1", -16, [] { return AnimalHit(0); }},
    {"AnimalHit2", -16, [] { return AnimalHit(1); }},
    {"AnimalHit3", -16, [] { return AnimalHit(2); }},
};
} // namespace

// A linear search by name. It returns false and leaves out untouched when no entry matches.
bool MakeEffect(std::string_view name, TSound& out) {
    for (const TEffect& e : Effects) {
        if (e.Name != name) continue;
        out = e.Make();
        // Trimming comes before the fades, so the fade length below is computed from the trimmed
        // length.
        TrimTail(out, -60, 0.01);
        // The table value is raised by 3 dB before mastering: Click's -17 is passed as -14.
        Master(out, e.Loudness + 3.0, -1.8);
        // Whatever still rings at the end is faded, not cut.
        ApplyFades(out, 0.002, std::clamp(out.Seconds() * 0.2, 0.01, 0.15));
        return true;
    }
    return false;
}

// Returns the names in table order rather than the alphabetical order of SoundNames, one entry per
// table row.
std::vector<std::string_view> EffectRecipeNames() {
    std::vector<std::string_view> names;
    for (const TEffect& e : Effects) names.push_back(e.Name);
    return names;
}
