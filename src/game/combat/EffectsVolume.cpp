#include "game/combat/EffectsVolume.h"

#include "game/foundation/ArchiveData.h"
#include "game/foundation/AudioManager.h"

float EffectsVolume() {
    if (AudioManager* manager = AudioManager::instance.Get()) return manager->GetSourcesVolume();
    // A level's scripts may wake before its audio manager; the switch is the archive's either way.
    return ArchiveData::GetInstance().GetSoundIsOn() ? 1.0f : 0.0f;
}
