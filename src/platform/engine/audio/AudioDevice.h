#pragma once
// The mixer: moves every enabled AudioSource on by game time each frame and, when an output
// device is open, mirrors the sources onto OpenAL voices (3D ones positioned in the world,
// heard from the AudioListener). Without a device, or in headless runs, the sources run silently
// with exactly the same playback state.
#include <memory>
#include <vector>

#include "platform/engine/EngineSystem.h"

namespace sf {

class AudioSource;
class AudioListener;
class OpenAlOutput;

class AudioDevice : public EngineSystem {
public:
    AudioDevice();
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Headless runs never open an output device. Read when the device is created.
    static void SetHeadless(bool headless);
    static bool Headless();

    // True when sound really goes to an output (a sound card or OpenAL's null output).
    bool HasOutput() const;
    // Voices currently allocated on the output; 0 when silent.
    size_t VoiceCount() const;

    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    void AddListener(AudioListener* listener);
    void RemoveListener(AudioListener* listener);
    AudioListener* CurrentListener() const { return listeners_.empty() ? nullptr : listeners_.back(); }
    const std::vector<AudioSource*>& Sources() const { return sources_; }

    // After the scripts' LateUpdate, so this frame's Play() calls are heard this frame.
    int Order() const override { return 100; }
    void LateUpdate() override;

private:
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    std::unique_ptr<OpenAlOutput> output_;  // absent when silent
};

}  // namespace sf
