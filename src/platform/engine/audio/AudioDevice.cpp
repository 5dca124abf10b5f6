/*
 * Keeps the enabled sources and listeners, advances the sources each frame and passes them to the
 * output if one is open. Components add and remove themselves; the lists hold bare pointers, so
 * each must leave before it is destroyed.
 */
#include "platform/engine/audio/AudioDevice.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/OpenAlOutput.h"

namespace sf {
namespace {
bool& HeadlessFlag() {
    static bool headless = false;
    return headless;
}
}  // namespace

void AudioDevice::SetHeadless(bool headless) { HeadlessFlag() = headless; }
bool AudioDevice::Headless() { return HeadlessFlag(); }

AudioDevice::AudioDevice() {
    if (!Headless()) output_ = OpenAlOutput::Open();
}

// Defaulted here, where OpenAlOutput is a complete type that the unique_ptr can delete.
AudioDevice::~AudioDevice() = default;

bool AudioDevice::HasOutput() const { return output_ != nullptr; }
size_t AudioDevice::VoiceCount() const { return output_ ? output_->VoiceCount() : 0; }

void AudioDevice::Register(AudioSource* source) {
    // A source listed twice would advance twice per frame.
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioDevice::Unregister(AudioSource* source) {
    std::erase(sources_, source);
    if (output_) output_->Forget(source);
}

void AudioDevice::AddListener(AudioListener* listener) {
    // Adding a listener again moves it to the back, where CurrentListener looks.
    std::erase(listeners_, listener);
    listeners_.push_back(listener);
}

void AudioDevice::RemoveListener(AudioListener* listener) { std::erase(listeners_, listener); }

void AudioDevice::LateUpdate() {
    // Playback runs on game time: a paused game holds its sounds' clocks too.
    const float dt = Time::deltaTime();
    for (AudioSource* source : sources_) source->Advance(dt);
    if (output_) output_->Sync(sources_, CurrentListener());
}

}  // namespace sf
