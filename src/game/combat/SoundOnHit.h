#pragma once
// An impact sound: plays one of its clips once when the object starts, at a pitch that follows
// the time scale (slow motion lowers it, never below half).
#include <memory>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf {
class AudioSource;
}

class SoundOnHit : public sf::Component {
public:
    sf::Ref<sf::AudioSource> audiosource;
    std::vector<std::shared_ptr<sf::AudioClip>> Sounds;

    void AudioSourcesVolume();

protected:
    void Load(const sf::Fields& f) override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
};
