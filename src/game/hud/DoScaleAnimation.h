#pragma once
// The pulsing ring on a button: every invokeTime a copy of the first child's picture grows to
// targetScale and fades out over `time`, so rings overlap (a new one each second, each living
// 1.5 s).
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Ease.h"

namespace sf {
class Image;
}

class DoScaleAnimation : public sf::Component {
public:
    float time = 1.5f;
    float alphaNum = 0.5f;
    float targetScale = 1.2f;
    float invokeTime = 1.0f;
    sf::tween::Ease ease = sf::tween::Ease::Linear;

    int RingsStarted() const { return ringsStarted_; }

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void OnEnable() override;

private:
    sf::Routine Pulse();
    void StartRing();

    sf::Ref<sf::Image> ring_;
    int ringsStarted_ = 0;
};
