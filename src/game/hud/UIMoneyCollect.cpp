/*
 * Subscribes to enemy deaths only while enabled and answers each with a coin clone, which gets the
 * enemy's transform by message and does the rest itself.
 */
#include "game/hud/UIMoneyCollect.h"

#include "game/hud/PanelParts.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/fps/GlobalEvents.h"

namespace {
// Register and Unregister have to name the same listener, so both build the pair of object and key
// here.
sf::fps::GlobalEventListener Listener(const UIMoneyCollect* self) { return {self, "UIMoneyCollect.OnEnemyDeath"}; }
}  // namespace

void UIMoneyCollect::Load(const sf::Fields& f) {
    if (f.Has("coinTemplate")) coinTemplate = sf::Resources::Load<sf::Prefab>(f.String("coinTemplate"));
    f.Get("coinParent", parentPath_);
}

void UIMoneyCollect::Awake() {
    if (!coinParent) {
        sf::GameObject* parent = panel::PartObject(transform(), parentPath_);
        coinParent = parent ? &parent->transform() : transform();
    }
    if (!coinTemplate) sf::log::Warning("UIMoneyCollect: no coin template; kills fly no coins");
}

void UIMoneyCollect::OnEnable() {
    sf::fps::GlobalEvents::Instance().Register<sf::Transform*>(kEnemyDeathEvent, Listener(this),
                                                              [this](sf::Transform* const& t) { OnEnemyDeath(t); });
}

void UIMoneyCollect::OnDisable() { sf::fps::GlobalEvents::Instance().Unregister(kEnemyDeathEvent, Listener(this)); }

void UIMoneyCollect::OnEnemyDeath(sf::Transform* enemy) {
    // Without a template or a layer the death is ignored, and coinsSent_ counts only clones that
    // were really made.
    if (!coinTemplate || !coinParent) return;
    sf::GameObject* coin = sf::Instantiate(*coinTemplate, coinParent.Get());
    if (!coin) return;
    ++coinsSent_;
    // The payload is stored as sf::Transform*, so the coin must cast it to exactly that type.
    coin->SendMessage(kSetOriginMessage, std::any(enemy));
}
