/*
 * Holds a single more-games window for the level's interface root. The first successful push
 * builds it from its prefab; later pushes reactivate the same object, since popping only
 * deactivates it.
 */
#include "game/hud/UIGameController.h"

#include "game/foundation/UIResourceDefines.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/RectTransform.h"

sf::Ref<UIGameController> UIGameController::instance;

void UIGameController::Awake() { instance = this; }

void UIGameController::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void UIGameController::PushMoreGame() {
    if (sf::GameObject* window = moreGame_.Get()) {
        window->SetActive(true);
        // Later siblings are drawn over earlier ones, so the window is moved to the end on every
        // push in case others were added since.
        window->transform().SetAsLastSibling();
        return;
    }
    auto prefab = sf::Resources::Load<sf::Prefab>(UIResourceDefines::GetUITemplatePath(::UIType::MoreGame));
    // A failed load leaves moreGame_ empty, so the next push tries again.
    if (!prefab) {
        sf::log::Error(kNoMoreGameLog);
        return;
    }
    sf::GameObject* window = sf::Instantiate(*prefab, transform());
    window->transform().SetLocalScale(sf::Vector3(1, 1, 1));
    window->transform().SetLocalPosition(sf::Vector3(0, 0, 0));
    window->transform().SetAsLastSibling();
    if (auto* rect = window->GetComponent<sf::RectTransform>()) rect->StretchToParent();
    moreGame_ = window;
}

void UIGameController::PopMoreGame() {
    // Popping before any push does nothing.
    if (sf::GameObject* window = moreGame_.Get()) window->SetActive(false);
}
