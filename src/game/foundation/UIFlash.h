#pragma once
// The flash the interface plays over something that just changed: its picture lights up at
// once and fades out. One component, used wherever a panel wants to draw the eye.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

namespace sf {
class Image;
}

class UIFlash : public sf::Component {
public:
    float peakAlpha = 0.85f;
    float fadeSeconds = 0.35f;

    // Starts the flash after `delay` seconds of real time; a flash already running restarts.
    void Play(float delay = 0.0f);
    bool IsPlaying() const { return flash_.IsActive(); }

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void OnDisable() override;

private:
    void SetAlpha(float alpha);

    sf::Ref<sf::Image> image_;
    sf::tween::Tween flash_;
};
