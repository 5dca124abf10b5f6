#pragma once
// A detach guard: an object that was attached to something and is left without a parent
// (its holder let go of it) destroys itself instead of lingering in the scene.
#include "platform/engine/Component.h"

class AutoDestroyByRemove : public sf::Component {
protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Check();
    const sf::Transform* parent_ = nullptr;
};
