#pragma once
// An ejected shell casing from the level's pool: it clinks on every bounce (one random clip,
// pitch following the time scale), may leave a small contact effect, and shrinks away over the
// last half second before the casing factory takes it back at `removalTime` + 0.5 s.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace sf {
class AudioSource;
}

class ShellDrop : public sf::Component {
public:
    static constexpr float kShrinkSeconds = 0.5f;
    static constexpr float kContactEffectSeconds = 3.0f;

    sf::Ref<sf::AudioSource> audiosource;
    std::string ParticleHit;  // contact effect template; empty for none
    std::vector<std::shared_ptr<sf::AudioClip>> Sounds;
    float removalTime = 2.0f;  // seconds the casing lies before it shrinks away

    void AudioSourcesVolume();

protected:
    void Load(const sf::Fields& f) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionEnter(const sf::Collision& collision) override;

private:
    sf::Vector3 scale_{1, 1, 1};
    float age_ = 0.0f;
};
