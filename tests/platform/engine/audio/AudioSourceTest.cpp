// Sound sources keep their playback state on game time, with the null output and headless alike.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioSource.h"
#include "support/EngineFixture.h"

namespace {

using sf::AudioClip;
using sf::AudioDevice;
using sf::AudioSource;

// A mono clip of `seconds` length at 1 kHz, named after the last part of `path`.
std::shared_ptr<AudioClip> MakeClip(const std::string& path, float seconds) {
    const int rate = 1000;
    // The cast drops a part sample: 0.1 s gives 100 samples. With one channel, samples and frames
    // are the same count.
    auto clip = std::make_shared<AudioClip>(rate, 1, std::vector<std::int16_t>(static_cast<size_t>(seconds * rate), 900));
    clip->SetIdentity(path);
    return clip;
}

// Each case runs twice: headless (no output at all) and on OpenAL's null output.
class AudioSourceTest : public sftest::EngineTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // The final 0 keeps a driver already chosen in the environment. This and the headless
        // switch come before the engine's set-up, so that they hold when it runs.
        setenv("ALSOFT_DRIVERS", "null", 0);
        AudioDevice::SetHeadless(GetParam());
        EngineTest::SetUp();
        auto* listenerObject = sf::CreateObject("Camera");
        listenerObject->AddComponent<sf::AudioListener>();
        source = sf::CreateObject("Speaker")->AddComponent<AudioSource>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The switch is static and outlives the test, so it is put back, after the engine is down,
        // for whatever runs next in this process.
        AudioDevice::SetHeadless(false);
    }
    AudioDevice& device() { return engine().GetSystem<AudioDevice>(); }

    // Set anew by SetUp for each run; the tests use it without freeing it.
    AudioSource* source = nullptr;
};

TEST_P(AudioSourceTest, OneShotEndsAfterItsLengthInGameTime) {
    source->PlayOneShot(MakeClip("Music/Sound_Shot", 0.1f));
    Frames(4);  // 0.08 s
    EXPECT_TRUE(source->isPlaying());

    sf::Time::SetTimeScale(0.0f);  // a paused game holds the sound's clock
    Frames(20);
    EXPECT_TRUE(source->isPlaying());

    sf::Time::SetTimeScale(1.0f);
    // The clock resumes from 0.08 s, and two frames of 0.02 s take it to 0.12 s, past the 0.1 s
    // length. Had the pause counted, the sound would have ended during those 20 frames.
    Frames(2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->OneShots().empty());
}

TEST_P(AudioSourceTest, OverlappingOneShotsEachRunTheirOwnLength) {
    source->PlayOneShot(MakeClip("Music/Short", 0.05f));
    source->PlayOneShot(MakeClip("Music/Long", 0.2f));
    // At 0.1 s the 0.05 s shot is gone and the 0.2 s one is still running. Six more frames reach
    // 0.22 s and end that too, while the record goes on counting both.
    Frames(5);
    EXPECT_EQ(source->OneShots().size(), 1u);
    EXPECT_TRUE(source->isPlaying());
    Frames(6);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->Record().oneShotCount, 2);
}

TEST_P(AudioSourceTest, LoopKeepsPlayingAndWrapsItsTime) {
    source->clip = MakeClip("Music/Loop", 0.1f);
    source->loop = true;
    source->Play();
    Frames(23);  // 0.46 s: four and a half rounds
    EXPECT_TRUE(source->isPlaying());
    // Four whole rounds of 0.1 s are taken off 0.46 s, leaving 0.06 s. Wrapping is not a new
    // start, so the play count stays at 1.
    EXPECT_NEAR(source->time(), 0.06f, 1e-3f);
    EXPECT_EQ(source->Record().playCount, 1);

    source->loop = false;  // the current round is the last one
    // From 0.06 s, three frames reach 0.12 s, past the end of the round.
    Frames(3);
    EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSourceTest, PauseHoldsTimeAndDisablingStops) {
    source->clip = MakeClip("Music/Theme", 1.0f);
    source->Play();
    Frames(10);
    source->Pause();
    // The first ten frames bring the time to 0.2 s and these ten must add nothing. The five after
    // UnPause add 0.1 s, giving 0.3 s.
    Frames(10);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 1e-3f);
    source->UnPause();
    Frames(5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.3f, 1e-3f);

    // No frame is stepped before the checks, so deactivating the object has to stop the sound and
    // give up its voices at once.
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(device().VoiceCount(), 0u);
}

TEST_P(AudioSourceTest, RecordsClipAndEffectiveVolume) {
    struct Case {
        float volume;
        bool mute;
        float scale;
        float expected;
    };
    // The expected value is volume times scale, as in 0.8 * 0.5 = 0.4, and zero when muted
    // whatever the other two are.
    const Case cases[] = {{0.8f, false, 1.0f, 0.8f}, {0.8f, false, 0.5f, 0.4f}, {1.0f, true, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        source->volume = c.volume;
        source->mute = c.mute;
        source->PlayOneShot(MakeClip("Music/Sound_Button", 0.05f), c.scale);
        EXPECT_EQ(source->Record().lastClipName, "Sound_Button");
        EXPECT_FLOAT_EQ(source->Record().lastVolume, c.expected);
    }
    // Muting silences without stopping: game logic still sees the sound run its length.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->Record().oneShotCount, 3);
}

TEST_P(AudioSourceTest, PlayOnAwakeStartsWhenEnabled) {
    auto* object = sf::CreateObject("Ambience");
    // Adding the source to an inactive object leaves room to set its clip first; activating the
    // object is then what starts it, with no call to Play.
    object->SetActive(false);
    auto* ambience = object->AddComponent<AudioSource>();
    ambience->clip = MakeClip("Music/Wind", 1.0f);
    EXPECT_FALSE(ambience->isPlaying());
    object->SetActive(true);
    EXPECT_TRUE(ambience->isPlaying());
    EXPECT_EQ(ambience->Record().playCount, 1);
}

TEST_P(AudioSourceTest, OutputVoicesFollowTheSources) {
    // Headless must report no output. In the other run a machine that cannot open the null output
    // skips the test, since the voice counts below would mean nothing there.
    if (GetParam()) {
        EXPECT_FALSE(device().HasOutput());
    } else if (!device().HasOutput()) {
        GTEST_SKIP() << "OpenAL's null output is not available here";
    }
    source->spatialBlend = 1.0f;
    source->gameObject()->transform().SetPosition({3, 0, 4});
    source->clip = MakeClip("Music/Engine", 1.0f);
    source->Play();
    source->PlayOneShot(MakeClip("Music/Sound_HeadShoot", 0.1f));
    Frames(1);
    // The looping-capable clip and the one-shot take a voice each. Headless, the same sounds play
    // on game time without voices.
    EXPECT_EQ(device().VoiceCount(), GetParam() ? 0u : 2u);
    Frames(5);  // the one-shot is over
    EXPECT_EQ(device().VoiceCount(), GetParam() ? 0u : 1u);
    source->Stop();
    // Voices are counted after a frame has passed since Stop, which gives the device a step to
    // follow the source.
    Frames(1);
    EXPECT_EQ(device().VoiceCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Outputs, AudioSourceTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Headless" : "NullOutput"; });

}  // namespace
