#pragma once
// The soldier's voice: a line when suppressed, when hurt and when it dies. Lines other than the
// death cry keep a short gap so a burst of hits is not a burst of shouts.
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf {
class AudioClip;
class AudioSource;
}  // namespace sf

namespace sf::soldier {

class SoldierVoice : public Component {
public:
    std::string suppressedClip;
    std::string damagedClip;
    std::string deathClip;
    float minInterval = 1.5f;  // seconds between two lines (the death cry always plays)

    void PlaySuppressed() { Say(suppressed_, false); }
    void PlayDamaged() { Say(damaged_, false); }
    void PlayDeath() { Say(death_, true); }
    void SetVolume(float volume);

protected:
    void Load(const Fields& f) override;
    void Awake() override;

private:
    void Say(const std::shared_ptr<AudioClip>& clip, bool always);

    std::shared_ptr<AudioClip> suppressed_, damaged_, death_;
    Ref<AudioSource> source_;
    float volume_ = 1.0f;
    float lastLineTime_ = -1e9f;
};

}  // namespace sf::soldier
