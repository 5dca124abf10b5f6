#pragma once
// The profile window: the player's avatar, coins and global standing, the display name to type
// over (with its length and a warning for a name that is too short or too long), the avatar
// chooser and the owned-weapons page. The typed name is committed when the window closes or
// is covered; a wrong one is dropped without a word.
#include <string>

#include "game/menus/UIBaseWindow.h"
#include "platform/engine/Ref.h"

namespace sf {
class Button;
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace sf

class SelfProfile : public UIBaseWindow {
public:
    static constexpr const char* kSelfHead = "Image_SelfHead";
    static constexpr const char* kChangeHeadButton = "Button_ChangeSelfHead";
    static constexpr const char* kNameField = "InputField_SelfNameInputField";
    static constexpr const char* kCloseButton = "Button_Close";
    static constexpr const char* kCoinText = "Text_SelfCoinNum";
    static constexpr const char* kHeadShotRankText = "Text_GlobalHeadShotRank";
    static constexpr const char* kKillNumText = "Text_GlobalKillNum";
    static constexpr const char* kHeadShotNumText = "Text_GlobalHeadShotNum";
    static constexpr const char* kChangeHeadPlane = "ChangeHeadPlane";
    static constexpr const char* kChangeWeaponPlane = "ChangeWeaponPlane";
    static constexpr const char* kWeaponsButton = "Button_SelfWeapons";
    static constexpr const char* kInputTipsText = "Text_InputTips";
    static constexpr const char* kTipsImage = "Image_Tips";
    static constexpr const char* kLengthTipsText = "Text_LengthTips";
    static constexpr const char* kWrongTipsText = "Text_WrongTips";
    static constexpr const char* kSelfInfoPlane = "SelfInfoPlane";
    static constexpr const char* kInputBackground = "Image_InputBG";
    static constexpr const char* kNoStanding = "---";
    static constexpr std::size_t kMinNameLength = 3;
    static constexpr float kBlinkSeconds = 0.8f;
    static constexpr float kTipLayoutDelay = 0.1f;

    static sf::Ref<SelfProfile> instance;

    bool isForced = false;

    void OnPlaneEnable();
    void UpdateSelfInfo();
    void SureNameInput();
    void ShowSelfInfoPlane();
    void ShowChangeHeadPlane();
    void ShowChangeWeaponPlane();
    bool IsWrongInput() const;

    void OnWindwoDisable() override { SureNameInput(); }
    void OnWindowExit() override { SureNameInput(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnNameChanged(const std::string& typed);
    sf::Routine Blink();
    sf::Routine FitTipText();
    void OnClose();

    sf::Ref<sf::Image> head_, tipsImage_;
    sf::Ref<sf::Button> changeHead_, weapons_, close_;
    sf::Ref<sf::InputField> nameField_;
    sf::Ref<sf::Text> coins_, headShotRank_, killNum_, headShotNum_, inputTips_, lengthTips_, wrongTips_;
    sf::Ref<sf::GameObject> changeHeadPlane_, changeWeaponPlane_, selfInfoPlane_;
    sf::RoutineHandle blink_{};
    bool blinking_ = false;
};
