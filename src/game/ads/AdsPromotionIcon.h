#pragma once
// The small icon that cycles through our other games: a new game every few seconds, popping in
// from a third of its size, with a badge, and the shared flash a moment later; a click opens the
// shown game's store page. Without any promoted game it shows nothing.
#include <optional>

#include "game/ads/PromotionGameInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

class UIFlash;
namespace sf {
class Image;
}

class AdsPromotionIcon : public sf::Component {
public:
    static constexpr const char* kBadge = "Image_Ads";
    static constexpr const char* kIcon = "Image_Icon";
    static constexpr float kPopInScale = 0.3f;
    static constexpr float kPopInSeconds = 0.3f;
    static constexpr const char* kFlash = "Image_Flash";
    static constexpr float kFlashDelay = 0.1f;

    float _updateSpakeTime = 5.0f;
    float _nextUpdateTime = 2.0f;

    void ShowNextIcon();
    void OnClick();
    const std::optional<CommonPromotionGameInfo>& Shown() const { return shown_; }

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    sf::Ref<sf::Image> icon_;
    sf::Ref<sf::GameObject> badge_;
    sf::Ref<UIFlash> flash_;
    std::optional<CommonPromotionGameInfo> shown_;
    sf::tween::Tween popIn_;
};
