/*
 * Keeps this component in the AudioDevice's listener list exactly while it is enabled.
 */
#include "platform/engine/audio/AudioListener.h"

#include "platform/engine/Engine.h"
#include "platform/engine/audio/AudioDevice.h"

namespace sf {

void AudioListener::OnEnable() { Engine::Get().GetSystem<AudioDevice>().AddListener(this); }

void AudioListener::OnDisable() {
    // With no device there is no list to leave.
    if (auto* device = Engine::Get().FindSystem<AudioDevice>()) device->RemoveListener(this);
}

}  // namespace sf
