/*
 * Renders sounds into float buffers and shapes them in place. Tone and Voice build pitch by
 * accumulating oscillator phase, and the drums layer tones, clicks or filtered noise and finish
 * them with the gain, envelope and mixing helpers. A Biquad carries its history from sample to
 * sample, so one object serves one signal, fed in order. Noise comes from the caller's Rng by
 * reference, so sounds given the same one share its state.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace contentgen::synth {

size_t Samples(float seconds) { return static_cast<size_t>(std::max(0.0f, seconds) * kSampleRate); }

Buffer Silence(float seconds) { return Buffer(Samples(seconds), 0.0f); }

float NoteHz(float midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69.0f) / 12.0f); }

float Oscillator(Wave wave, float phase) {
    // Keeps the fractional part, so a phase may grow without limit or be negative: -0.25 becomes
    // 0.75.
    const float p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(kTau * p);
        case Wave::Saw: return 2.0f * p - 1.0f;
        case Wave::Square: return p < 0.5f ? 1.0f : -1.0f;
        case Wave::Triangle: return 4.0f * std::abs(p - 0.5f) - 1.0f;
    }
    return 0.0f;
}

// Release starts from the level reached at the end of the hold, so a note let go during attack or
// decay does not jump. With attack 0.001, decay 0.05, sustain 0.8, release 0.3 and a hold of 0.05,
// the level is 0.804 at release and half that 0.15 s later. The strict comparisons skip a stage of
// zero length before its division.
float Adsr::Level(float t, float held) const {
    auto sustained = [this](float s) {
        if (s < attack) return s / attack;
        if (s < attack + decay) return 1.0f - (1.0f - sustain) * (s - attack) / decay;
        return sustain;
    };
    if (t < held) return sustained(t);
    const float r = t - held;
    return r >= release ? 0.0f : sustained(held) * (1.0f - r / release);
}

float Decay(float t, float seconds) { return std::exp(-t / seconds); }

Biquad::Biquad(Kind kind, float cutoff, float q) : kind_(kind) { Set(cutoff, q); }

// Recomputes the coefficients but leaves the sample history alone, so a sweep can retune in
// mid-signal without restarting the filter. The clamp keeps the cutoff below half the sample rate,
// at most 9922.5 Hz; q must not be zero.
void Biquad::Set(float cutoff, float q) {
    const float f = std::clamp(cutoff, 10.0f, kSampleRate * 0.45f);
    const float w = kTau * f / kSampleRate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
    const float a0 = 1 + alpha;
    switch (kind_) {
        case Kind::LowPass: b0_ = (1 - cw) / 2; b1_ = 1 - cw; b2_ = (1 - cw) / 2; break;
        case Kind::HighPass: b0_ = (1 + cw) / 2; b1_ = -(1 + cw); b2_ = (1 + cw) / 2; break;
        case Kind::BandPass: b0_ = alpha; b1_ = 0; b2_ = -alpha; break;
    }
    b0_ /= a0; b1_ /= a0; b2_ /= a0;
    a1_ = -2 * cw / a0;
    a2_ = (1 - alpha) / a0;
}

float Biquad::Process(float x) {
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // Older values move first; the other order would overwrite x1_ and y1_ before they are passed
    // on.
    x2_ = x1_; x1_ = x; y2_ = y1_; y1_ = y;
    return y;
}

// The buffer covers hold plus release, and the glide spans both. Both frequencies must be positive
// for the ratio and its power, and there must be at least one voice for the average.
Buffer Tone(const ToneShape& s) {
    Buffer out = Silence(s.held + s.envelope.release);
    const float seconds = s.held + s.envelope.release;
    std::vector<float> phases(static_cast<size_t>(s.voices), 0.0f);
    Biquad lp(Biquad::Kind::LowPass, s.cutoff > 0 ? s.cutoff : 20000, 0.8f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        // Exponential glide sounds natural for pitch drops (kicks, lasers, whistles).
        const float hz = s.startHz * std::pow(s.endHz / s.startHz, std::min(1.0f, t / seconds));
        float v = 0;
        for (int k = 0; k < s.voices; ++k) {
            // Spreads the copies evenly around the pitch: three voices with detune 0.2 sit at
            // -0.1, 0 and 0.1 semitones. A single voice skips the division by zero.
            const float spread = s.voices > 1 ? (static_cast<float>(k) / (s.voices - 1) - 0.5f) * s.detune : 0.0f;
            // Adding up small steps keeps the wave continuous while hz changes; the 0.37 offset
            // below keeps the copies from starting in step.
            phases[k] += hz * std::pow(2.0f, spread / 12.0f) / kSampleRate;
            v += Oscillator(s.wave, phases[k] + 0.37f * k);
        }
        v /= static_cast<float>(s.voices);
        if (s.cutoff > 0) v = lp.Process(v);
        out[i] = v * s.envelope.Level(t, s.held);
    }
    return out;
}

Buffer WhiteNoise(float seconds, Rng& rng) {
    Buffer out = Silence(seconds);
    for (float& v : out) v = rng.Range(-1.0f, 1.0f);
    return out;
}

void LowPassSweep(Buffer& b, float fromHz, float toHz, float q) {
    Biquad f(Biquad::Kind::LowPass, fromHz, q);
    for (size_t i = 0; i < b.size(); ++i) {
        // Retuning every 32 samples spares the trigonometry on the rest. The glide is exponential,
        // so 8000 to 500 Hz passes 2000 Hz halfway.
        if (i % 32 == 0) f.Set(fromHz * std::pow(toHz / fromHz, static_cast<float>(i) / b.size()), q);
        b[i] = f.Process(b[i]);
    }
}

void HighPass(Buffer& b, float hz) {
    Biquad f(Biquad::Kind::HighPass, hz, 0.7f);
    for (float& v : b) v = f.Process(v);
}

void BandPass(Buffer& b, float hz, float q) {
    Biquad f(Biquad::Kind::BandPass, hz, q);
    for (float& v : b) v = f.Process(v);
}

void Envelope(Buffer& b, float attack, float decaySeconds) {
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        // The lower bound on attack avoids 0 / 0 at the first sample when attack is zero.
        b[i] *= std::min(1.0f, t / std::max(attack, 1e-4f)) * Decay(t, decaySeconds);
    }
}

Buffer Kick(float punch) {
    Buffer b = Tone({Wave::Sine, 150 * punch, 45, 0.05f, {0.001f, 0.05f, 0.8f, 0.3f}});
    for (size_t i = 0; i < b.size(); ++i) b[i] *= Decay(static_cast<float>(i) / kSampleRate, 0.18f) * 1.4f;
    // A click at the front lets the kick cut through small speakers.
    for (size_t i = 0; i < std::min<size_t>(b.size(), 60); ++i) b[i] += 0.4f * (1.0f - static_cast<float>(i) / 60);
    // Comes last so that it rounds off the peaks raised by the 1.4 gain and the click.
    SoftClip(b, 1.5f);
    return b;
}

Buffer Snare(Rng& rng, float tone) {
    Buffer noise = WhiteNoise(0.25f, rng);
    BandPass(noise, 3500, 0.6f);
    Envelope(noise, 0.001f, 0.06f);
    Buffer body = Tone({Wave::Triangle, tone * 1.3f, tone, 0.02f, {0.001f, 0.03f, 0.5f, 0.1f}});
    MixInto(noise, body, 0, 0.6f);
    Gain(noise, 1.6f);
    return noise;
}

Buffer HiHat(Rng& rng, float length) {
    // Length is the decay time constant; four of them bring the level down to about 0.018, so the
    // cut at the end is hardly heard.
    Buffer b = WhiteNoise(length * 4, rng);
    HighPass(b, 7000);
    Envelope(b, 0.0005f, length);
    Gain(b, 1.5f);
    return b;
}

Buffer Voice(const VoiceShape& s, Rng& rng) {
    Buffer src = Silence(s.seconds);
    float phase = 0;
    for (size_t i = 0; i < src.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate, u = t / s.seconds;
        const float wobble = s.vibrato * std::sin(kTau * 6.0f * t) + s.vibrato * 0.5f * rng.Range(-1, 1);
        phase += s.startHz * std::pow(s.endHz / s.startHz, u) * std::pow(2.0f, wobble / 12.0f) / kSampleRate;
        // Rasp: the saw's amplitude jitters, as a strained voice does.
        src[i] = Oscillator(Wave::Saw, phase) * (1.0f - s.breath * 0.5f * rng.Uniform()) + s.breath * rng.Range(-1, 1);
    }
    Buffer out = Silence(s.seconds);
    const float gains[3] = {1.0f, 0.6f, 0.25f};
    for (int f = 0; f < 3; ++f) {
        // The formants filter in parallel, so each needs a fresh copy of the unfiltered source.
        Buffer band = src;
        BandPass(band, s.formants[f], 5.0f + f * 2.0f);
        MixInto(out, band, 0, gains[f]);
    }
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        // Ramps in over 30 ms and out over 120 ms, so the voice neither starts nor ends with a
        // click.
        out[i] *= std::min(1.0f, t / 0.03f) * std::min(1.0f, (s.seconds - t) / 0.12f);
    }
    return out;
}

void MixInto(Buffer& dst, const Buffer& src, size_t offset, float gain, bool wrap) {
    for (size_t i = 0; i < src.size(); ++i) {
        size_t j = offset + i;
        if (j >= dst.size()) {
            if (!wrap || dst.empty()) break;
            // The modulo also handles a source longer than the whole loop. With 100 samples in dst
            // and offset 90, a source of 30 puts its last 20 at 0 to 19.
            j %= dst.size();
        }
        dst[j] += src[i] * gain;
    }
}

void Gain(Buffer& b, float gain) {
    for (float& v : b) v *= gain;
}

void Normalize(Buffer& b, float peak) {
    float m = 0;
    for (float v : b) m = std::max(m, std::abs(v));
    // A silent buffer is left as it is, which avoids dividing by zero.
    if (m > 0) Gain(b, peak / m);
}

void SoftClip(Buffer& b, float drive) {
    // Dividing by tanh(drive) maps 1 to 1, yet louder input can still pass it: with drive 1.5 the
    // limit is about 1.1.
    const float norm = std::tanh(drive);
    for (float& v : b) v = std::tanh(v * drive) / norm;
}

void Echo(Buffer& b, float delaySeconds, float feedback, float wet, bool loop) {
    const size_t d = std::max<size_t>(1, Samples(delaySeconds));
    Buffer line(d, 0.0f);
    size_t pos = 0;
    const int passes = loop ? 2 : 1;  // the first pass of a loop only fills the delay line
    Buffer out = b;
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t i = 0; i < b.size(); ++i) {
            // Read before write, so the slot holds what went in d samples ago. The position
            // carries over between passes, which lets the end of the loop echo into its start.
            const float delayed = line[pos];
            line[pos] = b[i] + delayed * feedback;
            pos = (pos + 1) % d;
            if (pass == passes - 1) out[i] = b[i] + delayed * wet;
        }
    }
    b = std::move(out);
}

void FadeOut(Buffer& b, float seconds) {
    const size_t n = std::min(b.size(), Samples(seconds));
    // Counts back from the end: with n = 4 the last four gains are 0.75, 0.5, 0.25 and 0.
    for (size_t i = 0; i < n; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / n;
}

}  // namespace contentgen::synth
