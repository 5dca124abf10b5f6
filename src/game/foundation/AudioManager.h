#pragma once
// The game's two sound channels, music and effects, on one scene object. The channels follow
// the archived music and sound switches; clips are every clip under "Music/", by name.
// One effect sounds at most once per half-second window, so a burst of headshots or button
// taps does not stack the same sound; different effects are never held back.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/audio/AudioSource.h"

enum class MusicType { Music_MainInterface = 0, Music_InGame = 1 };
enum class SoundType { Sound_Button = 0, Sound_HeadShoot = 1 };

// The clip names are the names of the enumeration values.
const char* MusicTypeName(MusicType type);
const char* SoundTypeName(SoundType type);

class AudioManager : public sf::Component {
public:
    static constexpr const char* kMusicChannel = "AudioSource_Music";
    static constexpr const char* kSoundChannel = "AudioSource_Sound";
    static constexpr const char* kMusicMainInterface = "Music_MainInterface";
    static constexpr const char* kMusicInGame = "Music_InGame";
    static constexpr const char* kSoundButton = "Sound_Button";
    static constexpr const char* kSoundHeadShoot = "Sound_HeadShoot";
    // How long one effect is held back after it played.
    static constexpr float kRepeatWindow = 0.5f;

    // The manager of the current scene; empty once it is gone.
    static sf::Ref<AudioManager> instance;

    // 1.0 when the archive's sound switch is on, else 0.0 (and applies it to the effects channel).
    float GetSourcesVolume();
    void SoundVolume();
    void MusicVolume();
    bool isSoundVolumeOn() const { return _isSoundVolumeOn; }
    bool isMusicVolumeOn() const { return _isMusicVolumeOn; }
    // Setting either switch re-reads it from the archive; the value passed is not used.
    void isSoundVolumeOn(bool) { SoundVolume(); }
    void isMusicVolumeOn(bool) { MusicVolume(); }

    void PlayBackGroundMusic(MusicType type, bool loop);
    void StopPlayGameingMusic();
    void PauseBackgroundMusic();
    // Throws std::out_of_range for a name that is not among the loaded clips.
    void PlayEffect(SoundType type);
    void PlayEffect(const std::string& name);
    void ReduceVolume();
    void RefusedVolume();
    void ResumeVolume();

    sf::AudioSource* MusicChannel() const { return _musicAudioSource.Get(); }
    sf::AudioSource* SoundChannel() const { return _soundAudioSource.Get(); }
    const std::map<std::string, std::shared_ptr<sf::AudioClip>>& AllAudioClip() const { return allAudioClip; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LoadClips();
    sf::AudioSource* FindChannel(const char* childName) const;
    const std::shared_ptr<sf::AudioClip>& Clip(const std::string& name) const;

    sf::Ref<sf::AudioSource> _musicAudioSource;
    sf::Ref<sf::AudioSource> _soundAudioSource;
    std::map<std::string, std::shared_ptr<sf::AudioClip>> allAudioClip;
    std::vector<std::shared_ptr<sf::AudioClip>> clipList;
    bool isLoad = true;
    float currentACTime = 0.0f;
    std::shared_ptr<sf::AudioClip> _currnetAC;
    bool _isSoundVolumeOn = true;
    bool _isMusicVolumeOn = true;
};
