#pragma once
// The weapon-trial offer on the results screen: one weapon the player does not own, lent for
// the next level after a rewarded video. A lent grenade also adds five grenades to the stock.
#include <string>

#include "game/ads/RewardedVideo.h"
#include "game/session/WeaponItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf {
class Button;
class Image;
class Text;
}  // namespace sf

class TryWeaponPlane : public sf::Component {
public:
    static constexpr const char* kGrenadeName = "Grenade";
    static constexpr int kLentGrenades = 5;
    static constexpr float kCongratulationScale = 3.0f;
    static constexpr float kCongratulationSeconds = 0.7f;
    static constexpr const char* kClickKey = "TryWeaponPlane";

    sf::Ref<sf::Image> weaponIcon;
    // The weapon's silhouette while it is still on offer (the icon shows once it is lent).
    sf::Ref<sf::Image> weaponPreview;
    sf::Ref<sf::Text> weaponName;
    sf::Ref<sf::Text> congratulationText;
    sf::Ref<sf::GameObject> grenadeCountText;
    sf::Ref<sf::Button> watchButton;
    WeaponItem tryWeapon;
    bool isTryWeapon = false;

    // Shows the weapon: with isNoUseWeapon it was lent by an earlier video and shows as granted.
    void SetTryWeaponIndex(const WeaponItem& weapon, bool isNoUseWeapon);
    void OnClickWatch();

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void FindParts();
    void Grant();

    std::string iconPath_, previewPath_, namePath_, congratulationPath_, grenadePath_, watchPath_;
    RewardedVideo video_;
    bool partsFound_ = false;
};
