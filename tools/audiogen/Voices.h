#pragma once
// Single synthesized events that effects and instruments are made of: a
// filtered, enveloped oscillator with pitch and filter sweeps (TTone), a set
// of decaying partials (struck bars, bells, drums), and a plucked string.

#include "Synth.h"

#include <initializer_list>

// One oscillator note. Sweeps are exponential from the start value to the
// end value over `Sweep` seconds (the held time when Sweep < 0).
struct TTone {
    TWave Wave = TWave::Sine;
    double Duty = 0.5, DutyEnd = -1;
    double Start = 0;  // seconds into the sound
    double Hold = 0.1; // seconds the note is held before its release
    double Freq = 440, FreqEnd = 0;
    double Sweep = -1;
    double VibRate = 0, VibDepth = 0; // depth in semitones
    double VibDelay = 0;
    TAdsr Env;
    double Gain = 0.5, Pan = 0;
    double LowPass = 0, LowPassEnd = 0; // resonant low-pass cutoff (0: off)
    double LowQ = 0.707;
    double HighPass = 0;
    double BandPass = 0, BandPassEnd = 0, Q = 1; // band-pass centre (0: off)
    uint32_t Seed = 1;
};

void AddTone(TSound& s, const TTone& t);

// A partial of a struck sound: frequency ratio, amplitude, decay time (to -60 dB).
struct TPartial {
    double Ratio, Amp, Decay;
};

// Adds struck partials at `freq`; `attack` softens the strike, `hold` cuts
// the ring with a short release after that many seconds (0: ring out).
void AddPartials(TSound& s, double start, double freq, std::initializer_list<TPartial> partials, double gain,
                 double pan, double attack = 0.002, double hold = 0, double release = 0.12);

// A plucked string (Karplus-Strong with a fractional tuning all-pass).
// `brightness` 0..1 shapes the pluck, `decay` is the ring time in seconds.
void AddPluck(TSound& s, double start, double freq, double hold, double gain, double pan, double brightness,
              double decay, uint32_t seed);

// A burst of filtered noise: band-pass centre sweeping from `from` to `to` Hz.
void AddNoiseBurst(TSound& s, double start, double hold, double from, double to, double q, TAdsr env,
                   double gain, double pan, uint32_t seed);
