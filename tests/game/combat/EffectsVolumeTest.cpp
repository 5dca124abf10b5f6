// The player's framework sounds (weapons, shooter, reloader, footsteps) follow the archived sound
// switch from the moment the level wakes, whether or not the level's audio manager has woken yet.
#include <gtest/gtest.h>

#include "game/foundation/ArchiveData.h"
#include "game/foundation/EventDispatcher.h"
#include "game/session/GameManager.h"
#include "platform/engine/store/Prefs.h"
#include "platform/fps/FpsVolume.h"
#include "support/EngineFixture.h"

namespace {

class EffectsVolumeTest : public sftest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        sf::Prefs::Open(data.path());
        sf::fps::FpsVolume::Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        EventDispatcher::GetInstance().GetEventManagerInstance().Clear();
        sf::fps::FpsVolume::Reset();
        sf::Prefs::Close();
    }
    sftest::TempDir data;
};

TEST_F(EffectsVolumeTest, TheLevelWakingBeforeItsAudioManagerTakesTheArchivedSwitch) {
    for (const bool soundOn : {false, true}) {
        sf::Engine::Reset();
        ArchiveData::GetInstance().SetSoundIsOn(soundOn);
        sf::CreateObject("LevelSystems")->AddComponent<GameManager>();
        EXPECT_EQ(sf::fps::FpsVolume::Current(), soundOn ? 1.0f : 0.0f) << "sound on: " << soundOn;
    }
}

}  // namespace
