#include "game/combat/EffectsVolume.h"

#include "game/foundation/AudioManager.h"

float EffectsVolume() {
    AudioManager* manager = AudioManager::instance.Get();
    return manager ? manager->GetSourcesVolume() : 1.0f;
}
