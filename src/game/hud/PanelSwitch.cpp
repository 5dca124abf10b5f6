#include "game/hud/PanelSwitch.h"

#include "game/foundation/GameUtility.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"

namespace {
constexpr const char* kListener = "PanelSwitch";

sf::Transform* RootOf(sf::Transform* t) {
    while (t->Parent()) t = t->Parent();
    return t;
}
}  // namespace

void PanelSwitch::Load(const sf::Fields& f) {
    f.Get("show", show);
    f.Get("hide", hide);
}

void PanelSwitch::Awake() {
    if (auto* button = GetComponent<sf::Button>()) button->onClick.AddListener(this, kListener, [this] { Open(); });
}

void PanelSwitch::Open() {
    sf::Transform* root = RootOf(transform());
    // Hidden first: a panel that holds the level lets go before the next one takes the hold.
    if (sf::Transform* shown = GameUtility::FindDeepChild(root, hide)) shown->gameObject()->SetActive(false);
    if (sf::Transform* next = GameUtility::FindDeepChild(root, show)) next->gameObject()->SetActive(true);
}
