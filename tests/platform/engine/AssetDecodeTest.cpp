// Sound clips from WAV bytes as a file or a download may hold them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"

namespace {

void Put16(std::vector<std::uint8_t>& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) { Put16(b, v & 0xffff); Put16(b, v >> 16); }
void Tag(std::vector<std::uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// A 16-bit PCM file of `samples` zero samples.
std::vector<std::uint8_t> Wav(std::uint32_t rate, unsigned channels, std::uint32_t samples) {
    std::vector<std::uint8_t> b;
    Tag(b, "RIFF");
    Put32(b, 36 + samples * 2);
    Tag(b, "WAVE");
    Tag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, channels);
    Put32(b, rate);
    Put32(b, rate * channels * 2);
    Put16(b, channels * 2);
    Put16(b, 16);
    Tag(b, "data");
    Put32(b, samples * 2);
    b.resize(b.size() + samples * 2);
    return b;
}

TEST(AudioClipDecode, LengthIsSamplesOverRateTimesChannelsEvenWhenTheirProductPassesAnInt) {
    const struct { std::uint32_t rate; unsigned channels; std::uint32_t samples; double seconds; } cases[] = {
        {44100, 1, 44100, 1.0}, {22050, 2, 22050, 0.5}, {62477, 65528, 1000, 1000.0 / (62477.0 * 65528.0)}};
    for (const auto& c : cases) {
        const auto clip = sf::AudioClip::DecodeWav(Wav(c.rate, c.channels, c.samples));
        ASSERT_TRUE(clip) << c.rate << " Hz, " << c.channels << " channels";
        EXPECT_NEAR(clip->Length(), c.seconds, c.seconds * 1e-5) << c.rate << " Hz, " << c.channels << " channels";
    }
}

}  // namespace
