/*
 * Implements the synthesizer's sample and unit conversions, oscillators, envelope, filters,
 * reverb, echo and finishing steps. Filters, oscillators and the reverb keep their running state
 * in their own members, so each instance must process one signal in sample order. Master chains
 * the last steps: it measures the loudest 50 ms RMS and the peak, scales by Scale, then rounds the
 * peaks with SoftLimit.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

TSound::TSound(int channels, double seconds) : Channels(channels) {
    Resize(SecondsToSamples(seconds));
}

void TSound::Resize(size_t samples) {
    L.resize(samples, 0.0f);
    if (Channels == 2) R.resize(samples, 0.0f);
}

size_t SecondsToSamples(double seconds) {
    // Zero or negative durations give no samples; others round to the nearest sample, e.g. 0.5 s
    // gives 22050.
    return seconds <= 0 ? 0 : size_t(std::lround(seconds * SampleRate));
}

double DbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}

double GainToDb(double gain) {
    // Gains at or below 1e-12 map to a -240 dB floor instead of log10's minus infinity.
    return gain <= 1e-12 ? -240.0 : 20.0 * std::log10(gain);
}

void PanGains(double pan, float& gainL, float& gainR) {
    // Maps pan -1..1 to an angle 0..pi/2; the sqrt(2) factor makes the centre unity on both sides,
    // e.g. pan 0 gives 1 and 1, pan -1 gives about 1.414 and 0.
    double p = (std::clamp(pan, -1.0, 1.0) + 1.0) * Pi / 4.0;
    gainL = float(std::cos(p) * std::sqrt(2.0));
    gainR = float(std::sin(p) * std::sqrt(2.0));
}

double NoteFreq(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

namespace {
// The polyBLEP correction around a discontinuity at phase 0 (t in 0..1, dt = freq / rate).
double PolyBlep(double t, double dt) {
    if (dt <= 0) return 0;
    if (t < dt) {
        t /= dt;
        // Within one step after the wrap, t rescaled to 0..1 gives 2t - t^2 - 1, rising from -1 to
        // 0.
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        // Within one step before the wrap, t rescaled to -1..0 gives t^2 + 2t + 1, rising from 0
        // to 1.
        return t * t + t + t + 1.0;
    }
    return 0;
}
} // namespace

float TOsc::Next(double freq) {
    // Capping dt at half a cycle keeps the two polyBLEP regions (t < dt and t > 1 - dt) apart even
    // at or above half the sample rate.
    double dt = std::min(freq / SampleRate, 0.5);
    double out = 0;
    switch (Wave) {
    case TWave::Sine:
        out = std::sin(2.0 * Pi * Phase);
        break;
    case TWave::Triangle:
        // Phase 0 and 1 give +1, phase 0.5 gives -1.
        out = 4.0 * std::fabs(Phase - 0.5) - 1.0;
        break;
    case TWave::Saw:
        out = 2.0 * Phase - 1.0 - PolyBlep(Phase, dt);
        break;
    case TWave::Square: {
        double duty = std::clamp(Duty, 0.02, 0.98);
        out = Phase < duty ? 1.0 : -1.0;
        out += PolyBlep(Phase, dt);
        // The falling edge sits at phase duty; shifting the phase by 1 - duty moves it to 0, so
        // the same correction, subtracted, smooths the downward step.
        out -= PolyBlep(std::fmod(Phase + 1.0 - duty, 1.0), dt);
        break;
    }
    case TWave::Noise:
        // Noise ignores freq, but the phase still advances below.
        out = Noise.Next();
        break;
    }
    Phase += dt;
    // floor removes whole cycles, keeping the phase within 0..1.
    if (Phase >= 1.0) Phase -= std::floor(Phase);
    return float(out);
}

double TAdsr::Level(double t, double held) const {
    auto heldLevel = [this](double u) {
        if (u < 0) return 0.0;
        // With A or D at zero the matching comparison fails for any u >= 0, so no division by zero
        // happens.
        if (u < A) return u / A;
        u -= A;
        if (u < D) return 1.0 + (S - 1.0) * (u / D);
        return S;
    };
    if (t < 0) return 0;
    if (t < held) return heldLevel(t);
    // Release starts from wherever the held envelope was, so a note released during attack or
    // decay fades from that level rather than from S.
    double atRelease = heldLevel(held);
    double r = t - held;
    if (R <= 0 || r >= R) return 0;
    // An exponential-looking release that still reaches zero at R.
    double x = 1.0 - r / R;
    // Halfway through the release x is 0.5, so the level is a quarter of atRelease.
    return atRelease * x * x;
}

void TOnePole::SetLowPass(double cutoff) {
    High = false;
    // Cutoff is clamped to 1 Hz .. 0.49 of the rate; e.g. 1000 Hz gives A = 1 - exp(-0.1425),
    // about 0.133.
    A = 1.0 - std::exp(-2.0 * Pi * std::clamp(cutoff, 1.0, SampleRate * 0.49) / SampleRate);
}

void TOnePole::SetHighPass(double cutoff) {
    High = true;
    A = 1.0 - std::exp(-2.0 * Pi * std::clamp(cutoff, 1.0, SampleRate * 0.49) / SampleRate);
}

float TOnePole::Process(float x) {
    Z += A * (x - Z);
    // Z follows the low-passed signal; the high-pass output is the part the low-pass removed.
    return High ? float(x - Z) : float(Z);
}

void TBiquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
    // Dividing by a0 lets Process run with an implied unity output coefficient.
    B0 = b0 / a0;
    B1 = b1 / a0;
    B2 = b2 / a0;
    A1 = a1 / a0;
    A2 = a2 / a0;
}

void TBiquad::SetBandPass(double freq, double q) {
    double w = 2.0 * Pi * std::clamp(freq, 10.0, SampleRate * 0.45) / SampleRate;
    double alpha = std::sin(w) / (2.0 * std::max(q, 0.1));
    Set(alpha, 0, -alpha, 1 + alpha, -2 * std::cos(w), 1 - alpha);
}

void TBiquad::SetLowPass(double freq, double q) {
    double w = 2.0 * Pi * std::clamp(freq, 10.0, SampleRate * 0.45) / SampleRate;
    double alpha = std::sin(w) / (2.0 * std::max(q, 0.1));
    double c = std::cos(w);
    Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void TBiquad::SetHighPass(double freq, double q) {
    double w = 2.0 * Pi * std::clamp(freq, 10.0, SampleRate * 0.45) / SampleRate;
    double alpha = std::sin(w) / (2.0 * std::max(q, 0.1));
    double c = std::cos(w);
    Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

float TBiquad::Process(float x) {
    // Direct form I, with the two past inputs and two past outputs kept in doubles.
    double y = B0 * x + B1 * X1 + B2 * X2 - A1 * Y1 - A2 * Y2;
    X2 = X1;
    X1 = x;
    Y2 = Y1;
    Y1 = y;
    return float(y);
}

TReverb::TReverb(double roomSize, double damping) {
    // Delay lengths in samples; the right side adds spread to each, so the two sides decorrelate.
    static const int combs[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int alls[4] = {556, 441, 341, 225};
    const int spread = 23;
    for (int i = 0; i < 8; ++i) {
        CombL[i].Buf.assign(combs[i], 0.0f);
        CombR[i].Buf.assign(combs[i] + spread, 0.0f);
    }
    for (int i = 0; i < 4; ++i) {
        AllL[i].Buf.assign(alls[i], 0.0f);
        AllR[i].Buf.assign(alls[i] + spread, 0.0f);
    }
    // Room size 0..1 maps feedback to 0.7..0.98, below 1 so the combs always decay; damping 0..1
    // maps to 0..0.4.
    Feedback = float(0.7 + 0.28 * std::clamp(roomSize, 0.0, 1.0));
    Damp = float(std::clamp(damping, 0.0, 1.0) * 0.4);
}

float TReverb::RunComb(TComb& c, float x) {
    float out = c.Buf[c.Pos];
    // Store is a one-pole low-pass inside the feedback loop, so a higher Damp removes more high
    // end on each recirculation.
    c.Store = out * (1.0f - Damp) + c.Store * Damp;
    c.Buf[c.Pos] = x + c.Store * Feedback;
    if (++c.Pos >= c.Buf.size()) c.Pos = 0;
    return out;
}

float TReverb::RunAllPass(TAllPass& a, float x) {
    float buffered = a.Buf[a.Pos];
    float out = buffered - x;
    a.Buf[a.Pos] = x + buffered * 0.5f;
    if (++a.Pos >= a.Buf.size()) a.Pos = 0;
    return out;
}

void TReverb::Process(float inL, float inR, float& outL, float& outR) {
    // Both inputs are summed to mono at a small fixed gain before entering the parallel combs,
    // whose outputs add up.
    float in = (inL + inR) * 0.015f;
    float l = 0, r = 0;
    for (int i = 0; i < 8; ++i) {
        l += RunComb(CombL[i], in);
        r += RunComb(CombR[i], in);
    }
    for (int i = 0; i < 4; ++i) {
        l = RunAllPass(AllL[i], l);
        r = RunAllPass(AllR[i], r);
    }
    outL = l;
    outR = r;
}

void ApplyReverb(TSound& s, double wet, double roomSize, double damping) {
    TReverb reverb(roomSize, damping);
    for (size_t i = 0; i < s.Length(); ++i) {
        float inL = s.L[i];
        // A mono sound feeds L to both reverb inputs and receives the average of the two outputs.
        float inR = s.Channels == 2 ? s.R[i] : inL;
        float outL, outR;
        reverb.Process(inL, inR, outL, outR);
        if (s.Channels == 2) {
            s.L[i] += float(wet * outL);
            s.R[i] += float(wet * outR);
        } else {
            s.L[i] += float(wet * 0.5 * (outL + outR));
        }
    }
}

void ApplyEcho(TSound& s, double delay, double feedback, double wet, double lowPass) {
    // At least one sample of delay, so the line is never empty.
    size_t d = std::max<size_t>(1, SecondsToSamples(delay));
    for (int ch = 0; ch < s.Channels; ++ch) {
        std::vector<float>& x = ch == 0 ? s.L : s.R;
        std::vector<float> line(d, 0.0f);
        TOnePole lp;
        lp.SetLowPass(lowPass);
        size_t pos = 0;
        for (size_t i = 0; i < x.size(); ++i) {
            float delayed = line[pos];
            // The line stores the input plus the fed-back repeat through the low-pass, so even the
            // first repeat is filtered and each later one is scaled by feedback and filtered
            // again.
            line[pos] = lp.Process(x[i] + delayed * float(feedback));
            if (++pos >= d) pos = 0;
            // Reading before writing gives exactly d samples of delay; the dry signal stays and
            // only the repeats are added.
            x[i] += float(wet) * delayed;
        }
    }
}

void ApplyFades(TSound& s, double inSeconds, double outSeconds) {
    size_t n = s.Length();
    size_t fi = std::min(n, SecondsToSamples(inSeconds));
    size_t fo = std::min(n, SecondsToSamples(outSeconds));
    for (int ch = 0; ch < s.Channels; ++ch) {
        std::vector<float>& x = ch == 0 ? s.L : s.R;
        for (size_t i = 0; i < fi; ++i) {
            // The squared sine rises from 0 at the first sample towards 1; the fade-out mirrors
            // it, so the last sample becomes exactly 0.
            double g = std::sin(0.5 * Pi * double(i) / fi);
            x[i] *= float(g * g);
        }
        for (size_t i = 0; i < fo; ++i) {
            double g = std::sin(0.5 * Pi * double(i) / fo);
            x[n - 1 - i] *= float(g * g);
        }
    }
}

void TrimTail(TSound& s, double thresholdDb, double keep) {
    // The threshold is relative to the peak, e.g. -60 dB on a peak of 0.5 gives 0.0005.
    double threshold = DbToGain(thresholdDb) * PeakOf(s);
    size_t last = 0;
    for (size_t i = 0; i < s.Length(); ++i) {
        double v = std::fabs(s.L[i]);
        if (s.Channels == 2) v = std::max(v, double(std::fabs(s.R[i])));
        if (v > threshold) last = i;
    }
    // Keeps `keep` seconds after the last sample above the threshold, never beyond the current
    // length.
    size_t end = std::min(s.Length(), last + SecondsToSamples(keep));
    s.L.resize(end);
    if (s.Channels == 2) s.R.resize(end);
}

double PeakOf(const TSound& s) {
    double peak = 0;
    for (float v : s.L) peak = std::max(peak, double(std::fabs(v)));
    if (s.Channels == 2)
        for (float v : s.R) peak = std::max(peak, double(std::fabs(v)));
    return peak;
}

double LoudestRms(const TSound& s, double window) {
    size_t w = std::max<size_t>(1, SecondsToSamples(window));
    size_t n = s.Length();
    double sum = 0, best = 0;
    for (size_t i = 0; i < n; ++i) {
        double v = s.L[i] * double(s.L[i]);
        if (s.Channels == 2) v = 0.5 * (v + s.R[i] * double(s.R[i]));
        sum += v;
        // A running sum over the last w samples: each step adds the new square and, once the
        // window is full, subtracts the one that left.
        if (i >= w) {
            double o = s.L[i - w] * double(s.L[i - w]);
            if (s.Channels == 2) o = 0.5 * (o + s.R[i - w] * double(s.R[i - w]));
            sum -= o;
        }
        // Until w samples have been seen, the mean divides by the count so far, so sounds shorter
        // than the window are still measured.
        best = std::max(best, sum / double(std::min(i + 1, w)));
    }
    // Clamping at 0 guards against a slightly negative sum left by rounding in the running
    // subtraction.
    return std::sqrt(std::max(best, 0.0));
}

void SoftLimit(TSound& s, double ceiling) {
    // Up to 60% of the ceiling samples pass unchanged; above that, tanh bends them towards the
    // ceiling without reaching it, e.g. with ceiling 1, 0.8 becomes 0.6 + 0.4 * tanh(0.5), about
    // 0.785.
    double knee = ceiling * 0.6;
    double room = ceiling - knee;
    auto limit = [&](float& v) {
        double a = std::fabs(v);
        if (a <= knee) return;
        double y = knee + room * std::tanh((a - knee) / room);
        v = float(v < 0 ? -y : y);
    };
    for (float& v : s.L) limit(v);
    if (s.Channels == 2)
        for (float& v : s.R) limit(v);
}

void Scale(TSound& s, double gain) {
    for (float& v : s.L) v = float(v * gain);
    if (s.Channels == 2)
        for (float& v : s.R) v = float(v * gain);
}

void Master(TSound& s, double loudnessDb, double ceilingDb) {
    double rms = LoudestRms(s, 0.05);
    double peak = PeakOf(s);
    // Silent sounds are left as they are, which also avoids dividing by zero.
    if (rms <= 1e-9 || peak <= 1e-9) return;
    double ceiling = DbToGain(ceilingDb);
    double gain = DbToGain(loudnessDb) / rms;
    // After scaling, the peak may reach 3 dB over the ceiling, about 1.41 times it, and SoftLimit
    // rounds the excess.
    gain = std::min(gain, ceiling * DbToGain(3.0) / peak);
    Scale(s, gain);
    SoftLimit(s, ceiling);
}
