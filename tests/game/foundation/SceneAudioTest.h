#pragma once
// A test with the scene's audio manager and its two channels, on the generated clips, with the
// archive in a temporary folder (the manager reads the sound switch from it).
#include "game/foundation/AudioManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/store/Prefs.h"
#include "support/EngineFixture.h"

namespace sftest {

class SceneAudioTest : public EngineTest {
protected:
    void SetUp() override {
        sf::AudioDevice::SetHeadless(true);
        EngineTest::SetUp();
        sf::Prefs::Open(data.path());
    }
    void TearDown() override {
        EngineTest::TearDown();
        sf::Prefs::Close();
        sf::AudioDevice::SetHeadless(false);
    }
    AudioManager* CreateAudio() {
        auto* root = sf::CreateObject("AudioManager");
        for (const char* channel : {AudioManager::kMusicChannel, AudioManager::kSoundChannel})
            sf::CreateObject(channel, &root->transform())->AddComponent<sf::AudioSource>()->playOnAwake = false;
        return root->AddComponent<AudioManager>();
    }
    static int EffectsPlayed() { return AudioManager::instance->SoundChannel()->Record().oneShotCount; }

    TempDir data;
};

}  // namespace sftest
