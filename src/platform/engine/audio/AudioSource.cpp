/*
 * Tracks a main clip and a list of one-shots purely as elapsed seconds, without touching sound
 * hardware. Play and PlayOneShot start them, and the AudioDevice, where the source is registered
 * while enabled, calls Advance each frame to move and end them. One paused flag holds both kinds,
 * and accepted starts are noted in the play record.
 */
#include "platform/engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/audio/AudioDevice.h"

namespace sf {

void AudioSource::Play() {
    if (!clip) {
        log::Warning("AudioSource on " + (gameObject() ? gameObject()->Name() : std::string("?")) +
                     ": Play() without a clip");
        return;
    }
    playing_ = true;
    // Also releases one-shots that a pause was holding.
    paused_ = false;
    time_ = 0.0f;
    ++playSerial_;
    ++record_.playCount;
    Note(*clip, EffectiveVolume());
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
    oneShots_.clear();
}

void AudioSource::Pause() {
    // Pausing an idle source does nothing; otherwise a later PlayOneShot, which leaves the flag
    // alone, would start out held.
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShotClip, float volumeScale) {
    if (!oneShotClip) {
        log::Warning("AudioSource: PlayOneShot() without a clip");
        return;
    }
    ++record_.oneShotCount;
    // Noted before the clip pointer is moved into the list below. A volume of 0.5 with a scale of
    // 0.5 is recorded as 0.25.
    Note(*oneShotClip, EffectiveVolume() * volumeScale);
    // A zero-length clip has nothing to sound; it is counted but never plays.
    if (oneShotClip->Length() <= 0.0f) return;
    oneShots_.push_back(OneShot{nextOneShot_++, std::move(oneShotClip), volumeScale, 0.0f});
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

void AudioSource::SetTime(float seconds) {
    const float length = clip ? clip->Length() : 0.0f;
    // Without a clip the length is 0, so the position becomes 0.
    time_ = std::clamp(seconds, 0.0f, length);
}

void AudioSource::Advance(float gameSeconds) {
    if (paused_) return;
    // A negative pitch counts as 0: playback stands still and does not run backwards.
    const float step = gameSeconds * std::max(pitch, 0.0f);
    if (playing_) {
        const float length = clip ? clip->Length() : 0.0f;
        time_ += step;
        // Reached when the clip is empty or was removed while playing; ending here also keeps a
        // zero length out of fmod.
        if (length <= 0.0f) {
            playing_ = false;
            time_ = 0.0f;
        } else if (time_ >= length) {
            if (loop) {
                // Keeps the overshoot so loops stay in time: 2.2 s into a 2 s clip continues at
                // 0.2, and a step longer than the clip wraps too.
                time_ = std::fmod(time_, length);
            } else {
                playing_ = false;
                time_ = 0.0f;
            }
        }
    }
    for (auto& shot : oneShots_) shot.elapsed += step;
    // One-shots ignore the loop flag and go once their length is reached.
    std::erase_if(oneShots_, [](const OneShot& s) { return s.elapsed >= s.clip->Length(); });
}

void AudioSource::Note(const AudioClip& started, float effectiveVolume) {
    record_.lastClipName = started.Name();
    record_.lastVolume = effectiveVolume;
}

void AudioSource::Load(const Fields& f) {
    std::string clipPath;
    f.Get("clip", clipPath);
    // With no path given, a clip already set is kept.
    if (!clipPath.empty()) {
        clip = Resources::Load<AudioClip>(clipPath);
        if (!clip) log::Error("AudioSource: no clip at " + clipPath);
    }
    f.Get("volume", volume);
    f.Get("pitch", pitch);
    f.Get("loop", loop);
    f.Get("mute", mute);
    f.Get("playOnAwake", playOnAwake);
    f.Get("spatialBlend", spatialBlend);
    f.Get("minDistance", minDistance);
    f.Get("maxDistance", maxDistance);
}

void AudioSource::OnEnable() {
    Engine::Get().GetSystem<AudioDevice>().Register(this);
    // Applies at each enabling, not just the first, so a source switched off and on starts its
    // clip from the beginning.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    // A disabled source falls silent, as it would on a real mixer.
    Stop();
    // The device holds a bare pointer to this source, so it must be dropped here.
    if (auto* device = Engine::Get().FindSystem<AudioDevice>()) device->Unregister(this);
}

}  // namespace sf
