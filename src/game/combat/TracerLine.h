#pragma once
// A pooled two-point line drawn along a shot: a thin box on the object, stretched and turned so
// that it spans from the first point to the second. The first `gap` metres are left undrawn, so
// a line that starts at the shooter's eye does not fill the view. With a `streakLength`, only a
// streak of that length is drawn, running from the first point to the second at `speed`, the
// way a tracer round is seen; it is hidden once it has arrived.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class TracerLine : public sf::Component {
public:
    float width = 0.02f;
    float gap = 0.0f;
    float streakLength = 0.0f;  // 0: the whole line at once
    float speed = 300.0f;       // metres per second of the streak

    void SetPositions(const sf::Vector3& first, const sf::Vector3& second);
    const sf::Vector3& First() const { return first_; }
    const sf::Vector3& Second() const { return second_; }

protected:
    void Load(const sf::Fields& f) override;
    void LateUpdate() override;

private:
    void Place();

    sf::Vector3 first_{0, 0, 0};
    sf::Vector3 second_{0, 0, 0};
    float travelled_ = 0.0f;  // metres the streak's head has run along the line
};
