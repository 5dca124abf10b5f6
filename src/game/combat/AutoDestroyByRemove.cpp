#include "game/combat/AutoDestroyByRemove.h"

#include "platform/engine/Engine.h"

void AutoDestroyByRemove::OnEnable() { parent_ = transform()->Parent(); }

// The engine has no parent-changed notice, so the parent is compared once a frame.
void AutoDestroyByRemove::LateUpdate() { Check(); }

void AutoDestroyByRemove::Check() {
    const sf::Transform* now = transform()->Parent();
    if (now == parent_) return;
    parent_ = now;
    if (!now) sf::Destroy(gameObject());
}
