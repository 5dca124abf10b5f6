#pragma once
// One flying coin: told where an enemy fell ("SetOriginT"), it appears at that point of the
// screen and flies to its own place in the template (the coin counter), then goes away.
#include <any>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class CoinFly : public sf::Component {
public:
    float flySeconds = 0.8f;
    float startScale = 1.4f;

    // Where the coin starts, on its parent's rect, for an enemy at that world point: the point
    // the main camera sees it at, or the middle of the screen without a camera or behind it.
    sf::Vector2 StartPoint(const sf::Vector3& world) const;

protected:
    void Load(const sf::Fields& f) override;
    bool OnMessage(std::string_view name, const std::any& value) override;
    void OnDestroy() override;

private:
    void Fly(const sf::Vector3& world);
};
