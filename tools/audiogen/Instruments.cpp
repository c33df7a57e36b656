/*
 * Maps instrument names to TInstrument values and renders single notes by layering the synth
 * primitives AddTone, AddPartials, AddNoiseBurst and AddPluck into a TSound. PlayNote sends every
 * value declared from Kick onward to Drum, which takes no hold time. Tuned instruments get their
 * frequency from NoteFreq and a RingScale factor that shortens the decays of high notes. Each case
 * builds its sound from tone layers, a set of partials, filtered noise bursts or a plucked string.
 * The caller's seed passes through to the noise and pluck calls, so repeated notes differ.
 */
#include "Instruments.h"

#include "Voices.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
// One row of the name table used by FindInstrument.
struct TNamed {
    std::string_view Name;
    TInstrument Ins;
};

// Searched front to back by FindInstrument with an exact, case-sensitive comparison, so only these
// lowercase spellings are accepted.
const TNamed Names[] = {{"marimba", TInstrument::Marimba},
                        {"steelpan", TInstrument::SteelPan},
                        {"kalimba", TInstrument::Kalimba},
                        {"bell", TInstrument::Bell},
                        {"glock", TInstrument::Glock},
                        {"pluck", TInstrument::Pluck},
                        {"pizz", TInstrument::Pizz},
                        {"flute", TInstrument::Flute},
                        {"bass", TInstrument::Bass},
                        {"pad", TInstrument::Pad},
                        {"strings", TInstrument::Strings},
                        {"brass", TInstrument::Brass},
                        {"chip", TInstrument::Chip},
                        {"organ", TInstrument::Organ},
                        {"kick", TInstrument::Kick},
                        {"snare", TInstrument::Snare},
                        {"hat", TInstrument::Hat},
                        {"openhat", TInstrument::OpenHat},
                        {"shaker", TInstrument::Shaker},
                        {"congahi", TInstrument::CongaHi},
                        {"congalo", TInstrument::CongaLo},
                        {"bongo", TInstrument::Bongo},
                        {"clave", TInstrument::Clave},
                        {"rim", TInstrument::Rim},
                        {"clap", TInstrument::Clap},
                        {"crash", TInstrument::Crash},
                        {"tom", TInstrument::Tom},
                        {"timpani", TInstrument::Timpani},
                        {"tambourine", TInstrument::Tambourine},
                        {"cowbell", TInstrument::Cowbell},
                        {"woodblock", TInstrument::WoodBlock}};

// Higher notes of struck instruments ring shorter, as real bars do.
double RingScale(double freq) {
    // Square root of 440/freq, kept within 0.35..2.0: 440 Hz gives 1, 880 Hz gives about 0.71, and
    // 110 Hz or lower gives the 2.0 ceiling. The 0.35 floor takes over above roughly 3.6 kHz.
    return std::clamp(std::pow(440.0 / freq, 0.5), 0.35, 2.0);
}

// Passes its four arguments to TAdsr in the order they are given, which keeps the many envelope
// literals below short.
TAdsr Env(double a, double d, double s, double r) {
    return TAdsr{a, d, s, r};
}

// Renders one percussion hit, with no hold time. Vel scales every layer's gain. Midi is read only
// by the congas, bongo, clave, woodblock, tom and timpani, and only when it is above 0, so the 0
// that Render passes for drums keeps their built-in pitches. A non-percussion value falls through
// to default and adds nothing.
void Drum(TSound& out, TInstrument ins, double start, double midi, double vel, double pan, uint32_t seed) {
    double g = vel;
    switch (ins) {
    // The body's pitch falls from 150 to 48 Hz over 0.09 s, and a 3 ms noise click is added on top
    // for the attack.
    case TInstrument::Kick: {
        TTone t;
        t.Start = start;
        t.Hold = 0.02;
        t.Freq = 150;
        t.FreqEnd = 48;
        t.Sweep = 0.09;
        t.Env = Env(0.001, 0.05, 0.8, 0.28);
        t.Gain = 0.95 * g;
        t.Pan = pan;
        AddTone(out, t);
        AddNoiseBurst(out, start, 0.003, 2500, 1500, 1.0, Env(0.0005, 0.004, 0.3, 0.01), 0.25 * g, pan, seed);
        break;
    }
    // Noise makes the body, and a short tone gliding from 210 to 170 Hz is added under it.
    case TInstrument::Snare: {
        AddNoiseBurst(out, start, 0.01, 4500, 2500, 0.6, Env(0.001, 0.02, 0.5, 0.16), 0.75 * g, pan, seed);
        TTone t;
        t.Start = start;
        t.Hold = 0.01;
        t.Freq = 210;
        t.FreqEnd = 170;
        t.Sweep = 0.05;
        t.Env = Env(0.001, 0.02, 0.6, 0.08);
        t.Gain = 0.45 * g;
        t.Pan = pan;
        AddTone(out, t);
        break;
    }
    case TInstrument::Hat:
        AddNoiseBurst(out, start, 0.005, 9000, 8000, 0.9, Env(0.0005, 0.01, 0.4, 0.035), 0.45 * g, pan, seed);
        break;
    case TInstrument::OpenHat:
        AddNoiseBurst(out, start, 0.02, 8500, 7000, 0.8, Env(0.001, 0.05, 0.5, 0.22), 0.35 * g, pan, seed);
        break;
    case TInstrument::Shaker:
        AddNoiseBurst(out, start, 0.025, 5500, 6500, 1.4, Env(0.018, 0.02, 0.6, 0.05), 0.5 * g, pan, seed);
        break;
    case TInstrument::CongaHi:
    case TInstrument::CongaLo:
    case TInstrument::Bongo: {
        // Built-in pitches are 370, 260 and 520 Hz; a positive midi replaces them with
        // NoteFreq(midi).
        double f = ins == TInstrument::CongaHi ? 370 : ins == TInstrument::CongaLo ? 260 : 520;
        if (midi > 0) f = NoteFreq(midi);
        TTone t;
        t.Start = start;
        t.Hold = 0.005;
        // Starts 12% sharp and slides down to f over 0.03 s.
        t.Freq = f * 1.12;
        t.FreqEnd = f;
        t.Sweep = 0.03;
        t.Env = Env(0.001, 0.03, 0.6, ins == TInstrument::Bongo ? 0.12 : 0.22);
        t.Gain = 0.7 * g;
        t.Pan = pan;
        AddTone(out, t);
        AddPartials(out, start, f, {{1.5, 0.12, 0.08}, {2.2, 0.06, 0.05}}, g, pan);
        AddNoiseBurst(out, start, 0.002, 2000, 1800, 1.5, Env(0.0005, 0.005, 0.2, 0.01), 0.2 * g, pan, seed);
        break;
    }
    case TInstrument::Clave:
        AddPartials(out, start, midi > 0 ? NoteFreq(midi) : 2500, {{1, 0.6, 0.09}, {2.7, 0.08, 0.02}}, g, pan,
                    0.0005);
        break;
    case TInstrument::WoodBlock:
        AddPartials(out, start, midi > 0 ? NoteFreq(midi) : 1150, {{1, 0.55, 0.07}, {2.4, 0.2, 0.03}}, g, pan,
                    0.0005);
        AddNoiseBurst(out, start, 0.002, 1800, 1800, 4, Env(0.0005, 0.004, 0.3, 0.01), 0.25 * g, pan, seed);
        break;
    case TInstrument::Rim:
        AddPartials(out, start, 1700, {{1, 0.35, 0.04}, {2.1, 0.15, 0.02}}, g, pan, 0.0005);
        AddNoiseBurst(out, start, 0.003, 3000, 3000, 3, Env(0.0005, 0.005, 0.3, 0.015), 0.3 * g, pan, seed);
        break;
    // Three 2 ms bursts 11 ms apart (at 0, 11 and 22 ms) with seeds seed, seed+1 and seed+2, then
    // a longer burst at 33 ms on seed+7, so no two layers share a noise sequence.
    case TInstrument::Clap:
        for (int i = 0; i < 3; ++i)
            AddNoiseBurst(out, start + i * 0.011, 0.002, 1300, 1300, 1.5, Env(0.0005, 0.004, 0.3, 0.012),
                          0.5 * g, pan, seed + i);
        AddNoiseBurst(out, start + 0.033, 0.01, 1200, 1100, 1.2, Env(0.001, 0.02, 0.5, 0.14), 0.45 * g, pan,
                      seed + 7);
        break;
    case TInstrument::Crash:
        AddNoiseBurst(out, start, 0.05, 7000, 4500, 0.5, Env(0.001, 0.2, 0.5, 1.3), 0.35 * g, pan, seed);
        AddPartials(out, start, 520, {{1, 0.03, 0.9}, {1.47, 0.03, 0.8}, {2.13, 0.03, 0.7}, {3.3, 0.02, 0.6}},
                    g, pan);
        break;
    case TInstrument::Tom:
    case TInstrument::Timpani: {
        // Default pitch is 73.4 Hz for the timpani and 110 Hz for the tom. The tom starts 35%
        // sharp and slides for 0.08 s; the timpani starts only 4% sharp, rings longer and gets
        // extra partials.
        bool timp = ins == TInstrument::Timpani;
        double f = midi > 0 ? NoteFreq(midi) : (timp ? 73.4 : 110);
        TTone t;
        t.Start = start;
        t.Hold = 0.01;
        t.Freq = f * (timp ? 1.04 : 1.35);
        t.FreqEnd = f;
        t.Sweep = timp ? 0.06 : 0.08;
        t.Env = Env(0.002, 0.05, 0.7, timp ? 1.1 : 0.35);
        t.Gain = 0.85 * g;
        t.Pan = pan;
        AddTone(out, t);
        if (timp)
            AddPartials(out, start, f, {{1.5, 0.2, 0.7}, {1.98, 0.12, 0.5}, {2.44, 0.05, 0.3}}, g, pan,
                        0.003);
        AddNoiseBurst(out, start, 0.004, 900, 500, 0.8, Env(0.001, 0.01, 0.3, 0.04), 0.25 * g, pan, seed);
        break;
    }
    case TInstrument::Tambourine:
        // Three jingles 6 ms apart, each on its own seed; the first frequency argument rises by
        // 900 per jingle (8000, 8900, 9800).
        for (int i = 0; i < 3; ++i)
            AddNoiseBurst(out, start + i * 0.006, 0.004, 8000 + 900 * i, 9000, 5,
                          Env(0.0005, 0.01, 0.4, 0.12), 0.25 * g, pan, seed + i);
        break;
    case TInstrument::Cowbell:
        AddPartials(out, start, 560, {{1, 0.3, 0.25}, {1.5, 0.25, 0.2}, {2.55, 0.08, 0.1}}, g, pan, 0.0008);
        break;
    default:
        break;
    }
}
} // namespace

// Linear scan of Names. On a miss it returns false and leaves out unchanged.
bool FindInstrument(std::string_view name, TInstrument& out) {
    for (const TNamed& n : Names)
        if (n.Name == name) {
            out = n.Ins;
            return true;
        }
    return false;
}

bool IsPercussion(TInstrument ins) {
    // Depends on the declaration order in TInstrument: Kick and every value after it count as
    // percussion, so a new tuned instrument must be declared before Kick.
    return int(ins) >= int(TInstrument::Kick);
}

void PlayNote(TSound& s, TInstrument ins, double start, double hold, double midi, double velocity, double pan,
              uint32_t seed) {
    // Percussion ignores hold and is pitched only by the Drum rules.
    if (IsPercussion(ins)) {
        Drum(s, ins, start, midi, velocity, pan, seed);
        return;
    }
    // Fractional MIDI values give pitches between semitones; ring then scales the decay-related
    // values below.
    double f = NoteFreq(midi);
    double v = velocity;
    double ring = RingScale(f);
    switch (ins) {
    case TInstrument::Marimba:
        // Even a short note passes at least 0.35 s in the argument after the attack: a 0.1 s note
        // gives max(0.1, 0.25) + 0.1 = 0.35, and a 1 s note gives 1.1.
        AddPartials(s, start, f, {{1, 0.55, 1.1 * ring}, {3.93, 0.16, 0.25 * ring}, {9.8, 0.04, 0.06}}, v,
                    pan, 0.003, std::max(hold, 0.25) + 0.1, 0.12);
        break;
    case TInstrument::SteelPan:
        AddPartials(
            s, start, f,
            {{1, 0.42, 1.6 * ring}, {2.004, 0.3, 1.0 * ring}, {3.01, 0.14, 0.6 * ring}, {4.02, 0.05, 0.3}}, v,
            pan, 0.004, std::max(hold, 0.2) + 0.12, 0.15);
        break;
    case TInstrument::Kalimba:
        AddPartials(s, start, f, {{1, 0.5, 1.5 * ring}, {5.93, 0.1, 0.12}, {2.0, 0.04, 0.5 * ring}}, v, pan,
                    0.002, std::max(hold, 0.3) + 0.2, 0.15);
        break;
    case TInstrument::Bell:
        AddPartials(
            s, start, f,
            {{1, 0.4, 2.2 * ring}, {2.76, 0.16, 0.9 * ring}, {5.4, 0.07, 0.4 * ring}, {2.0, 0.1, 1.4 * ring}},
            v, pan, 0.002);
        break;
    case TInstrument::Glock:
        AddPartials(s, start, f, {{1, 0.45, 1.4 * ring}, {2.76, 0.12, 0.3 * ring}, {5.4, 0.05, 0.12}}, v, pan,
                    0.001);
        break;
    case TInstrument::Pluck:
        // The note lasts at least 0.15 s. The seventh argument rises with velocity, from 0.45 at 0
        // to 0.75 at 1.
        AddPluck(s, start, f, std::max(hold, 0.15), 0.55 * v, pan, 0.45 + 0.3 * v, 1.4 * ring, seed);
        break;
    case TInstrument::Pizz:
        // Hold is capped at 0.3 s, so long written notes still end short.
        AddPluck(s, start, f, std::min(hold, 0.3), 0.6 * v, pan, 0.3, 0.5 * ring, seed);
        break;
    // The fundamental, 2f and 3f layers reuse t, so all three share the envelope and the vibrato
    // that starts after 0.18 s. A low noise layer tracking 2f runs for the whole hold.
    case TInstrument::Flute: {
        TTone t;
        t.Start = start;
        t.Hold = hold;
        t.Freq = f;
        t.VibRate = 5.2;
        t.VibDepth = 0.18;
        t.VibDelay = 0.18;
        t.Env = Env(0.045, 0.12, 0.85, 0.09);
        t.Gain = 0.42 * v;
        t.Pan = pan;
        AddTone(s, t);
        t.Freq = 2 * f;
        t.Gain = 0.07 * v;
        AddTone(s, t);
        t.Freq = 3 * f;
        t.Gain = 0.025 * v;
        AddTone(s, t);
        AddNoiseBurst(s, start, hold, 2 * f, 2 * f, 2.5, Env(0.03, 0.1, 0.5, 0.08), 0.06 * v, pan, seed);
        break;
    }
    // Three layers: a fundamental; a triangle an octave up on a shorter envelope; and a saw whose
    // low-pass falls from 1400 to 350 Hz over 0.2 s. Because t is reused, the saw keeps the octave
    // layer's shorter envelope.
    case TInstrument::Bass: {
        TTone t;
        t.Start = start;
        t.Hold = hold;
        t.Freq = f;
        t.Env = Env(0.004, 0.22, 0.6, 0.06);
        t.Gain = 0.62 * v;
        t.Pan = pan;
        AddTone(s, t);
        t.Wave = TWave::Triangle;
        t.Freq = 2 * f;
        t.Gain = 0.16 * v;
        t.Env = Env(0.004, 0.12, 0.3, 0.05);
        AddTone(s, t);
        t.Wave = TWave::Saw;
        t.Freq = f;
        t.LowPass = 1400;
        t.LowPassEnd = 350;
        t.Sweep = 0.2;
        t.Gain = 0.12 * v;
        AddTone(s, t);
        break;
    }
    case TInstrument::Pad: {
        TTone t;
        t.Wave = TWave::Saw;
        t.Start = start;
        t.Hold = hold;
        t.Env = Env(0.3, 0.4, 0.8, 0.6);
        t.LowPass = 1200;
        t.Pan = pan;
        // Detune in semitones; pow(2, d/12) turns -0.09 into a factor of about 0.9948. The pans
        // spread -0.4, 0 and +0.4 around pan, clamped to -1..1.
        const double detune[3] = {-0.09, 0.0, 0.08};
        for (int i = 0; i < 3; ++i) {
            t.Freq = f * std::pow(2.0, detune[i] / 12.0);
            t.Gain = 0.1 * v;
            t.Pan = std::clamp(pan + (i - 1) * 0.4, -1.0, 1.0);
            AddTone(s, t);
        }
        // The sine layer resets pan to the centre and clears the LowPass it inherits from the
        // saws.
        t.Wave = TWave::Sine;
        t.Freq = f;
        t.Gain = 0.12 * v;
        t.Pan = pan;
        t.LowPass = 0;
        AddTone(s, t);
        break;
    }
    case TInstrument::Strings: {
        TTone t;
        t.Wave = TWave::Saw;
        t.Start = start;
        t.Hold = hold;
        t.Env = Env(0.12, 0.2, 0.9, 0.3);
        t.LowPass = 2600;
        t.VibRate = 5.5;
        t.VibDepth = 0.1;
        t.VibDelay = 0.1;
        // Four detuned saws are panned at offsets -0.45, -0.15, +0.15 and +0.45. Their vibrato
        // rates are 5.1, 5.4, 5.7 and 6.0, so the voices do not wobble together.
        const double detune[4] = {-0.12, -0.04, 0.05, 0.11};
        for (int i = 0; i < 4; ++i) {
            t.Freq = f * std::pow(2.0, detune[i] / 12.0);
            t.VibRate = 5.1 + 0.3 * i;
            t.Gain = 0.11 * v;
            t.Pan = std::clamp(pan + (i - 1.5) * 0.3, -1.0, 1.0);
            AddTone(s, t);
        }
        break;
    }
    case TInstrument::Brass: {
        TTone t;
        t.Wave = TWave::Saw;
        t.Start = start;
        t.Hold = hold;
        // The low-pass opens from 700 to 3200 Hz over 0.06 s for the attack. The second copy below
        // is 0.4% sharp and panned 0.2 further right.
        t.Env = Env(0.035, 0.15, 0.8, 0.12);
        t.LowPass = 700;
        t.LowPassEnd = 3200;
        t.Sweep = 0.06;
        t.LowQ = 1.1;
        t.VibRate = 5.5;
        t.VibDepth = 0.08;
        t.VibDelay = 0.25;
        t.Pan = pan;
        t.Freq = f;
        t.Gain = 0.3 * v;
        AddTone(s, t);
        t.Freq = f * 1.004;
        t.Pan = std::clamp(pan + 0.2, -1.0, 1.0);
        AddTone(s, t);
        break;
    }
    case TInstrument::Chip: {
        TTone t;
        t.Wave = TWave::Square;
        t.Duty = 0.3;
        t.Start = start;
        t.Hold = hold;
        t.Freq = f;
        t.Env = Env(0.006, 0.12, 0.6, 0.06);
        t.LowPass = 4200;
        t.VibRate = 6.0;
        t.VibDepth = 0.12;
        t.VibDelay = 0.15;
        t.Gain = 0.22 * v;
        t.Pan = pan;
        AddTone(s, t);
        break;
    }
    case TInstrument::Organ: {
        TTone t;
        t.Start = start;
        t.Hold = hold;
        t.Env = Env(0.012, 0.05, 0.9, 0.07);
        t.Pan = pan;
        // Harmonics 1 to 4 of f, with gains falling from 0.26 to 0.05, all sharing one envelope.
        const double ratio[4] = {1, 2, 3, 4}, amp[4] = {0.26, 0.16, 0.08, 0.05};
        for (int i = 0; i < 4; ++i) {
            t.Freq = f * ratio[i];
            t.Gain = amp[i] * v;
            AddTone(s, t);
        }
        break;
    }
    default:
        break;
    }
}
