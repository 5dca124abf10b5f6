#include "game/combat/TracerLine.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

void TracerLine::Load(const sf::Fields& f) { f.Get("width", width); }

void TracerLine::SetPositions(const sf::Vector3& first, const sf::Vector3& second) {
    first_ = first;
    second_ = second;
    const sf::Vector3 span = second - first;
    const float length = glm::length(span);
    sf::Transform* t = transform();
    t->SetPosition((first + second) * 0.5f);
    if (length > 0.0f) t->SetRotation(sf::LookRotation(span / length));
    t->SetLocalScale(sf::Vector3(width, width, length));
}
