#pragma once
// A rate button: opens the store page of the package named in the scene.
#include <string>

#include "platform/engine/Component.h"

class Rate : public sf::Component {
public:
    std::string bundleId;

    void OnRateClicked();

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
};
