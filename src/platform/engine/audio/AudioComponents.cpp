/*
 * Binds the audio component types to their text names in the shared registry, which must happen
 * before content using those names is built.
 */
#include "platform/engine/audio/AudioComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioSource.h"

namespace sf {

void RegisterAudioComponents() {
    auto& registry = ComponentRegistry::Instance();
    registry.Register<AudioSource>("AudioSource");
    registry.Register<AudioListener>("AudioListener");
}

}  // namespace sf
