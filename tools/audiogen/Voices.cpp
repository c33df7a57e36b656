/*
 * Adds single synthesized voices into a TSound, mixing each sample in with pan gains at an offset
 * given in seconds and stopping at the sound's end. AddTone drives a TOsc through optional
 * band-pass, low-pass and high-pass filters, with exponential pitch and filter sweeps from Sweep
 * and an envelope applied last. AddPartials sums exponentially decaying sines, and AddPluck runs a
 * noise-filled delay line as a string. AddNoiseBurst only fills a TTone and hands it to AddTone.
 */
#include "Voices.h"

#include <algorithm>
#include <cmath>

namespace {
// Exponential glide: from * (to/from)^x with x clamped to 0..1, so the value holds at `to` after
// `length`. A `to` of 0 (the TTone default for FreqEnd and LowPassEnd) returns `from` unchanged,
// meaning no sweep. Example: from 1000, to 250, halfway gives 1000 * 0.25^0.5 = 500.
double Sweep(double from, double to, double t, double length) {
    if (to <= 0 || length <= 0) return from;
    double x = std::clamp(t / length, 0.0, 1.0);
    return from * std::pow(to / from, x);
}
} // namespace

void AddTone(TSound& s, const TTone& t) {
    float gl, gr;
    PanGains(t.Pan, gl, gr);
    size_t start = SecondsToSamples(t.Start);
    // Covers the whole envelope, including the release after Hold, not just the held time.
    size_t n = SecondsToSamples(t.Env.Total(t.Hold));
    double sweep = t.Sweep < 0 ? t.Hold : t.Sweep;
    TOsc osc(t.Wave, t.Seed);
    TBiquad lp, hp, bp;
    bool useLp = t.LowPass > 0, useHp = t.HighPass > 0, useBp = t.BandPass > 0;
    // The high-pass never sweeps, so it is set once; the low-pass and band-pass are recomputed
    // inside the loop.
    if (useHp) hp.SetHighPass(t.HighPass, 0.707);
    const size_t block = 32;
    double f = t.Freq;
    // Samples that would fall past the end of `s` are dropped, so a late tone is cut short.
    for (size_t i = 0; i < n && start + i < s.Length(); ++i) {
        double time = double(i) / SampleRate;
        // Filter coefficients and duty are refreshed every 32 samples (about 0.7 ms at 44,100 Hz)
        // rather than per sample.
        if (i % block == 0) {
            if (useLp) lp.SetLowPass(Sweep(t.LowPass, t.LowPassEnd, time, sweep), t.LowQ);
            if (useBp) bp.SetBandPass(Sweep(t.BandPass, t.BandPassEnd, time, sweep), t.Q);
            if (t.DutyEnd >= 0)
                osc.Duty = t.Duty + (t.DutyEnd - t.Duty) * std::clamp(time / sweep, 0.0, 1.0);
            else
                osc.Duty = t.Duty;
        }
        // Pitch moves slowly enough to be updated every few samples.
        if (i % 16 == 0) {
            f = Sweep(t.Freq, t.FreqEnd, time, sweep);
            if (t.VibDepth > 0 && time > t.VibDelay) {
                // Vibrato fades in over 0.15 s after VibDelay; depth is in semitones, so 0.5 at
                // full ramp swings the pitch by 2^(0.5/12), about 2.9 %.
                double ramp = std::min(1.0, (time - t.VibDelay) / 0.15);
                f *= std::pow(2.0, ramp * t.VibDepth * std::sin(2 * Pi * t.VibRate * time) / 12.0);
            }
        }
        float v = osc.Next(f);
        // Order is band-pass, then low-pass, then high-pass, each only when its cutoff is above
        // zero.
        if (useBp) v = bp.Process(v);
        if (useLp) v = lp.Process(v);
        if (useHp) v = hp.Process(v);
        v *= float(t.Gain * t.Env.Level(time, t.Hold));
        s.Add(start + i, v, gl, gr);
    }
}

void AddPartials(TSound& s, double start, double freq, std::initializer_list<TPartial> partials, double gain,
                 double pan, double attack, double hold, double release) {
    float gl, gr;
    PanGains(pan, gl, gr);
    size_t first = SecondsToSamples(start);
    double longest = 0;
    for (const TPartial& p : partials) longest = std::max(longest, p.Decay);
    // With hold 0 the sound rings for the longest decay; otherwise it is cut at hold + release.
    // Example: decays 1.2 and 0.4, hold 0.3, release 0.12 gives 0.42 s.
    double length = hold > 0 ? std::min(longest, hold + release) : longest;
    size_t n = SecondsToSamples(length);
    // At least one sample, so the attack ramp below never divides by zero.
    size_t a = std::max<size_t>(1, SecondsToSamples(attack));
    for (const TPartial& p : partials) {
        double f = freq * p.Ratio;
        // Partials at or above 0.45 of the sample rate (about 19.8 kHz) are skipped to stay below
        // Nyquist.
        if (f >= SampleRate * 0.45) continue;
        // exp(-6.9 t / decay) is -60 dB at the decay time.
        double k = std::exp(-6.9 / (p.Decay * SampleRate));
        double w = 2.0 * Pi * f / SampleRate;
        // A rotating phasor keeps the sine exact without a call per sample.
        double c = std::cos(w), sn = std::sin(w);
        // The phasor starts at angle zero, so each partial's sine starts from zero.
        double re = 1, im = 0, env = p.Amp * gain;
        for (size_t i = 0; i < n && first + i < s.Length(); ++i) {
            double v = im * env;
            if (i < a) v *= double(i) / a;
            double t = double(i) / SampleRate;
            if (hold > 0 && t > hold) {
                // Quadratic fade from 1 to 0 over `release` seconds after `hold`.
                double x = 1.0 - (t - hold) / release;
                v *= x > 0 ? x * x : 0;
            }
            s.Add(first + i, float(v), gl, gr);
            double nre = re * c - im * sn;
            im = re * sn + im * c;
            re = nre;
            env *= k;
            // Rounding makes the phasor's length drift, so every 1024 samples it is scaled back to
            // length 1.
            if ((i & 1023) == 0) { // keep the phasor on the unit circle
                double m = std::sqrt(re * re + im * im);
                re /= m;
                im /= m;
            }
        }
    }
}

void AddPluck(TSound& s, double start, double freq, double hold, double gain, double pan, double brightness,
              double decay, uint32_t seed) {
    float gl, gr;
    PanGains(pan, gl, gr);
    double period = double(SampleRate) / freq;
    // The averaging filter in the loop adds half a sample of delay, so the line is the period
    // minus 0.5, at least 2 samples. Example: 440 Hz gives a period of 100.23, delay 99, frac
    // 0.73, c = 0.27/1.73, about 0.16.
    size_t delay = size_t(std::max(2.0, std::floor(period - 0.5 - 1e-6)));
    double frac = period - 0.5 - double(delay);
    double c = (1.0 - frac) / (1.0 + frac);
    std::vector<float> line(delay, 0.0f);
    TNoise noise(seed);
    TOnePole shape;
    // Brightness 0 filters the burst at 600 Hz, brightness 1 at 9,600 Hz.
    shape.SetLowPass(600.0 + brightness * 9000.0);
    for (float& v : line) v = shape.Process(noise.Next());
    // Remove the offset of the burst so that the string rings around zero.
    double mean = 0;
    for (float v : line) mean += v;
    mean /= double(line.size());
    for (float& v : line) v = float(v - mean);
    // Loss per round trip so that the tone falls 60 dB over `decay`.
    double loss = std::pow(10.0, -3.0 / (decay * freq));
    size_t first = SecondsToSamples(start);
    // Hold plus a fixed 0.08 s release, matching the fade below.
    size_t n = SecondsToSamples(hold + 0.08);
    size_t pos = 0;
    float prev = 0, apX1 = 0, apY1 = 0;
    for (size_t i = 0; i < n && first + i < s.Length(); ++i) {
        float out = line[pos];
        // Two-point average: the string's low-pass loss and its half-sample delay.
        float avg = 0.5f * (out + prev);
        prev = out;
        // First-order all-pass with coefficient c supplies the fractional part of the period.
        float ap = float(c) * avg + apX1 - float(c) * apY1;
        apX1 = avg;
        apY1 = ap;
        line[pos] = float(ap * loss);
        if (++pos >= delay) pos = 0;
        double t = double(i) / SampleRate;
        double env = 1.0;
        if (t > hold) {
            double x = 1.0 - (t - hold) / 0.08;
            env = x > 0 ? x * x : 0;
        }
        s.Add(first + i, float(out * gain * env), gl, gr);
    }
}

void AddNoiseBurst(TSound& s, double start, double hold, double from, double to, double q, TAdsr env,
                   double gain, double pan, uint32_t seed) {
    // Other fields keep the TTone defaults; with Sweep at -1 the band-pass glides from `from` to
    // `to` over the held time.
    TTone t;
    t.Wave = TWave::Noise;
    t.Start = start;
    t.Hold = hold;
    t.BandPass = from;
    t.BandPassEnd = to;
    t.Q = q;
    t.Env = env;
    t.Gain = gain;
    t.Pan = pan;
    t.Seed = seed;
    AddTone(s, t);
}
