/*
 * Attaches three handlers to the player input's hooks: enabling adds a sensitivity listener to the
 * event bus, disabling removes it, and the look hook reshapes the look vector. Enabling also loads
 * the aim settings and key bindings and applies the archived sensitivity, so an input starts with
 * the stored values and bus events bring later changes. The hook tokens are static and shared by
 * all inputs, while a bus listener belongs to one input.
 */
#include "game/combat/MobileInputAdditions.h"

#include <algorithm>
#include <string>

#include "game/combat/AimSettings.h"
#include "game/combat/KeyBindingStore.h"
#include "game/foundation/ArchiveData.h"
#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventStringEnum.h"
#include "platform/engine/Log.h"
#include "platform/fps/MobileInput.h"
#include "platform/fps/PlayerEventHandler.h"
#include "platform/fps/WeaponHandler.h"

namespace {

constexpr const char* kSensitivityListener = "OnSensitivityValueChanged";

EventManager& Bus() { return EventDispatcher::GetInstance().GetEventManagerInstance(); }

// Adding and removing both build their callback here, so the two carry the same input pointer and
// listener name; the lambda itself could not be compared. It holds a plain pointer, so the
// listener has to be removed before the input is destroyed.
EventCallback<float> SensitivityCallback(sf::fps::MobileInput* input) {
    return EventCallback<float>(input, kSensitivityListener, [input](float value) {
        MobileInputAdditions::OnSensitivityValueChanged(*input, value);
    });
}

}  // namespace

void MobileInputAdditions::Install() {
    // A nonzero token means the hooks are in place; adding them again would run the handlers
    // twice.
    if (enabledToken_) return;
    enabledToken_ = sf::fps::MobileInput::onInputEnabled.Add([](sf::fps::MobileInput& in) { Subscribe(in); });
    disabledToken_ = sf::fps::MobileInput::onInputDisabled.Add([](sf::fps::MobileInput& in) { Unsubscribe(in); });
    shapeToken_ = sf::fps::MobileInput::onShapeLook.Add([](sf::fps::MobileInput& in, sf::Vector2& look) { ShapeLook(in, look); });
}

void MobileInputAdditions::Uninstall() {
    sf::fps::MobileInput::onInputEnabled.Remove(enabledToken_);
    sf::fps::MobileInput::onInputDisabled.Remove(disabledToken_);
    sf::fps::MobileInput::onShapeLook.Remove(shapeToken_);
    // Zero tokens let a later Install attach the hooks again.
    enabledToken_ = disabledToken_ = shapeToken_ = 0;
}

void MobileInputAdditions::Subscribe(sf::fps::MobileInput& input) {
    // Loaded before the handler call below, because that call works out the vertical sensitivity
    // from these settings.
    AimSettings::Current() = AimSettings::Load();
    KeyBindingStore::Load();
    Bus().AddEventListener(EventStringEnum::OnSensitivityValueChanged, SensitivityCallback(&input));
    // The level controller announces the stored value when it is enabled, which in a level
    // scene is before the player exists; the player takes the stored value itself as well.
    OnSensitivityValueChanged(input, ArchiveData::GetInstance().GetSensivityValue());
}

void MobileInputAdditions::Unsubscribe(sf::fps::MobileInput& input) {
    Bus().RemoveEventListener(EventStringEnum::OnSensitivityValueChanged, SensitivityCallback(&input));
}

void MobileInputAdditions::OnSensitivityValueChanged(sf::fps::MobileInput& input, float value) {
    sf::log::Info(std::string(kSensitivityLog) + std::to_string(value));
    // The settings slider's value turns the view sideways; up and down has its own setting.
    input.SetLookSensitivity(value, AimSettings::Current().VerticalFor(value));
}

void MobileInputAdditions::ShapeLook(sf::fps::MobileInput& input, sf::Vector2& look) {
    const AimSettings& aim = AimSettings::Current();
    // The crosshair callback may be unset, so it is tested before the call; with aim assist off it
    // is not asked at all.
    const bool overEnemy = aim.aimAssist && AimSettings::enemyUnderCrossHair && AimSettings::enemyUnderCrossHair();
    const auto* weapons = input.GetComponent<sf::fps::WeaponHandler>();
    look = aim.Shape(look, input.Player().Zoom.Active(), overEnemy, weapons ? weapons->CurrentName() : std::string());
}

void MobileInputAdditions::Fire_FromOut(sf::fps::MobileInput& input) {
    sf::fps::PlayerEventHandler& player = input.Player();
    // The result is not looked at, so interacting is tried whether or not the shot went off.
    player.Fire.Try();
    player.Interact.TryStart();
}
