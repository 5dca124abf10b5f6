#pragma once
// The desktop's way into the in-level weapon choice: the list shows while Q is held and for a
// moment after each turn of the mouse wheel (the wheel and Q also switch weapons, so the list
// shows what the player is switching through).
#include "platform/engine/Component.h"

class WeaponChooseKeys : public sf::Component {
public:
    static constexpr const char* kKey = "q";
    float wheelShowSeconds = 1.0f;

    bool Showing() const { return showing_; }

protected:
    void Load(const sf::Fields& f) override;
    void Update() override;

private:
    bool showing_ = false;
    float shownUntil_ = 0.0f;
};
