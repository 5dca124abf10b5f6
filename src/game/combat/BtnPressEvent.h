#pragma once
// The weapon button's press: opens the in-level weapon choice at once.
#include "platform/engine/Component.h"
#include "platform/engine/ui/PointerHandlers.h"

class BtnPressEvent : public sf::Component, public sf::IPointerDownHandler {
public:
    float pressShowTime = 1.0f;
    float lastPressTime = 0.0f;
    bool isPointDown = false;
    bool isShowChooseWeaponPlane = false;

    void OnPointerDown(sf::PointerEventData& data) override;

protected:
    void Load(const sf::Fields& f) override;
};
