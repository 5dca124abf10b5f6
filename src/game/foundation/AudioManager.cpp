/*
 * Plays music and effects through two audio sources on named child objects, each set to volume 1
 * or 0 from the player's saved switches. Awake must run first: it indexes the clips by name and
 * finds both channels before applying the switches, since the volume methods skip a channel that
 * is not set. Play calls turn an enum value into a clip name, look it up in the index and hand the
 * clip to a channel.
 */
#include "game/foundation/AudioManager.h"

#include <stdexcept>

#include "game/foundation/ArchiveData.h"
#include "game/foundation/ResourceManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

sf::Ref<AudioManager> AudioManager::instance;

const char* MusicTypeName(MusicType type) {
    return type == MusicType::Music_InGame ? AudioManager::kMusicInGame : AudioManager::kMusicMainInterface;
}

const char* SoundTypeName(SoundType type) {
    return type == SoundType::Sound_HeadShoot ? AudioManager::kSoundHeadShoot : AudioManager::kSoundButton;
}

void AudioManager::Awake() {
    instance = this;
    LoadClips();
    _musicAudioSource = FindChannel(kMusicChannel);
    _soundAudioSource = FindChannel(kSoundChannel);
    MusicVolume();
    SoundVolume();
}

void AudioManager::OnDestroy() {
    // Only the published manager clears the reference, so a newer one that has already taken over
    // in Awake stays reachable.
    if (instance == this) instance.Reset();
}

void AudioManager::LoadClips() {
    if (!isLoad) return;
    clipList = ResourceManager::GetInstance().GetAllAudioClip();
    // emplace keeps the first clip when two share a name; the later one stays only in clipList.
    for (const auto& clip : clipList) allAudioClip.emplace(clip->Name(), clip);
    isLoad = false;
}

sf::AudioSource* AudioManager::FindChannel(const char* childName) const {
    sf::Transform* child = transform()->Find(childName);
    sf::AudioSource* source = child ? child->gameObject()->GetComponent<sf::AudioSource>() : nullptr;
    if (!source) sf::log::Error(std::string("AudioManager: no sound source on child ") + childName);
    return source;
}

const std::shared_ptr<sf::AudioClip>& AudioManager::Clip(const std::string& name) const {
    auto it = allAudioClip.find(name);
    if (it == allAudioClip.end()) throw std::out_of_range("AudioManager: no clip named \"" + name + "\"");
    return it->second;
}

// The repeat window runs on real time: buttons in a paused game (time scale 0) must still
// click, and a window that never ends would silence every repeat until play resumes.
void AudioManager::Update() {
    currentACTime += sf::Time::unscaledDeltaTime();
    // The timer runs freely and is not restarted by a play, so an effect started 0.4 s into a
    // window can sound again about 0.1 s later.
    if (currentACTime >= kRepeatWindow) {
        _currnetAC.reset();
        currentACTime = 0.0f;
    }
}

float AudioManager::GetSourcesVolume() {
    SoundVolume();
    return _isSoundVolumeOn ? 1.0f : 0.0f;
}

void AudioManager::SoundVolume() {
    _isSoundVolumeOn = ArchiveData::GetInstance().GetSoundIsOn();
    if (auto* sound = _soundAudioSource.Get()) sound->volume = _isSoundVolumeOn ? 1.0f : 0.0f;
}

void AudioManager::MusicVolume() {
    _isMusicVolumeOn = ArchiveData::GetInstance().GetMusicIsOn();
    if (auto* music = _musicAudioSource.Get()) music->volume = _isMusicVolumeOn ? 1.0f : 0.0f;
}

void AudioManager::PlayBackGroundMusic(MusicType type, bool loop) {
    sf::AudioSource* music = _musicAudioSource.Get();
    if (!music) return;
    const std::string name = MusicTypeName(type);
    // A track already playing is left alone, so asking again neither restarts it nor changes its
    // loop or mute setting.
    if (music->clip && music->clip->Name() == name && music->isPlaying()) return;
    music->mute = false;
    music->clip = Clip(name);
    music->Play();
    music->loop = loop;
}

void AudioManager::StopPlayGameingMusic() {
    if (sf::AudioSource* music = _musicAudioSource.Get()) {
        music->mute = true;
        music->Stop();
        music->loop = false;
    }
}

void AudioManager::PauseBackgroundMusic() {
    if (sf::AudioSource* music = _musicAudioSource.Get()) music->Pause();
}

void AudioManager::PlayEffect(SoundType type) { PlayEffect(std::string(SoundTypeName(type))); }

void AudioManager::PlayEffect(const std::string& name) {
    sf::AudioSource* sound = _soundAudioSource.Get();
    // At zero volume nothing is looked up or remembered, so an unknown name throws only while the
    // channel has volume.
    if (!sound || sound->volume == 0.0f) return;
    // Only the last effect is remembered: button, button drops the second, while button, headshot,
    // button plays all three even within one window.
    if (_currnetAC && _currnetAC->Name() == name) return;
    const auto& clip = Clip(name);
    sound->PlayOneShot(clip);
    _currnetAC = clip;
}

void AudioManager::ReduceVolume() {
    if (sf::AudioSource* music = _musicAudioSource.Get()) music->mute = true;
}

void AudioManager::RefusedVolume() { ReduceVolume(); }

void AudioManager::ResumeVolume() {
    if (sf::AudioSource* music = _musicAudioSource.Get()) music->mute = false;
}
