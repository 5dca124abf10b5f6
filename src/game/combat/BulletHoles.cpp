#include "game/combat/BulletHoles.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/MeshRenderer.h"

namespace {
constexpr float kSize = 0.09f;        // metres across
constexpr float kOffSurface = 0.012f;  // over the face it marks, so depth does not fight

// A turn of the mark about its normal, from where it is: varied, yet the same on every run and
// drawn from no random stream, so marks change nothing a seed decides.
float TurnAt(const sf::Vector3& p) {
    const float h = std::sin(p.x * 12.9898f + p.y * 78.233f + p.z * 37.719f) * 43758.5453f;
    return (h - std::floor(h)) * 360.0f;
}
}  // namespace

BulletHoles* BulletHoles::instance_ = nullptr;

BulletHoles::~BulletHoles() {
    if (instance_ == this) instance_ = nullptr;
}

BulletHoles* BulletHoles::Ring() {
    if (!instance_) instance_ = sf::CreateObject("BulletHoles")->AddComponent<BulletHoles>();
    return instance_;
}

void BulletHoles::Mark(const sf::Vector3& point, const sf::Vector3& normal) {
    const float length = glm::length(normal);
    if (length < 1e-4f) return;
    Ring()->Place(point, normal / length);
}

void BulletHoles::Place(const sf::Vector3& point, const sf::Vector3& normal) {
    if (holes_.size() < kCount) {
        sf::GameObject* hole = sf::CreateObject("BulletHole", &gameObject()->transform());
        hole->transform().SetLocalScale({kSize, kSize, 1});
        auto* r = hole->AddComponent<sf::MeshRenderer>();
        r->SetPrimitive("Quad");
        r->SetTexture(kTexture);
        r->material.color = {1, 1, 1, 0.99f};  // see-through: drawn after the walls, over them
        holes_.push_back(hole);
    }
    sf::GameObject* hole = holes_[next_];
    next_ = (next_ + 1) % kCount;
    // The quad shows its face along -Z: turn that towards the shooter, out of the surface.
    const sf::Vector3 up = std::abs(normal.y) > 0.9f ? sf::vec::Forward : sf::vec::Up;
    const sf::Quaternion facing = sf::LookRotation(-normal, up) * sf::Euler(0, 0, TurnAt(point));
    hole->transform().SetPositionAndRotation(point + normal * kOffSurface, facing);
}
