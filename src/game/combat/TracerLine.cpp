#include "game/combat/TracerLine.h"

#include <algorithm>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void TracerLine::Load(const sf::Fields& f) {
    f.Get("width", width);
    f.Get("gap", gap);
    f.Get("streakLength", streakLength);
    f.Get("speed", speed);
}

void TracerLine::SetPositions(const sf::Vector3& first, const sf::Vector3& second) {
    first_ = first;
    second_ = second;
    travelled_ = 0.0f;
    Place();
}

void TracerLine::LateUpdate() {
    if (streakLength <= 0.0f) return;
    travelled_ += speed * sf::Time::deltaTime();
    Place();
}

// The drawn part of the line, in metres from the first point: past the gap and, for a streak,
// the stretch behind its head.
void TracerLine::Place() {
    const sf::Vector3 span = second_ - first_;
    const float length = glm::length(span);
    const sf::Vector3 direction = length > 0.0f ? span / length : sf::Vector3(0, 0, 1);
    float from = std::clamp(gap, 0.0f, length);
    float to = length;
    if (streakLength > 0.0f) {
        to = std::clamp(travelled_, from, length);
        from = std::clamp(travelled_ - streakLength, from, to);
        if (travelled_ - streakLength >= length) from = to = length;  // arrived: nothing left to draw
    }
    sf::Transform* t = transform();
    t->SetPosition(first_ + direction * ((from + to) * 0.5f));
    if (length > 0.0f) t->SetRotation(sf::LookRotation(direction));
    t->SetLocalScale(sf::Vector3(to > from ? width : 0.0f, to > from ? width : 0.0f, to - from));
}
