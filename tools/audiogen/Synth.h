#pragma once
// The synthesizer's building blocks: a sound buffer, deterministic noise,
// band-limited oscillators, envelopes, filters, a small stereo reverb, an
// echo, and the finishing steps (fades, loudness, soft limiting). Every
// effect and every music instrument is assembled from these.

#include <cstddef>
#include <cstdint>
#include <vector>

inline constexpr int SampleRate = 44100;
inline constexpr double Pi = 3.14159265358979323846;

// A mono or stereo buffer of float samples at SampleRate. Mono sounds keep
// only L; R is used when Channels is 2.
struct TSound {
    int Channels = 1;
    std::vector<float> L, R;

    TSound() = default;
    TSound(int channels, double seconds);
    size_t Length() const { return L.size(); }
    double Seconds() const { return double(L.size()) / SampleRate; }
    void Resize(size_t samples);
    // Adds a sample at index i with a pan (-1 left .. +1 right, equal power).
    void Add(size_t i, float value, float gainL, float gainR) {
        if (i >= L.size()) return;
        L[i] += value * gainL;
        if (Channels == 2) R[i] += value * gainR;
    }
};

size_t SecondsToSamples(double seconds);
double DbToGain(double db);
double GainToDb(double gain);
// Equal-power pan gains for a position -1 (left) .. +1 (right).
void PanGains(double pan, float& gainL, float& gainR);
// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteFreq(double midi);

// Uniform white noise from a fixed seed, so that every build makes the same files.
class TNoise {
public:
    explicit TNoise(uint32_t seed = 1) : State(seed * 2654435761u + 0x9E3779B9u) {
        if (State == 0) State = 1;
    }
    float Next() {
        State ^= State << 13;
        State ^= State >> 17;
        State ^= State << 5;
        return float(State) * (2.0f / 4294967295.0f) - 1.0f;
    }

private:
    uint32_t State;
};

enum class TWave { Sine, Triangle, Square, Saw, Noise };

// A phase-accumulating oscillator. Square and saw edges are smoothed with
// polyBLEP so that high notes do not fold back into harsh aliasing.
class TOsc {
public:
    TWave Wave = TWave::Sine;
    double Duty = 0.5; // square only: fraction of the cycle spent high
    double Phase = 0;

    explicit TOsc(TWave wave = TWave::Sine, uint32_t seed = 1) : Wave(wave), Noise(seed) {}
    float Next(double freq);

private:
    TNoise Noise;
};

// Attack, decay, sustain, release; times in seconds. Level(t, held) gives the
// envelope at time t after the note started when the key is held for `held`.
struct TAdsr {
    double A = 0.005, D = 0.1, S = 0.7, R = 0.1;
    double Level(double t, double held) const;
    double Total(double held) const { return held + R; }
};

// One-pole low-pass and high-pass filters (6 dB per octave), for gentle
// rounding of tones and removing rumble.
class TOnePole {
public:
    void SetLowPass(double cutoff);
    void SetHighPass(double cutoff);
    float Process(float x);

private:
    bool High = false;
    double A = 1, Z = 0, PrevX = 0;
};

// A second-order filter (the usual cookbook forms). Band-pass keeps 0 dB at
// its centre, so a high Q rings like a struck resonator.
class TBiquad {
public:
    void SetBandPass(double freq, double q);
    void SetLowPass(double freq, double q);
    void SetHighPass(double freq, double q);
    float Process(float x);

private:
    double B0 = 1, B1 = 0, B2 = 0, A1 = 0, A2 = 0;
    double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
    void Set(double b0, double b1, double b2, double a0, double a1, double a2);
};

// A small stereo reverb: eight damped comb filters and four all-pass
// diffusers per side, the right side slightly detuned for width.
class TReverb {
public:
    explicit TReverb(double roomSize = 0.75, double damping = 0.3);
    void Process(float inL, float inR, float& outL, float& outR);

private:
    struct TComb {
        std::vector<float> Buf;
        size_t Pos = 0;
        float Store = 0;
    };
    struct TAllPass {
        std::vector<float> Buf;
        size_t Pos = 0;
    };
    TComb CombL[8], CombR[8];
    TAllPass AllL[4], AllR[4];
    float Feedback, Damp;
    float RunComb(TComb& c, float x);
    float RunAllPass(TAllPass& a, float x);
};

// Adds the reverberated signal of the whole sound to itself (wet level).
// The sound must be long enough to hold the tail.
void ApplyReverb(TSound& s, double wet, double roomSize, double damping);
// A feedback echo: repeats of the signal every `delay` seconds, each repeat
// softened by a low-pass and scaled by `feedback`.
void ApplyEcho(TSound& s, double delay, double feedback, double wet, double lowPass = 5000);

// Fades the first and last samples so that nothing clicks.
void ApplyFades(TSound& s, double inSeconds, double outSeconds);
// Cuts trailing samples below the threshold, in dB under the peak (keeping `keep` seconds after the last loud
// sample).
void TrimTail(TSound& s, double thresholdDb, double keep);
double PeakOf(const TSound& s);
// Highest RMS over windows of `window` seconds, a measure of how loud a sound feels.
double LoudestRms(const TSound& s, double window);
// A tanh knee that leaves quiet samples alone and rounds peaks under `ceiling`.
void SoftLimit(TSound& s, double ceiling);
void Scale(TSound& s, double gain);
// Brings a sound to a loudness (loudest 50 ms RMS in dBFS), but never drives
// its peak more than 3 dB into the soft limiter, then limits it to `ceilingDb`.
void Master(TSound& s, double loudnessDb, double ceilingDb);
