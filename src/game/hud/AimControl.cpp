/*
 * Ties one slider or toggle to the stored aim setting that `setting` names. Awake finds the child
 * widgets and subscribes to them, and OnEnable fills them from storage without setting off those
 * listeners. A change by the player then runs through OnSlider or OnToggle back into AimSettings.
 * scope_ is settled in OnEnable and used by later slider changes, so it does not follow a weapon
 * switch until the control is enabled again.
 */
#include "game/hud/AimControl.h"

#include <algorithm>

#include "game/combat/AimSettings.h"
#include "game/foundation/ArchiveData.h"
#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventStringEnum.h"
#include "game/foundation/GameUtility.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/fps/Weapon.h"
#include "platform/fps/WeaponHandler.h"

namespace {
constexpr const char* kListener = "AimControl";
constexpr const char* kSliderName = "Slider";
constexpr const char* kToggleName = "Toggle";
constexpr const char* kValueTextName = "Text_SetValue";
constexpr const char* kScopeTextName = "Text_Scope";
constexpr const char* kPlayerTag = "Player";
constexpr const char* kVertical = "vertical";
constexpr const char* kZoom = "zoom";
constexpr const char* kInvertY = "invertY";
constexpr const char* kAimAssist = "aimAssist";

// The weapon in the player's hands when it has a scope of its own (its own zoom), else "".
std::string HeldScope() {
    // Player, weapon handler and held weapon may each be absent, and each gap ends in "".
    sf::GameObject* player = sf::Engine::Get().FindWithTag(kPlayerTag);
    const auto* weapons = player ? player->GetComponent<sf::fps::WeaponHandler>() : nullptr;
    const sf::fps::Weapon* held = weapons ? weapons->Current() : nullptr;
    return held && held->zoomFieldOfView > 0.0f ? weapons->CurrentName() : std::string();
}

void AnnounceSensitivity() {
    // The value sent is the archive's sensitivity, not the slider's. One below the minimum is
    // raised for the listeners only; the archive keeps its own.
    const float value = std::max(ArchiveData::GetInstance().GetSensivityValue(), AimSettings::kMinSensitivity);
    EventDispatcher::GetInstance().GetEventManagerInstance().TriggerEvent(EventStringEnum::OnSensitivityValueChanged,
                                                                          value);
}
}  // namespace

void AimControl::Load(const sf::Fields& f) { f.Get("setting", setting); }

void AimControl::Awake() {
    // A control need not have all four children, so each pointer is tested before use.
    slider_ = GameUtility::FindDeepChild<sf::Slider>(transform(), kSliderName);
    toggle_ = GameUtility::FindDeepChild<sf::Toggle>(transform(), kToggleName);
    valueText_ = GameUtility::FindDeepChild<sf::Text>(transform(), kValueTextName);
    scopeText_ = GameUtility::FindDeepChild<sf::Text>(transform(), kScopeTextName);
    if (slider_) slider_->onValueChanged.AddListener(this, kListener, [this](float v) { OnSlider(v); });
    if (toggle_) toggle_->onValueChanged.AddListener(this, kListener, [this](bool on) { OnToggle(on); });
}

void AimControl::OnDestroy() {
    // Owner and key must match those given in Awake.
    if (slider_) slider_->onValueChanged.RemoveListener(this, kListener);
    if (toggle_) toggle_->onValueChanged.RemoveListener(this, kListener);
}

void AimControl::OnEnable() {
    const AimSettings stored = AimSettings::Load();
    if (slider_) {
        const float horizontal = ArchiveData::GetInstance().GetSensivityValue();
        scope_ = setting == kZoom ? HeldScope() : std::string();
        if (scopeText_) scopeText_->SetText(scope_);
        // A negative vertical value means none has been set, and the horizontal one stands in:
        // vertical -1 with horizontal 0.6 shows 60.
        const float value = setting == kZoom ? stored.ZoomFor(scope_) : (stored.vertical < 0.0f ? horizontal : stored.vertical);
        slider_->SetValueWithoutNotify(value);
        ShowValue(value);
    }
    if (toggle_) toggle_->SetIsOnWithoutNotify(setting == kInvertY ? stored.invertY : stored.aimAssist);
}

void AimControl::ShowValue(float value) {
    // The cast cuts off the fraction, so 0.999 shows as 99.
    if (valueText_) valueText_->SetText(std::to_string(static_cast<int>(value * 100.0f)));
}

void AimControl::OnSlider(float value) {
    if (setting == kZoom) {
        AimSettings::SetZoom(scope_, value);
    } else if (setting == kVertical) {
        AimSettings s = AimSettings::Load();
        s.vertical = value;
        AimSettings::Apply(s);
    }
    ShowValue(value);
    AnnounceSensitivity();
}

void AimControl::OnToggle(bool on) {
    // Apply takes the whole set, so the stored one is read first to keep the other settings.
    AimSettings s = AimSettings::Load();
    if (setting == kInvertY) s.invertY = on;
    if (setting == kAimAssist) s.aimAssist = on;
    AimSettings::Apply(s);
}
