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

// A panel this screen does not have (the layout mode is the level's: the lobby has no touch
// controls to arrange) leaves its switch out.
void PanelSwitch::OnEnable() {
    if (!show.empty() && !Find(show)) gameObject()->SetActive(false);
}

sf::Transform* PanelSwitch::Find(const std::string& name) {
    return name.empty() ? nullptr : GameUtility::FindDeepChild(RootOf(transform()), name);
}

void PanelSwitch::Open() {
    // Hidden first: a panel that holds the level lets go before the next one takes the hold.
    if (sf::Transform* shown = Find(hide)) shown->gameObject()->SetActive(false);
    if (sf::Transform* next = Find(show)) next->gameObject()->SetActive(true);
}
