// A small synthesizer for the game's music and effects: oscillators, envelopes, filters, noise
// drums and a few mixing helpers. Everything is mono float at kSampleRate.
#pragma once

#include <cstddef>
#include <vector>

#include "Noise.h"

namespace contentgen::synth {

inline constexpr int kSampleRate = 22050;
inline constexpr float kTau = 6.28318530718f;

using Buffer = std::vector<float>;

enum class Wave { Sine, Saw, Square, Triangle };

Buffer Silence(float seconds);
size_t Samples(float seconds);
float NoteHz(float midiNote);
float Oscillator(Wave wave, float phase);  // phase in cycles

struct Adsr {
    float attack = 0.005f, decay = 0.1f, sustain = 0.7f, release = 0.2f;
    // Level at time t for a note held `held` seconds (release follows the hold).
    float Level(float t, float held) const;
};

// Exponential decay from 1 with the given time constant.
float Decay(float t, float seconds);

// RBJ biquad filter; the cutoff may change per sample for sweeps.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };
    Biquad(Kind kind, float cutoff, float q);
    void Set(float cutoff, float q);
    float Process(float x);

private:
    Kind kind_;
    float b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A note of one oscillator (or several detuned copies) with a pitch glide and an envelope.
struct ToneShape {
    Wave wave = Wave::Sine;
    float startHz = 440, endHz = 440;
    float held = 0.2f;  // seconds before release
    Adsr envelope;
    int voices = 1;        // detuned copies for width
    float detune = 0.0f;   // semitone spread between copies
    float cutoff = 0.0f;   // low-pass cutoff in Hz, 0 for none
};
Buffer Tone(const ToneShape& tone);

Buffer WhiteNoise(float seconds, Rng& rng);
void LowPassSweep(Buffer& b, float fromHz, float toHz, float q);
void HighPass(Buffer& b, float hz);
void BandPass(Buffer& b, float hz, float q);
void Envelope(Buffer& b, float attack, float decaySeconds);

// Drums.
Buffer Kick(float punch = 1.0f);
Buffer Snare(Rng& rng, float tone = 190);
Buffer HiHat(Rng& rng, float length);

// Voiced sound through three vowel formants: a saw at a gliding pitch plus breath noise.
struct VoiceShape {
    float startHz = 140, endHz = 110, seconds = 0.4f;
    float formants[3] = {700, 1220, 2600};
    float breath = 0.3f;
    float vibrato = 0.0f;  // semitones of wobble
};
Buffer Voice(const VoiceShape& voice, Rng& rng);

// Adds src into dst at offset; with `wrap`, what runs past the end continues at the start
// (loops stay seamless).
void MixInto(Buffer& dst, const Buffer& src, size_t offset, float gain, bool wrap = false);
void Gain(Buffer& b, float gain);
void Normalize(Buffer& b, float peak);
void SoftClip(Buffer& b, float drive);
// Feedback echo; `loop` processes the buffer as a cycle so the echo tail wraps into the start.
void Echo(Buffer& b, float delaySeconds, float feedback, float wet, bool loop);
void FadeOut(Buffer& b, float seconds);

}  // namespace contentgen::synth
