#pragma once
// Banner holder: the banner is up while this script is enabled.
#include "platform/engine/Component.h"

class ShowBanner : public sf::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};
