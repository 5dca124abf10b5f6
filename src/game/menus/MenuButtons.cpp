/*
 * Wraps each listener so that the button sound comes before the menu's own action, and gathers the
 * child lookups and toasts that menus share. The wrapped action is kept on the button and runs
 * later, so what it captures must still be alive at the press, or the listener be removed first.
 */
#include "game/menus/MenuButtons.h"

#include "game/foundation/AudioManager.h"
#include "game/foundation/GameUtility.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/l10n/Localization.h"

namespace menus {
namespace {
}  // namespace

void PlayButtonSound() {
    // Without an audio manager the sound is skipped and the action still runs.
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(SoundType::Sound_Button);
}

void OnClick(sf::Button* button, const void* owner, const std::string& key, std::function<void()> action) {
    if (!button) return;
    button->onClick.AddListener(owner, key, [action = std::move(action)] {
        PlayButtonSound();
        action();
    });
}

void OnToggle(sf::Toggle* toggle, const void* owner, const std::string& key, std::function<void(bool)> action) {
    if (!toggle) return;
    toggle->onValueChanged.AddListener(owner, key, [action = std::move(action)](bool on) {
        PlayButtonSound();
        action(on);
    });
}

sf::Button* FindButton(sf::Transform* root, const std::string& name) {
    return GameUtility::FindDeepChild<sf::Button>(root, name);
}

sf::Toggle* FindToggle(sf::Transform* root, const std::string& name) {
    return GameUtility::FindDeepChild<sf::Toggle>(root, name);
}

void Toast(const std::string& term, const std::string& value) {
    // An empty value counts as no value, so the term is then looked up without arguments.
    GameUtility::CreateDoMoveTips(value.empty() ? sf::l10n::Get(term) : sf::l10n::Get(term, {value}));
}


}  // namespace menus
