/*
 * Helpers for impact sound components: loading clips, choosing one to play, and following the
 * volume event. A component that subscribes must unsubscribe with the same owner pointer before it
 * goes away, or the bus keeps a callback into a dead object.
 */
#include "game/combat/ImpactSound.h"

#include <algorithm>
#include <string>

#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventStringEnum.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioSource.h"

namespace combat {

namespace {
constexpr const char* kVolumeListenerName = "combat.ImpactSound.volume";

EventManager& Bus() { return EventDispatcher::GetInstance().GetEventManagerInstance(); }
}  // namespace

std::vector<std::shared_ptr<sf::AudioClip>> LoadClips(const sf::Fields& f, const char* key) {
    std::vector<std::string> paths;
    f.Get(key, paths);
    std::vector<std::shared_ptr<sf::AudioClip>> clips;
    // Paths that fail to load are dropped, so the list holds no null but may be shorter than the
    // template's, or empty.
    for (const std::string& path : paths)
        if (auto clip = sf::Resources::Load<sf::AudioClip>(path)) clips.push_back(std::move(clip));
    return clips;
}

// A time scale of 0.8 gives pitch 0.8 and 0.2 gives 0.5; there is no upper limit.
float ImpactPitch() { return std::max(sf::Time::timeScale(), kMinImpactPitch); }

void PlayRandomClip(sf::AudioSource& source, const std::vector<std::shared_ptr<sf::AudioClip>>& clips) {
    if (clips.empty()) return;
    // Relies on the integer Range leaving out its upper bound: three clips give 0, 1 or 2.
    const int pick = sf::Random::Range(0, static_cast<int>(clips.size()));
    source.PlayOneShot(clips[static_cast<size_t>(pick)]);
}

void ListenToVolume(const sf::Component* owner, std::function<void()> apply) {
    Bus().AddEventListener(EventStringEnum::OnVolumeChanged, EventCallback<>(owner, kVolumeListenerName, std::move(apply)));
}

void StopListeningToVolume(const sf::Component* owner) {
    // Owner and name identify the subscription, so no function is needed here.
    Bus().RemoveEventListener(EventStringEnum::OnVolumeChanged, EventCallback<>(owner, kVolumeListenerName, nullptr));
}

}  // namespace combat
