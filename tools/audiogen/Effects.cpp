#include "Effects.h"

#include "Instruments.h"
#include "Voices.h"

#include <cmath>

namespace {
// Midi numbers of the notes the chimes use.
constexpr double C5 = 72, D5 = 74, E5 = 76, G5 = 79, A5 = 81, B5 = 83, C6 = 84, D6 = 86, E6 = 88, G6 = 91,
                 A6 = 93, B6 = 95, C7 = 96, E7 = 100;

TAdsr Env(double a, double d, double s, double r) {
    return TAdsr{a, d, s, r};
}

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
    TNoise pick(seed);
    for (int i = 0; i < count; ++i) {
        double at = from + span * (0.5 + 0.5 * pick.Next()) * (0.3 + 0.7 * double(i) / count);
        double f = freqLow + (freqHigh - freqLow) * (0.5 + 0.5 * pick.Next());
        double g = gain * (0.5 + 0.5 * (0.5 + 0.5 * pick.Next())) * (1.0 - 0.6 * double(i) / count);
        AddNoiseBurst(s, at, 0.002, f, f, 3, Env(0.0003, 0.003, 0.3, 0.012), g, pick.Next() * 0.8,
                      seed * 31 + i);
    }
}

// --- Interface -------------------------------------------------------------

TSound Click() {
    TSound s(1, 0.09);
    AddPartials(s, 0, 1250, {{1, 0.5, 0.06}, {2.32, 0.25, 0.035}, {4.1, 0.08, 0.015}}, 1.0, 0, 0.0008);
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
        TTone t = Tone(TWave::Square, i * 0.11, 0.07, i ? 175 : 208, 0, Env(0.004, 0.03, 0.7, 0.03), 0.35);
        t.Duty = 0.35;
        t.LowPass = 1100;
        AddTone(s, t);
    }
    return s;
}

TSound NotifyHigh() {
    TSound s(2, 1.6);
    const double notes[4] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i)
        PlayNote(s, TInstrument::SteelPan, i * 0.085, 0.2, notes[i], 0.8, -0.3 + 0.2 * i, i);
    PlayNote(s, TInstrument::Glock, 0.34, 0.3, E6, 0.5, 0.3, 9);
    PlayNote(s, TInstrument::Glock, 0.34, 0.3, G6, 0.4, 0.3, 9);
    ApplyReverb(s, 0.35, 0.7, 0.3);
    return s;
}

TSound NotifyLow() {
    TSound s(2, 1.1);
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
    t.LowPass = 350;
    t.LowPassEnd = 2600;
    t.LowQ = 3.5;
    AddTone(s, t);
    // The juice: a wet splash of noise sweeping up.
    AddNoiseBurst(s, 0.01, 0.05, 900, 3500, 2.5, Env(0.004, 0.04, 0.5, 0.1), 0.5, 0, 21);
    // The sweet part: a bright pling on top.
    PlayNote(s, TInstrument::Marimba, 0.06, 0.1, E6, 0.6, 0, 3);
    PlayNote(s, TInstrument::Marimba, 0.06, 0.1, B6, 0.3, 0, 4);
    return s;
}

TSound FruitBounce(int which) {
    TSound s(1, 0.25);
    const double from[3] = {330, 430, 250}, to[3] = {190, 260, 140}, len[3] = {0.07, 0.05, 0.09};
    TTone t = Tone(TWave::Sine, 0, 0.02, from[which], to[which], Env(0.002, 0.04, 0.5, 0.12), 0.7);
    t.Sweep = len[which];
    if (which == 2) {
        t.VibRate = 28;
        t.VibDepth = 0.6;
    }
    AddTone(s, t);
    t.Wave = TWave::Triangle;
    t.Freq *= 2;
    t.FreqEnd *= 2;
    t.Gain = 0.12;
    AddTone(s, t);
    AddNoiseBurst(s, 0, 0.002, 1200, 900, 1.2, Env(0.0005, 0.004, 0.3, 0.015), 0.25, 0, 40 + which);
    return s;
}

TSound LockerBounce() {
    TSound s(1, 0.3);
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
    Crackles(s, 0.02, 0.22, 9, 1500, 4500, 0.45, 62);
    return s;
}

TSound LockerClear() {
    TSound s(2, 1.3);
    const double notes[5] = {C6, D6, E6, G6, A6};
    for (int i = 0; i < 5; ++i)
        PlayNote(s, TInstrument::Glock, i * 0.055, 0.1, notes[i], 0.65, -0.5 + 0.25 * i, i);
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
    TTone scrape = Tone(TWave::Noise, 0, 0.13, 0, 0, Env(0.025, 0.05, 0.7, 0.06), 0.6);
    scrape.BandPass = 450;
    scrape.BandPassEnd = 750;
    scrape.Q = 3;
    scrape.VibRate = 0;
    scrape.Seed = 91;
    AddTone(s, scrape);
    AddTone(s, Tone(TWave::Sine, 0.0, 0.02, 160, 120, Env(0.003, 0.03, 0.4, 0.06), 0.3));
    AddPartials(s, 0.15, 260, {{1, 0.2, 0.06}, {1.8, 0.1, 0.04}}, 1.0, 0, 0.001);
    return s;
}

TSound BubblePop() {
    TSound s(1, 0.15);
    AddTone(s, Tone(TWave::Sine, 0, 0.03, 420, 1500, Env(0.002, 0.02, 0.6, 0.04), 0.7));
    AddNoiseBurst(s, 0.028, 0.002, 3500, 3500, 2, Env(0.0003, 0.003, 0.3, 0.008), 0.35, 0, 101);
    return s;
}

TSound ScoreCount() {
    TSound s(1, 0.16);
    PlayNote(s, TInstrument::Glock, 0, 0.02, C7, 0.55, 0, 1);
    PlayNote(s, TInstrument::Glock, 0.028, 0.04, G6 + 12, 0.5, 0, 2);
    return s;
}

} // namespace

namespace {
struct TEffect {
    std::string_view Name;
    double Loudness; // dBFS of the loudest 50 ms
    TSound (*Make)();
};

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
};
} // namespace

bool MakeEffect(std::string_view name, TSound& out) {
    for (const TEffect& e : Effects) {
        if (e.Name != name) continue;
        out = e.Make();
        TrimTail(out, -60, 0.01);
        Master(out, e.Loudness, -1.8);
        ApplyFades(out, 0.002, 0.012);
        return true;
    }
    return false;
}
