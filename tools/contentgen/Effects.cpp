// Sound effects: weapons, impacts, enemy voices, interface and level stings. Each clip is built
// from noise bursts, pitched tones and formant voices with its own fixed seed.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "Generators.h"
#include "Synth.h"

namespace contentgen {
namespace {

using namespace synth;

// One gunshot: a bright crack, a low body that darkens as it fades, a thump and a room tail.
struct Shot {
    // The fields are filled by position in the weapon table and in Minigun and Launcher, so their
    // order is part of the contract.
    float crack = 0.02f;       // seconds of the initial crack
    float body = 0.12f;        // decay of the body noise
    float brightFrom = 8000, brightTo = 600;
    // Gunshot gives the thump tone 2.5 times this pitch as well as the pitch itself, 175 and 70 Hz
    // by default.
    float thumpHz = 70, thumpGain = 0.6f;
    float tail = 0.3f;         // decay of the room tail
    float length = 0.5f;
};

// Mixes four layers that all start at time zero. The raw sum can exceed full scale, with the body
// alone at gain 1.4, so clipping comes first, then normalising to the final peak, then the fade.
Buffer Gunshot(const Shot& s, Rng& rng) {
    Buffer out = Silence(s.length);
    // The noise lasts four times the decay setting to leave the crack room to die away: 0.02 gives
    // 0.08 seconds.
    Buffer crack = WhiteNoise(s.crack * 4, rng);
    HighPass(crack, 2000);
    Envelope(crack, 0.0005f, s.crack);
    MixInto(out, crack, 0, 0.9f);
    Buffer body = WhiteNoise(s.length, rng);
    LowPassSweep(body, s.brightFrom, s.brightTo, 0.9f);
    Envelope(body, 0.001f, s.body);
    MixInto(out, body, 0, 1.4f);
    Buffer thump = Tone({Wave::Sine, s.thumpHz * 2.5f, s.thumpHz, 0.02f, {0.001f, 0.05f, 0.6f, s.body * 1.5f}});
    MixInto(out, thump, 0, s.thumpGain);
    Buffer tail = WhiteNoise(s.length, rng);
    LowPassSweep(tail, 1800, 300, 0.7f);
    Envelope(tail, 0.02f, s.tail);
    MixInto(out, tail, 0, 0.12f);
    SoftClip(out, 2.0f);
    Normalize(out, 0.95f);
    FadeOut(out, 0.05f);
    return out;
}

// A short metallic tick: several inharmonic partials with fast decays.
Buffer Clank(float baseHz, float seconds, float brightness, Rng& rng) {
    Buffer out = Silence(seconds);
    const float ratios[] = {1.0f, 2.76f, 5.4f, 8.93f};
    for (float r : ratios) {
        // Detunes each partial by up to 2% so that repeated clanks differ. A base of 900 Hz gives
        // about 900, 2484, 4860 and 8037 Hz.
        const float hz = baseHz * r * rng.Range(0.98f, 1.02f);
        Buffer p = Tone({Wave::Sine, hz, hz, 0.001f, {0.0005f, 0.01f, 1.0f, seconds}});
        // Higher partials die sooner: the first gets the full time, the one at 5.4 gets it divided
        // by 3.64.
        Envelope(p, 0.0005f, seconds / (r * 0.6f + 0.4f));
        MixInto(out, p, 0, brightness / r + 0.1f);
    }
    Buffer click = WhiteNoise(0.01f, rng);
    HighPass(click, 3000);
    Envelope(click, 0.0002f, 0.003f);
    MixInto(out, click, 0, 0.5f);
    return out;
}

// Start times are in seconds and every part goes in at gain 1. Only the relative levels of the
// parts matter, because the result is normalised to the requested peak.
Buffer Place(std::initializer_list<std::pair<float, Buffer>> parts, float seconds, float peak) {
    Buffer out = Silence(seconds);
    for (const auto& [at, part] : parts) MixInto(out, part, Samples(at), 1.0f);
    Normalize(out, peak);
    return out;
}

Buffer Minigun(Rng& rng) {
    Buffer out = Silence(1.2f);
    // Spinning barrels: a buzzing saw under the shots.
    Buffer motor = Tone({Wave::Saw, 90, 140, 1.0f, {0.1f, 0.1f, 1.0f, 0.2f}, 2, 0.3f, 900});
    MixInto(out, motor, 0, 0.15f);
    // Shots start every 0.065 seconds, about 15 per second. Each lasts 0.15 seconds and overlaps
    // the next ones; the last starts at 0.895 and so ends within the 1.2 second clip.
    for (int i = 0; i < 14; ++i) {
        const Buffer shot = Gunshot({0.008f, 0.035f, 7000, 900, 90, 0.5f, 0.08f, 0.15f}, rng);
        MixInto(out, shot, Samples(0.05f + i * 0.065f), 0.6f);
    }
    Normalize(out, 0.95f);
    FadeOut(out, 0.15f);
    return out;
}

Buffer Launcher(Rng& rng) {
    Buffer pop = Gunshot({0.01f, 0.08f, 3000, 300, 55, 1.0f, 0.2f, 0.4f}, rng);
    Buffer whoosh = WhiteNoise(1.0f, rng);
    BandPass(whoosh, 900, 1.2f);
    for (size_t i = 0; i < whoosh.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        // Ramps up over the first 0.15 seconds while the decay already pulls down, giving a swell
        // instead of a sharp start.
        whoosh[i] *= std::min(1.0f, t / 0.15f) * Decay(t, 0.35f);
    }
    LowPassSweep(whoosh, 4000, 800, 0.8f);
    return Place({{0.0f, pop}, {0.02f, whoosh}}, 1.1f, 0.95f);
}

Buffer Explosion(Rng& rng) {
    Buffer out = Silence(2.2f);
    Buffer blast = WhiteNoise(2.2f, rng);
    LowPassSweep(blast, 3000, 120, 0.8f);
    Envelope(blast, 0.003f, 0.45f);
    MixInto(out, blast, 0, 2.0f);
    Buffer boom = Tone({Wave::Sine, 90, 30, 0.1f, {0.002f, 0.2f, 0.7f, 1.2f}});
    MixInto(out, boom, 0, 1.0f);
    // Debris: scattered small crackles after the blast.
    for (int i = 0; i < 30; ++i) {
        Buffer bit = WhiteNoise(0.03f, rng);
        BandPass(bit, rng.Range(1500, 5000), 2);
        Envelope(bit, 0.0005f, 0.008f);
        // The latest crackle starts at 1.4 seconds, well before the closing 0.3 second fade.
        MixInto(out, bit, Samples(rng.Range(0.1f, 1.4f)), rng.Range(0.1f, 0.35f));
    }
    SoftClip(out, 2.5f);
    Normalize(out, 0.97f);
    FadeOut(out, 0.3f);
    return out;
}

Buffer Reload(Rng& rng) {
    // Magazine out, magazine in, then the bolt racked back and forward.
    Buffer slideBack = WhiteNoise(0.08f, rng);
    BandPass(slideBack, 2500, 1.5f);
    Envelope(slideBack, 0.01f, 0.03f);
    // Braced lists are evaluated left to right, so the clanks draw from rng in the order written;
    // reordering them changes their noise.
    return Place({{0.0f, Clank(900, 0.12f, 0.6f, rng)},
                  {0.45f, Clank(700, 0.15f, 0.9f, rng)},
                  {0.5f, Clank(1300, 0.08f, 0.4f, rng)},
                  {0.95f, slideBack},
                  {1.02f, Clank(1100, 0.1f, 0.8f, rng)},
                  {1.18f, Clank(1600, 0.12f, 1.0f, rng)}},
                 1.45f, 0.8f);
}

Buffer Knife(Rng& rng) {
    Buffer swish = WhiteNoise(0.35f, rng);
    Biquad bp(Biquad::Kind::BandPass, 1000, 2.0f);
    for (size_t i = 0; i < swish.size(); ++i) {
        const float u = static_cast<float>(i) / swish.size();
        // Sweeps the centre from 800 Hz up to 4000 Hz at the midpoint and back, since 4 * u * (1 -
        // u) peaks at 1. The filter is retuned every 32 samples, starting with the first.
        if (i % 32 == 0) bp.Set(800 + 4000 * u * (1 - u) * 4 * 0.8f, 2.0f);
        // The squared half sine starts and ends at zero and peaks in the middle, so the swish has
        // no click at either end.
        swish[i] = bp.Process(swish[i]) * std::sin(kTau * 0.5f * u) * std::sin(kTau * 0.5f * u);
    }
    // The blade's ring enters at 0.18 seconds, just after the swish peaks at 0.175.
    return Place({{0.0f, swish}, {0.18f, Clank(2400, 0.2f, 0.3f, rng)}}, 0.45f, 0.8f);
}

Buffer ShellDrop(Rng& rng) {
    // A brass case bouncing: each bounce quieter and sooner than the last.
    Buffer out = Silence(0.6f);
    float at = 0.0f, gap = 0.12f, gain = 1.0f;
    for (int i = 0; i < 5; ++i) {
        // The bounces land at 0, 0.12, 0.198, 0.249 and 0.282 seconds, with gains of 1, 0.55,
        // 0.30, 0.17 and 0.09. Each uses a slightly different pitch.
        MixInto(out, Clank(3200 * rng.Range(0.95f, 1.05f), 0.12f, 0.8f, rng), Samples(at), gain);
        at += gap;
        gap *= 0.65f;
        gain *= 0.55f;
    }
    Normalize(out, 0.6f);
    return out;
}

Buffer HitBody(Rng& rng) {
    Buffer thud = Tone({Wave::Sine, 160, 60, 0.02f, {0.001f, 0.04f, 0.5f, 0.1f}});
    Buffer squish = WhiteNoise(0.2f, rng);
    LowPassSweep(squish, 2000, 300, 1.5f);
    Envelope(squish, 0.002f, 0.05f);
    return Place({{0.0f, thud}, {0.0f, squish}}, 0.25f, 0.85f);
}

Buffer HitGround(Rng& rng) {
    Buffer crack = WhiteNoise(0.05f, rng);
    HighPass(crack, 1500);
    Envelope(crack, 0.0005f, 0.012f);
    Buffer debris = WhiteNoise(0.35f, rng);
    LowPassSweep(debris, 5000, 800, 0.8f);
    Envelope(debris, 0.005f, 0.08f);
    return Place({{0.0f, crack}, {0.005f, debris}, {0.0f, Tone({Wave::Sine, 220, 90, 0.01f, {0.001f, 0.03f, 0.4f, 0.05f}})}},
                 0.4f, 0.8f);
}

Buffer Footstep(Rng& rng) {
    Buffer heel = Tone({Wave::Sine, 110, 60, 0.01f, {0.001f, 0.03f, 0.3f, 0.06f}});
    Buffer crunch = WhiteNoise(0.15f, rng);
    BandPass(crunch, 1800, 0.8f);
    Envelope(crunch, 0.004f, 0.03f);
    // The crunch follows the heel by 10 milliseconds, so the low knock is heard first.
    return Place({{0.0f, heel}, {0.01f, crunch}}, 0.2f, 0.5f);
}

Buffer Empty(Rng& rng) { return Place({{0.0f, Clank(1800, 0.06f, 0.6f, rng)}}, 0.12f, 0.6f); }

// The tail argument is the length of the whole clip in seconds, so it must cover the last note and
// its echo. Notes that share a start time sound as a chord.
Buffer Jingle(std::initializer_list<std::pair<float, float>> notes, float noteLength, Wave wave, float tail) {
    // Notes are (start beat in seconds, MIDI note); each gets a fifth below for body.
    Buffer out = Silence(tail);
    for (const auto& [at, note] : notes) {
        MixInto(out, Tone({wave, NoteHz(note), NoteHz(note), noteLength, {0.005f, 0.1f, 0.6f, 0.25f}, 2, 0.1f, 3500}), Samples(at), 0.4f);
        // This second voice is 12 MIDI notes lower, which is one octave: 67 is doubled by 55.
        MixInto(out, Tone({Wave::Triangle, NoteHz(note - 12), NoteHz(note - 12), noteLength, {0.01f, 0.1f, 0.6f, 0.3f}}), Samples(at), 0.25f);
    }
    // Echo precedes normalising so that the repeats count towards the peak.
    Echo(out, 0.18f, 0.3f, 0.3f, false);
    Normalize(out, 0.85f);
    FadeOut(out, 0.1f);
    return out;
}

Buffer ButtonClick(Rng& rng) {
    Buffer pop = Tone({Wave::Sine, 1400, 700, 0.01f, {0.001f, 0.02f, 0.3f, 0.04f}});
    Buffer tick = WhiteNoise(0.01f, rng);
    HighPass(tick, 4000);
    Envelope(tick, 0.0002f, 0.002f);
    return Place({{0.0f, pop}, {0.0f, tick}}, 0.08f, 0.7f);
}

Buffer HeadshotSting(Rng& rng) {
    Buffer ping = Clank(1800, 0.6f, 1.2f, rng);
    Buffer thump = Tone({Wave::Sine, 120, 45, 0.05f, {0.001f, 0.08f, 0.6f, 0.25f}});
    Buffer out = Place({{0.0f, thump}, {0.01f, ping}}, 0.7f, 0.9f);
    Echo(out, 0.09f, 0.25f, 0.25f, false);
    return out;
}

struct VoiceClip {
    const char* name;
    VoiceShape shape;
    // Each voice has its own generator, so changes to other effects leave the voices unaltered.
    uint64_t seed;
};

const VoiceClip kVoices[] = {
    // Short grunt when pinned down by fire: a clipped "uh".
    {"EnemyVoiceSuppressed", {150, 120, 0.28f, {600, 1000, 2400}, 0.35f, 0.3f}, 41},
    // A pained shout, rising then breaking: "agh".
    {"EnemyVoiceDamaged", {170, 210, 0.42f, {750, 1250, 2600}, 0.45f, 0.8f}, 42},
    // The death cry falls away: a long "aah" sinking in pitch.
    {"EnemyVoiceDeath", {200, 80, 1.0f, {700, 1150, 2500}, 0.4f, 0.6f}, 43},
};

}  // namespace

void GenerateEffects(ContentWriter& out) {
    // One generator feeds all the clips that use noise, apart from the voices. Adding, removing or
    // moving a call changes the random values every later clip receives.
    Rng rng(7);
    auto save = [&](const std::string& path, const Buffer& b) { out.Sound(path, b, kSampleRate); };
    save("Music/Sound_Button", ButtonClick(rng));
    save("Music/Sound_HeadShoot", HeadshotSting(rng));

    // Read by position: the rifle has a 0.02 crack, a 0.1 body decay, a sweep from 9000 to 600 Hz,
    // an 80 Hz thump at gain 0.7, a 0.3 tail and a length of 0.6 seconds.
    const std::pair<const char*, Shot> shots[] = {
        {"Shot_Pistol", {0.015f, 0.07f, 7000, 700, 110, 0.5f, 0.18f, 0.45f}},
        {"Shot_Rifle", {0.02f, 0.1f, 9000, 600, 80, 0.7f, 0.3f, 0.6f}},
        {"Shot_SMG", {0.01f, 0.05f, 8000, 900, 120, 0.4f, 0.12f, 0.3f}},
        {"Shot_Shotgun", {0.03f, 0.2f, 5000, 250, 55, 1.0f, 0.45f, 0.9f}},
        {"Shot_Sniper", {0.025f, 0.15f, 11000, 400, 60, 0.9f, 0.8f, 1.6f}},
    };
    for (const auto& [name, shot] : shots) save(std::string("Sounds/") + name, Gunshot(shot, rng));
    save("Sounds/Shot_Minigun", Minigun(rng));
    save("Sounds/Launcher", Launcher(rng));
    save("Sounds/Explosion", Explosion(rng));
    save("Sounds/Reload", Reload(rng));
    save("Sounds/Knife", Knife(rng));
    save("Sounds/Empty", Empty(rng));
    save("Sounds/ShellDrop", ShellDrop(rng));
    save("Sounds/BulletHitBody", HitBody(rng));
    save("Sounds/BulletHitGround", HitGround(rng));
    save("Sounds/Footstep", Footstep(rng));
    for (const VoiceClip& v : kVoices) {
        Rng voiceRng(v.seed);
        Buffer b = Voice(v.shape, voiceRng);
        Normalize(b, 0.8f);
        save(std::string("Sounds/") + v.name, b);
    }
    // A rising C major arpeggio, G C E G.
    save("Sounds/LevelStart", Jingle({{0.0f, 67}, {0.12f, 72}, {0.24f, 76}, {0.36f, 79}}, 0.1f, Wave::Square, 1.0f));
    // The last three notes share the 0.6 second start and form a closing C major chord.
    save("Sounds/LevelSuccess", Jingle({{0.0f, 72}, {0.15f, 76}, {0.3f, 79}, {0.45f, 84}, {0.6f, 84}, {0.6f, 88}, {0.6f, 91}}, 0.35f, Wave::Saw, 1.8f));
    // Falls through the notes of C minor, slower than the other two jingles.
    save("Sounds/LevelFailed", Jingle({{0.0f, 67}, {0.3f, 63}, {0.6f, 60}, {0.9f, 55}}, 0.3f, Wave::Saw, 1.9f));
}

}  // namespace contentgen
