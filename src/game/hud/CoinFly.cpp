/*
 * Flies a coin from a fallen enemy's place on the screen to where the template put it. The message
 * starts Fly, which notes the coin's place and scale, moves and enlarges it, and lets two tweens
 * of equal length bring both back. The coin's object is destroyed on arrival.
 */
#include "game/hud/CoinFly.h"

#include "game/hud/UIMoneyCollect.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"

void CoinFly::Load(const sf::Fields& f) {
    f.Get("flySeconds", flySeconds);
    f.Get("startScale", startScale);
}

bool CoinFly::OnMessage(std::string_view name, const std::any& value) {
    if (name != UIMoneyCollect::kSetOriginMessage) return false;
    // The pointer form of any_cast gives null for another type instead of throwing; the world
    // origin is then used.
    const auto* enemy = std::any_cast<sf::Transform*>(&value);
    Fly(enemy && *enemy ? (*enemy)->Position() : sf::Vector3(0, 0, 0));
    return true;
}

sf::Vector2 CoinFly::StartPoint(const sf::Vector3& world) const {
    sf::RectTransform* rect = GetComponent<sf::RectTransform>();
    sf::RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    if (!rect || !parent) return {0, 0};
    // Anchored positions count from the coin's anchor point on the parent's rect.
    const sf::UiRect area = parent->rect();
    // With a parent from -400 to 400 and an anchor of 1, the anchor point is 400 and the centre
    // becomes -400.
    const sf::Vector2 anchor = area.min + rect->anchorMin * area.Size();
    const sf::Vector2 centre = area.Center() - anchor;
    sf::Camera* camera = sf::Camera::main();
    if (!camera) return centre;
    const sf::Vector3 screen = camera->WorldToScreenPoint(world);
    // A point with no positive depth is not in front of the camera, so its screen position is no
    // use.
    if (screen.z <= 0) return centre;
    return parent->ScreenToLocal({screen.x, screen.y}) - anchor;
}

void CoinFly::Fly(const sf::Vector3& world) {
    sf::RectTransform* rect = GetComponent<sf::RectTransform>();
    if (!rect) return;
    // Read before the next line overwrites it.
    const sf::Vector2 target = rect->anchoredPosition();
    rect->SetAnchoredPosition(StartPoint(world));
    sf::Transform& t = *transform();
    const sf::Vector3 scale = t.LocalScale();
    t.SetLocalScale(scale * startScale);
    sf::tween::Scale(t, scale, flySeconds).SetEase(sf::tween::Ease::InQuad);
    sf::tween::LocalMove(t, sf::Vector3(target.x, target.y, 0), flySeconds)
        .SetEase(sf::tween::Ease::InQuad)
        .OnComplete([this] { sf::Engine::Get().Destroy(gameObject()); });
}

// The completion callback holds a bare `this`, so the tweens must not outlive the coin.
void CoinFly::OnDestroy() { sf::tween::KillAll(transform()); }
