/*
 * Runs one row of the key list as a two-state machine around waiting_. A click on the row's button
 * sets it, Update then polls the keyboard each frame, and a bindable key or Escape clears it. Show
 * draws either state, so it follows each change.
 */
#include "game/hud/KeyBindingButton.h"

#include <array>
#include <string>

#include "game/combat/KeyBindingStore.h"
#include "game/foundation/GameUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/window/Input.h"
#include "platform/engine/window/KeyNames.h"
#include "platform/fps/KeyBindings.h"

namespace {
constexpr const char* kListener = "KeyBindingButton";
constexpr const char* kKeyTextName = "Text_Key";

// The keys a player may bind besides letters and digits.
constexpr std::array<const char*, 10> kOtherKeys{"space", "left shift", "right shift", "left ctrl", "right ctrl",
                                                 "left alt", "tab", "up", "down", "return"};

// Returns the first match in a fixed order: letters, digits, then the other keys. If "a" and
// "space" go down in the same frame, "a" wins; an empty string means no bindable key went down.
std::string KeyPressedNow() {
    for (char c = 'a'; c <= 'z'; ++c)
        if (sf::Input::GetKeyDown(std::string(1, c))) return std::string(1, c);
    for (char c = '0'; c <= '9'; ++c)
        if (sf::Input::GetKeyDown(std::string(1, c))) return std::string(1, c);
    for (const char* k : kOtherKeys)
        if (sf::Input::GetKeyDown(k)) return k;
    return {};
}
}  // namespace

void KeyBindingButton::Load(const sf::Fields& f) { f.Get("action", action); }

void KeyBindingButton::Awake() {
    keyText_ = GameUtility::FindDeepChild<sf::Text>(transform(), kKeyTextName);
    if (auto* button = GetComponent<sf::Button>())
        button->onClick.AddListener(this, kListener, [this] {
            // Only the state changes here; the key itself is picked up by Update.
            waiting_ = true;
            Show();
        });
}

void KeyBindingButton::OnEnable() {
    KeyBindingStore::Load();
    // A row hidden while waiting comes back showing its key, not still waiting.
    waiting_ = false;
    Show();
}

void KeyBindingButton::Update() {
    if (!waiting_) {
        Show();  // another row may have taken this row's key
        return;
    }
    if (sf::Input::GetKeyDown(sf::keys::kEscape)) {
        waiting_ = false;
    } else if (const std::string key = KeyPressedNow(); !key.empty()) {
        // Other keys never get here, so the row goes on waiting after them.
        KeyBindingStore::Bind(action, key);
        waiting_ = false;
    }
    Show();
}

void KeyBindingButton::Show() {
    if (keyText_) keyText_->SetText(waiting_ ? kWaitingText : sf::fps::KeyBindings::KeyOf(action));
}
