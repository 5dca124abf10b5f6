/*
 * Load brings in the clip paths, Awake turns them into clips and finds or adds the audio source,
 * and the Play methods then go through Say, which decides whether a line is heard. All lines share
 * one timestamp, so a cry of pain can hold back a suppressed line that follows it.
 */
#include "platform/soldier/SoldierVoice.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioSource.h"

namespace sf::soldier {

namespace {
std::shared_ptr<AudioClip> LoadClip(const std::string& path) {
    if (path.empty()) return nullptr;
    auto clip = Resources::Load<AudioClip>(path);
    if (!clip) log::Warning("Soldier voice clip not found: " + path);
    return clip;
}
}  // namespace

void SoldierVoice::Load(const Fields& f) {
    f.Get("suppressedClip", suppressedClip);
    f.Get("damagedClip", damagedClip);
    f.Get("deathClip", deathClip);
    f.Get("minInterval", minInterval);
}

void SoldierVoice::Awake() {
    suppressed_ = LoadClip(suppressedClip);
    damaged_ = LoadClip(damagedClip);
    death_ = LoadClip(deathClip);
    AudioSource* source = GetComponent<AudioSource>();
    if (!source) {
        source = gameObject()->AddComponent<AudioSource>();
        source->playOnAwake = false;
    }
    // SetVolume may run before Awake, while source_ is still empty; the value it kept in volume_
    // takes effect here.
    source->volume = volume_;
    source_ = source;
}

void SoldierVoice::SetVolume(float volume) {
    volume_ = volume;
    if (AudioSource* source = source_.Get()) source->volume = volume;
}

void SoldierVoice::Say(const std::shared_ptr<AudioClip>& clip, bool always) {
    AudioSource* source = source_.Get();
    if (!clip || !source) return;
    if (!always && Time::time() - lastLineTime_ < minInterval) return;
    // A forced line stamps the time too: with a gap of 1.5, a death cry at 10.0 silences ordinary
    // lines until 11.5.
    lastLineTime_ = Time::time();
    source->PlayOneShot(clip);
}

}  // namespace sf::soldier
