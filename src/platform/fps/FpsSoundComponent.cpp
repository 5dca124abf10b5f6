/*
 * Gives a component a sound source, made on demand, and ties it to the shared effects volume from
 * OnEnable to OnDisable.
 */
#include "platform/fps/FpsSoundComponent.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/fps/FpsVolume.h"

namespace sf::fps {

// Covers a component destroyed without OnDisable; FpsVolume keeps raw pointers and would be left
// with a dangling one.
FpsSoundComponent::~FpsSoundComponent() { FpsVolume::Unregister(this); }

void FpsSoundComponent::SetVolume(float volume) {
    if (AudioSource* s = Source()) s->volume = volume;
}

// Sound components on the same object share one source, and so one volume. An added source has
// playOnAwake off so that it stays silent until asked.
AudioSource* FpsSoundComponent::Source() {
    if (!gameObject()) return nullptr;
    if (auto* s = gameObject()->GetComponent<AudioSource>()) return s;
    auto* s = gameObject()->AddComponent<AudioSource>();
    s->playOnAwake = false;
    return s;
}

// Register calls SetVolume straight away, which adds the source if it is missing.
void FpsSoundComponent::OnEnable() { FpsVolume::Register(this); }

void FpsSoundComponent::OnDisable() { FpsVolume::Unregister(this); }

std::shared_ptr<AudioClip> FpsSoundComponent::LoadClip(const std::string& path) {
    if (path.empty()) return nullptr;
    auto clip = Resources::Load<AudioClip>(path);
    if (!clip) log::Warning("no sound clip " + path);
    return clip;
}

void FpsSoundComponent::PlayOnce(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return;
    if (AudioSource* s = Source()) s->PlayOneShot(clip);
}

}  // namespace sf::fps
