#pragma once
// The highly-recommended pop-up: one promoted game, drawn by weight, with a pulsing body. It
// allows itself one showing per `showInterval` level results; the space key shows it anyway.
#include <optional>

#include "game/ads/PromotionGameInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/window/KeyNames.h"
#include "platform/tween/Tween.h"

namespace sf {
class Image;
}

class AdHighlyRecommented : public sf::Component {
public:
    static constexpr const char* kBody = "RecommentedSonTrans";
    static constexpr const char* kAnimationLayer = "AnimationLayerTrans";
    static constexpr const char* kAppImage = "Image_App";
    static constexpr const char* kCloseButton = "Button_Close";
    static constexpr const char* kBgButton = "Button_Bg";
    static constexpr const char* kDownloadButton = "Button_DownLoad";
    static constexpr const char* kShowKey = sf::keys::kSpace;
    static constexpr float kPulseScale = 0.97f;
    static constexpr float kPulseSeconds = 0.5f;

    // The interval rule: at `showInterval` results since the last showing the count restarts and
    // the pop-up shows; before that it shows only when forced, and the count stays.
    static bool TakeShowTurn(int& alreadyPlayTimes, int showInterval, bool isNoCheckPlayTimes);

    void CheckIsShowAdHighlyRecommented(bool isNoCheckPlayTimes);
    void ShowAdHighlyRecommented();
    void HideAdHighlyRecommented();
    static std::size_t GetShowIndex(const std::vector<HighlyPromotionGameInfo>& infoList);
    void OnClickOpenBtn();

    std::optional<HighlyPromotionGameInfo> adhrm;
    bool isHighlyShowed = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    int ShowIntervalNow() const;

    sf::Ref<sf::GameObject> body_;
    sf::Ref<sf::Transform> animationLayer_;
    sf::Ref<sf::Image> appImage_;
    sf::tween::Tween pulse_;
};
