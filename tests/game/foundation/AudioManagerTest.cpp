// The game's music and effect channels: the archive's switches, background music, and the
// half-second repeat guard on effects.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "game/foundation/ArchiveData.h"
#include "game/foundation/AudioManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/store/Prefs.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using sf::Resources;

// A mono 16-bit WAV of `seconds` at 8 kHz.
void WriteWav(const fs::path& file, float seconds) {
    // At this rate 0.3 s becomes 2400 samples, which is 4800 bytes of sound data.
    const std::uint32_t rate = 8000;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    // The values go out in the host's byte order, which matches the little-endian fields of a WAV
    // file on a little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus the data,
    // so 4836 for a 0.3 s clip.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    // Bytes per second, then bytes per sample frame, then bits per sample. All three follow from
    // mono 16-bit sound and have to change together with it.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    // A sawtooth that climbs from 0 to 6300 and starts again every 64 samples, so the clip is not
    // silent.
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>(i % 64 * 100));
}

// Runs the manager on a headless audio device, with preferences and four short clips in temporary
// directories. Device mode, content directories and resource cache are global, so TearDown puts
// them back for the tests that follow.
class AudioManagerTest : public sftest::EngineTest {
protected:
    void SetUp() override {
        // Headless mode is set before the engine fixture starts and cleared only after it has been
        // torn down, so the engine's whole run falls inside it.
        sf::AudioDevice::SetHeadless(true);
        EngineTest::SetUp();
        sf::Prefs::Open(data.path());
        previousDirs = Resources::ContentDirs();
        fs::create_directories(fs::path(content.path()) / "Music");
        for (const char* name : {"Music_MainInterface", "Music_InGame", "Sound_Button", "Sound_HeadShoot"})
            WriteWav(fs::path(content.path()) / "Music" / (std::string(name) + ".wav"), 0.3f);
        Resources::SetContentDirs({content.path()});
        // Without this, a clip cached from the earlier content directories could be served in
        // place of the files just written.
        Resources::ClearCache();
    }
    void TearDown() override {
        EngineTest::TearDown();
        sf::Prefs::Close();
        Resources::SetContentDirs(previousDirs);
        Resources::ClearCache();
        sf::AudioDevice::SetHeadless(false);
    }

    // The scene object as the scenes carry it: the manager with its two channels as children.
    AudioManager* CreateManager() {
        auto* root = sf::CreateObject("AudioManager");
        // With playOnAwake off, the play counts hold only what the manager itself starts.
        for (const char* channel : {AudioManager::kMusicChannel, AudioManager::kSoundChannel})
            sf::CreateObject(channel, &root->transform())->AddComponent<sf::AudioSource>()->playOnAwake = false;
        // The manager is added last because the tests read its channels straight after this call,
        // with no frame in between; both children must already exist by then.
        return root->AddComponent<AudioManager>();
    }
    int EffectsPlayed(const AudioManager& manager) const { return manager.SoundChannel()->Record().oneShotCount; }

    sftest::TempDir data, content;
    std::vector<std::string> previousDirs;
};

TEST_F(AudioManagerTest, CreationLoadsClipsFindsChannelsAndPublishesItself) {
    AudioManager* manager = CreateManager();
    EXPECT_EQ(AudioManager::instance.Get(), manager);
    // One clip for each of the four WAV files that SetUp wrote.
    EXPECT_EQ(manager->AllAudioClip().size(), 4u);
    ASSERT_TRUE(manager->MusicChannel());
    ASSERT_TRUE(manager->SoundChannel());
    EXPECT_FLOAT_EQ(manager->SoundChannel()->volume, 1.0f);
    sf::Destroy(manager->gameObject());
    // The check waits a frame after Destroy so that the removal can finish; the published instance
    // must then be empty and not point at a dead manager.
    Frames(1);
    EXPECT_FALSE(AudioManager::instance);
}

// A frame lasts 20 ms here. The second request comes at 0.1 s and is dropped; the third comes at
// 0.6 s, past the half second, and plays.
TEST_F(AudioManagerTest, SameEffectPlaysOncePerHalfSecondWindow) {
    AudioManager* manager = CreateManager();
    manager->PlayEffect(SoundType::Sound_HeadShoot);
    Frames(5);  // 0.1 s later, same window
    manager->PlayEffect(SoundType::Sound_HeadShoot);
    EXPECT_EQ(EffectsPlayed(*manager), 1);

    Frames(25);  // the window has passed
    manager->PlayEffect(SoundType::Sound_HeadShoot);
    EXPECT_EQ(EffectsPlayed(*manager), 2);
}

// The repeat guard is kept per clip: two different effects in the same frame both play.
TEST_F(AudioManagerTest, DifferentEffectsAreNeverHeldBack) {
    AudioManager* manager = CreateManager();
    manager->PlayEffect(SoundType::Sound_HeadShoot);
    manager->PlayEffect(SoundType::Sound_Button);
    EXPECT_EQ(EffectsPlayed(*manager), 2);
    EXPECT_EQ(manager->SoundChannel()->Record().lastClipName, "Sound_Button");
}

TEST_F(AudioManagerTest, RepeatWindowRunsWhileTheGameIsPaused) {
    AudioManager* manager = CreateManager();
    sf::Time::SetTimeScale(0.0f);  // the in-level shop stops game time; its buttons still click
    manager->PlayEffect(SoundType::Sound_Button);
    // 30 frames are 0.6 s of real frame time but no game time, so a window measured in scaled time
    // would never end and the second click would stay silent.
    Frames(30);
    manager->PlayEffect(SoundType::Sound_Button);
    EXPECT_EQ(EffectsPlayed(*manager), 2);
}

TEST_F(AudioManagerTest, SoundOffPlaysNothing) {
    ArchiveData::GetInstance().SetSoundIsOn(false);
    AudioManager* manager = CreateManager();
    EXPECT_FLOAT_EQ(manager->GetSourcesVolume(), 0.0f);
    manager->PlayEffect(SoundType::Sound_HeadShoot);
    // With the sound on, an unknown name throws, so getting past this call shows that the switch
    // is tested before the clip is looked up.
    manager->PlayEffect("NoSuchClip");  // silent, so no lookup either
    EXPECT_EQ(EffectsPlayed(*manager), 0);
    EXPECT_FALSE(manager->isSoundVolumeOn());

    ArchiveData::GetInstance().SetSoundIsOn(true);
    EXPECT_FLOAT_EQ(manager->GetSourcesVolume(), 1.0f);  // re-read and applied
    // No frame has passed since the silent request for this same effect, yet it plays at once: a
    // request made with the sound off does not start the repeat window.
    manager->PlayEffect(SoundType::Sound_HeadShoot);
    EXPECT_EQ(EffectsPlayed(*manager), 1);
}

// The lookup fails before anything reaches the channel, so the count stays at zero.
TEST_F(AudioManagerTest, UnknownEffectNameIsAMissingKeyError) {
    AudioManager* manager = CreateManager();
    EXPECT_THROW(manager->PlayEffect("Sound_Missing"), std::out_of_range);
    EXPECT_EQ(EffectsPlayed(*manager), 0);
}

TEST_F(AudioManagerTest, BackgroundMusicStartsOnceAndStops) {
    ArchiveData::GetInstance().SetMusicIsOn(false);
    AudioManager* manager = CreateManager();
    sf::AudioSource* music = manager->MusicChannel();
    EXPECT_FLOAT_EQ(music->volume, 0.0f);  // the switch: still plays, but unheard

    manager->PlayBackGroundMusic(MusicType::Music_MainInterface, true);
    // 20 frames are 0.4 s against a clip of 0.3 s. Asking again for the music that is still
    // playing must not restart it, so the play count stays at 1, while a different clip replaces
    // it at once.
    Frames(20);  // past the clip's length: it loops
    manager->PlayBackGroundMusic(MusicType::Music_MainInterface, true);
    EXPECT_EQ(music->Record().playCount, 1);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop);

    manager->PlayBackGroundMusic(MusicType::Music_InGame, false);
    EXPECT_EQ(music->Record().lastClipName, "Music_InGame");
    EXPECT_EQ(music->Record().playCount, 2);

    manager->StopPlayGameingMusic();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(music->mute);
    EXPECT_FALSE(music->loop);
    // The same clip as before the stop is started anew: the guard against restarting holds only
    // while the music plays. Starting also lifts the mute that the stop left behind.
    manager->PlayBackGroundMusic(MusicType::Music_InGame, false);
    EXPECT_FALSE(music->mute);
    EXPECT_EQ(music->Record().playCount, 3);
}

// ReduceVolume and RefusedVolume both mute the channel and ResumeVolume lifts the mute. Muting
// leaves playback alone; it is PauseBackgroundMusic that ends isPlaying.
TEST_F(AudioManagerTest, VolumeDuckingMutesAndResumesTheMusic) {
    AudioManager* manager = CreateManager();
    manager->PlayBackGroundMusic(MusicType::Music_MainInterface, true);
    manager->ReduceVolume();
    EXPECT_TRUE(manager->MusicChannel()->mute);
    manager->ResumeVolume();
    EXPECT_FALSE(manager->MusicChannel()->mute);
    manager->RefusedVolume();
    EXPECT_TRUE(manager->MusicChannel()->mute);
    manager->PauseBackgroundMusic();
    EXPECT_FALSE(manager->MusicChannel()->isPlaying());
}

}  // namespace
