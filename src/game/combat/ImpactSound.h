#pragma once
// What the impact sounds share: the clip list read from a template, the pitch that follows the
// time scale, and the bus subscription that keeps a source on the sound-effects volume.
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Asset.h"

namespace sf {
class AudioSource;
class Component;
class Fields;
}  // namespace sf

namespace combat {

// Slow motion lowers the pitch, never below this.
inline constexpr float kMinImpactPitch = 0.5f;

std::vector<std::shared_ptr<sf::AudioClip>> LoadClips(const sf::Fields& f, const char* key);
float ImpactPitch();
// Plays one clip picked at random, once.
void PlayRandomClip(sf::AudioSource& source, const std::vector<std::shared_ptr<sf::AudioClip>>& clips);
// Subscribes / unsubscribes `apply` to "ON_VOLUME_CHANGED" on behalf of `owner`.
void ListenToVolume(const sf::Component* owner, std::function<void()> apply);
void StopListeningToVolume(const sf::Component* owner);

}  // namespace combat
