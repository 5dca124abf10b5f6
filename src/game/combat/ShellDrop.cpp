/*
 * Carries a pooled casing through one use: OnEnable restores its size and restarts its age, Update
 * ages and finally shrinks it, and a collision plays a clip and may spawn a short-lived effect.
 * Volume changes are followed between OnEnable and OnDisable.
 */
#include "game/combat/ShellDrop.h"

#include "game/combat/EffectsVolume.h"
#include "game/combat/ImpactSound.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioSource.h"

using namespace sf;

void ShellDrop::Load(const Fields& f) {
    f.Get("ParticleHit", ParticleHit);
    f.Get("removalTime", removalTime);
    Sounds = combat::LoadClips(f, "Sounds");
}

void ShellDrop::Start() {
    auto* source = GetComponent<AudioSource>();
    // The source is taken only when there are clips to play; the pitch, volume and clip code all
    // test for it.
    if (source && !Sounds.empty()) audiosource = source;
    // Repeated here because a volume call made before the source was set has no effect.
    AudioSourcesVolume();
}

void ShellDrop::OnEnable() {
    // A pooled casing comes back shrunk from its last use.
    if (age_ > 0.0f) transform()->SetLocalScale(scale_);
    scale_ = transform()->LocalScale();
    age_ = 0.0f;
    combat::ListenToVolume(this, [this] { AudioSourcesVolume(); });
    AudioSourcesVolume();
}

void ShellDrop::OnDisable() { combat::StopListeningToVolume(this); }

void ShellDrop::Update() {
    if (AudioSource* source = audiosource.Get()) source->pitch = combat::ImpactPitch();
    age_ += Time::deltaTime();
    if (age_ <= removalTime) return;
    // With removalTime 2, an age of 2.25 gives 1 - 0.25 / 0.5 = 0.5, half size; from 2.5 on the
    // clamp holds it at 0.
    const float left = Clamp01(1.0f - (age_ - removalTime) / kShrinkSeconds);
    transform()->SetLocalScale(scale_ * left);
}

void ShellDrop::OnCollisionEnter(const Collision&) {
    if (AudioSource* source = audiosource.Get()) combat::PlayRandomClip(*source, Sounds);
    if (ParticleHit.empty()) return;
    if (auto prefab = Resources::Load<Prefab>(ParticleHit))
        Destroy(Instantiate(*prefab, transform()->Position(), transform()->Rotation()), kContactEffectSeconds);
}

void ShellDrop::AudioSourcesVolume() {
    if (AudioSource* source = audiosource.Get()) source->volume = EffectsVolume();
}
