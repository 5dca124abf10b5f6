#pragma once
// A sound source on an object: one clip played (and maybe looped) at a time, plus any number of
// overlapping one-shots. Playback is tracked on game time by the source itself, so isPlaying()
// and time() answer the same with a sound card, with the null output and in headless runs; the
// AudioDevice only mirrors this state onto real voices when it has a device.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"

namespace sf {

// What a source was asked to play, for tests and diagnostics.
struct AudioPlayRecord {
    int playCount = 0;       // Play() calls that started a clip
    int oneShotCount = 0;    // PlayOneShot() calls that started a clip
    std::string lastClipName;
    float lastVolume = 0;    // effective volume of the last start (0 when muted)
};

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    float spatialBlend = 0.0f;  // 0 = 2D, 1 = positioned in the world
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    struct OneShot {
        std::uint64_t id = 0;
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1.0f;
        float elapsed = 0.0f;
    };

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(std::shared_ptr<AudioClip> oneShotClip, float volumeScale = 1.0f);

    // True while the main clip or any one-shot is sounding (paused counts as not playing).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Position in the main clip, in seconds.
    float time() const { return time_; }
    void SetTime(float seconds);

    const AudioPlayRecord& Record() const { return record_; }

    // --- for the AudioDevice ---
    bool MainPlaying() const { return playing_; }
    // Changes every time the main clip is (re)started, so a voice knows to restart.
    std::uint64_t PlaySerial() const { return playSerial_; }
    const std::vector<OneShot>& OneShots() const { return oneShots_; }
    float EffectiveVolume() const { return mute ? 0.0f : (volume < 0 ? 0.0f : volume); }
    // Moves playback on by `gameSeconds` (scaled by pitch): clips end or wrap, one-shots end.
    void Advance(float gameSeconds);

protected:
    void Load(const Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Note(const AudioClip& started, float effectiveVolume);

    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    std::uint64_t playSerial_ = 0;
    std::uint64_t nextOneShot_ = 1;
    std::vector<OneShot> oneShots_;
    AudioPlayRecord record_;
};

}  // namespace sf
