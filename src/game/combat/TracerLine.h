#pragma once
// A pooled two-point line drawn along a shot: a thin box on the object, stretched and turned so
// that it spans from the first point to the second.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class TracerLine : public sf::Component {
public:
    float width = 0.02f;

    void SetPositions(const sf::Vector3& first, const sf::Vector3& second);
    const sf::Vector3& First() const { return first_; }
    const sf::Vector3& Second() const { return second_; }

protected:
    void Load(const sf::Fields& f) override;

private:
    sf::Vector3 first_{0, 0, 0};
    sf::Vector3 second_{0, 0, 0};
};
