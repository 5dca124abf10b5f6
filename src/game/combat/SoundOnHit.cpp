/*
 * Plays one random clip in Start, then updates the source's pitch every frame. Between OnEnable
 * and OnDisable it also follows volume changes, but the volume code does nothing while no source
 * is set.
 */
#include "game/combat/SoundOnHit.h"

#include "game/combat/EffectsVolume.h"
#include "game/combat/ImpactSound.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/audio/AudioSource.h"

void SoundOnHit::Load(const sf::Fields& f) { Sounds = combat::LoadClips(f, "Sounds"); }

void SoundOnHit::OnEnable() {
    combat::ListenToVolume(this, [this] { AudioSourcesVolume(); });
    AudioSourcesVolume();
}

void SoundOnHit::OnDisable() { combat::StopListeningToVolume(this); }

void SoundOnHit::Start() {
    auto* source = GetComponent<sf::AudioSource>();
    if (!source || Sounds.empty()) return;
    audiosource = source;
    // Volume and pitch are set before playing, so the clip does not begin with old values.
    AudioSourcesVolume();
    source->pitch = combat::ImpactPitch();
    combat::PlayRandomClip(*source, Sounds);
}

void SoundOnHit::Update() {
    if (sf::AudioSource* source = audiosource.Get(); source && !Sounds.empty()) source->pitch = combat::ImpactPitch();
}

void SoundOnHit::AudioSourcesVolume() {
    if (sf::AudioSource* source = audiosource.Get()) source->volume = EffectsVolume();
}
