#pragma once
// The heads-up display of a level: clock, enemies left, level number, ammunition and health,
// a hurt overlay after each hit, a head-shot banner, and the shop and settings buttons.
// It reads the level through the framework's global queries ("GetEnemyInfo", "GetTimeLeft")
// and the player through the player's hub. Labels the scene leaves out are simply skipped.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"

namespace sf {
class Image;
class Text;
namespace fps {
class PlayerEventHandler;
}
}  // namespace sf

class SimpleHUD : public sf::Component {
public:
    static constexpr const char* kSettingName = "Setting";
    static constexpr const char* kSettingButtonName = "Button_Set";
    static constexpr const char* kHeadShotName = "HeadShoot";
    static constexpr const char* kShopButtonName = "Button_GameShop";
    static constexpr const char* kHurtImageName = "Image_HurtSelf";
    static constexpr const char* kNoWeaponClip = "0/0";
    static constexpr const char* kPlayerTag = "Player";
    static constexpr float kHeadShotShowSeconds = 2.5f;

    // The display of the running level; empty outside one.
    static sf::Ref<SimpleHUD> Instance;

    sf::Ref<sf::fps::PlayerEventHandler> player;
    sf::Ref<sf::Text> enemyText;
    sf::Ref<sf::Text> hpText;
    sf::Ref<sf::Text> clipText;
    sf::Ref<sf::Text> clockText;
    sf::Ref<sf::Text> lvText;
    sf::Color timeWarnColor{1, 0, 0, 1};
    float timeWarnDuration = 1.0f;
    int timeWarnThreshold = 15;
    sf::tween::Tween timeWarningEvent;
    float hurtShowTime = 0.5f;

    // The player was hit: the overlay shows for hurtShowTime from now.
    void ShowHurtImage();
    // An enemy died from a head shot: the banner plays and hides 2.5 s after the last one.
    void HeadShootEvent();

    // Hooks the display onto the enemies' head-shot call and the player's hurt call.
    static void InstallHooks();

    bool HurtShown() const { return hurtShown_; }
    bool ClockPulsing() const { return timeWarningEvent.IsActive(); }
    bool SettingsShown() const;

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    sf::Text* Label(const std::string& path) const;
    void WireButtons();
    void OnShopClicked();
    void OnSettingClicked();
    void UpdateHurt();
    void UpdateClip();
    void UpdateHealth();
    void UpdateEnemies();
    void UpdateClock();
    void PlayBanner();
    sf::Routine HideHeadShotLater();

    std::string enemyPath_, hpPath_, clipPath_, clockPath_, lvPath_;
    sf::Ref<sf::GameObject> setting_;
    sf::Ref<sf::GameObject> settingButton_;
    sf::Ref<sf::GameObject> shopButton_;
    sf::Ref<sf::GameObject> headShot_;
    sf::Ref<sf::Image> hurtImage_;
    float hurtTimeLeft_ = 0.0f;
    bool hurtShown_ = false;
    sf::RoutineHandle pendingHide_ = 0;
};
