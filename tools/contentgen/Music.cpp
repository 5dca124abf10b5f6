// The two looping music tracks. Both are built on a bar grid and every note is mixed with
// wrap-around, so release tails and echoes flow from the last bar into the first and the loop
// has no seam.
#include <array>
#include <utility>
#include <vector>

#include "Generators.h"
#include "Synth.h"

namespace contentgen {
namespace {

using namespace synth;

using Chord = std::array<int, 3>;  // MIDI notes, root first

struct Grid {
    float beat;  // seconds per beat
    int bars;
    float Bar() const { return beat * 4; }
    size_t At(int bar, float beatInBar) const { return Samples((bar * 4 + beatInBar) * beat); }
    float Length() const { return Bar() * bars; }
};

void Pad(Buffer& mix, const Grid& g, const std::vector<Chord>& chords, float gain) {
    for (int bar = 0; bar < g.bars; ++bar) {
        for (int note : chords[static_cast<size_t>(bar)]) {
            const Buffer tone = Tone({Wave::Saw, NoteHz(static_cast<float>(note)), NoteHz(static_cast<float>(note)), g.Bar(),
                                      {0.35f, 0.4f, 0.75f, 0.6f}, 3, 0.18f, 1500});
            MixInto(mix, tone, g.At(bar, 0), gain, true);
        }
    }
}

void Drum(Buffer& mix, const Grid& g, const Buffer& hit, int bar, float beatInBar, float gain) {
    MixInto(mix, hit, g.At(bar, beatInBar), gain, true);
}

Buffer MainInterface() {
    // A bright, easy loop in A minor: pad chords, a plucked arpeggio with echo, bass and light drums.
    const Grid g{0.6f, 8};
    const std::vector<Chord> chords = {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62},
                                       {57, 60, 64}, {53, 57, 60}, {50, 53, 57}, {52, 56, 59}};
    Buffer mix = Silence(g.Length());
    Pad(mix, g, chords, 0.10f);

    Buffer arp = Silence(g.Length());
    const int pattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
    for (int bar = 0; bar < g.bars; ++bar) {
        for (int step = 0; step < 8; ++step) {
            const float note = static_cast<float>(chords[static_cast<size_t>(bar)][static_cast<size_t>(pattern[step])] + 12 + (step == 4 ? 12 : 0));
            const Buffer pluck = Tone({Wave::Triangle, NoteHz(note), NoteHz(note), 0.05f, {0.002f, 0.15f, 0.2f, 0.25f}, 2, 0.08f, 3200});
            MixInto(arp, pluck, g.At(bar, step * 0.5f), 0.22f, true);
        }
    }
    Echo(arp, g.beat * 0.75f, 0.35f, 0.45f, true);
    MixInto(mix, arp, 0, 1.0f);

    for (int bar = 0; bar < g.bars; ++bar) {
        const float root = static_cast<float>(chords[static_cast<size_t>(bar)][0] - 24);
        for (const auto& [beat, len] : {std::pair{0.0f, 0.9f}, std::pair{1.5f, 0.4f}, std::pair{2.0f, 0.9f}, std::pair{3.5f, 0.4f}}) {
            const Buffer bass = Tone({Wave::Saw, NoteHz(root), NoteHz(root), len * g.beat, {0.005f, 0.2f, 0.6f, 0.1f}, 1, 0, 500});
            MixInto(mix, bass, g.At(bar, beat), 0.35f, true);
        }
    }

    Rng rng(2024);
    const Buffer kick = Kick(0.9f), snare = Snare(rng, 220), hat = HiHat(rng, 0.03f);
    for (int bar = 0; bar < g.bars; ++bar) {
        Drum(mix, g, kick, bar, 0, 0.45f);
        Drum(mix, g, kick, bar, 2.5f, 0.3f);
        Drum(mix, g, snare, bar, 1, 0.18f);
        Drum(mix, g, snare, bar, 3, 0.18f);
        for (int e = 0; e < 8; ++e) Drum(mix, g, hat, bar, e * 0.5f, e % 2 ? 0.06f : 0.1f);
    }
    Normalize(mix, 0.9f);
    SoftClip(mix, 1.2f);
    return mix;
}

Buffer InGame() {
    // Tense and driving in D minor: four-on-the-floor kick, pulsing bass, staccato ostinato.
    const Grid g{0.5f, 10};
    const std::vector<Chord> chords = {{50, 53, 57}, {50, 53, 57}, {46, 50, 53}, {46, 50, 53}, {43, 46, 50},
                                       {43, 46, 50}, {48, 52, 55}, {45, 49, 52}, {50, 53, 57}, {45, 49, 52}};
    Buffer mix = Silence(g.Length());
    Pad(mix, g, chords, 0.06f);

    for (int bar = 0; bar < g.bars; ++bar) {
        const Chord& c = chords[static_cast<size_t>(bar)];
        const float root = static_cast<float>(c[0] - 24);
        for (int s = 0; s < 16; ++s) {
            if (s % 4 == 0) continue;  // the bass ducks out of the kick's way
            const Buffer bass = Tone({Wave::Saw, NoteHz(root), NoteHz(root), 0.08f, {0.002f, 0.06f, 0.4f, 0.05f}, 2, 0.1f, 700});
            MixInto(mix, bass, g.At(bar, s * 0.25f), 0.32f, true);
        }
        const int ostinato[8] = {0, 12, 7, 12, 0, 12, 7, 15};
        for (int e = 0; e < 8; ++e) {
            const float note = static_cast<float>(c[0] + ostinato[e]);
            const Buffer stab = Tone({Wave::Saw, NoteHz(note), NoteHz(note), 0.06f, {0.003f, 0.08f, 0.3f, 0.08f}, 3, 0.2f, 2200});
            MixInto(mix, stab, g.At(bar, e * 0.5f), 0.14f, true);
        }
    }

    Rng rng(1337);
    const Buffer kick = Kick(1.1f), snare = Snare(rng, 180), hat = HiHat(rng, 0.025f), openHat = HiHat(rng, 0.12f);
    const Buffer tom = Tone({Wave::Sine, 180, 90, 0.05f, {0.001f, 0.1f, 0.5f, 0.2f}});
    for (int bar = 0; bar < g.bars; ++bar) {
        for (int b = 0; b < 4; ++b) Drum(mix, g, kick, bar, static_cast<float>(b), 0.55f);
        Drum(mix, g, snare, bar, 1, 0.3f);
        Drum(mix, g, snare, bar, 3, 0.3f);
        Drum(mix, g, snare, bar, 3.75f, 0.08f);
        for (int s = 0; s < 16; ++s) Drum(mix, g, s % 4 == 2 ? openHat : hat, bar, s * 0.25f, s % 2 ? 0.05f : 0.09f);
    }
    // A tom fill in the last bar leads back into the top of the loop.
    for (int s = 0; s < 4; ++s) Drum(mix, g, tom, g.bars - 1, 3.0f + s * 0.25f, 0.3f + 0.05f * s);
    Normalize(mix, 0.9f);
    SoftClip(mix, 1.4f);
    return mix;
}

}  // namespace

void GenerateMusic(ContentWriter& out) {
    out.Sound("Music/Music_MainInterface", MainInterface(), kSampleRate);
    out.Sound("Music/Music_InGame", InGame(), kSampleRate);
}

}  // namespace contentgen
