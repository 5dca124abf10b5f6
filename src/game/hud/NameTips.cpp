#include "game/hud/NameTips.h"

#include <cmath>

#include "game/session/Health.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Text.h"
#include "platform/fps/PlayerEventHandler.h"

namespace {
constexpr const char* kHpPrefix = "HP: ";

bool Within(const sf::Transform* t, const sf::Transform* root) {
    for (; t; t = t->Parent())
        if (t == root) return true;
    return false;
}

// The enemy a hit collider belongs to: its Health, on itself or an ancestor.
Health* EnemyOf(const sf::Transform& t) { return t.gameObject()->GetComponentInParent<Health>(); }
}  // namespace

void NameTips::Load(const sf::Fields& f) {
    f.Get("enemyMask", enemyMask);
    f.Get("AssistedTargetingRadius", AssistedTargetingRadius);
}

void NameTips::Awake() {
    if (!label) label = GetComponent<sf::Text>();
    SetLabelVisible(false);
}

// A label on this object is switched off on its own (the object keeps tracking); a label on
// another object is hidden with its object.
void NameTips::SetLabelVisible(bool visible) {
    if (!label) return;
    if (label->gameObject() == gameObject())
        label->SetEnabled(visible);
    else
        label->gameObject()->SetActive(visible);
}

void NameTips::Start() { FindCamera(); }

void NameTips::FindCamera() {
    if (!playerCamera)
        if (sf::Camera* camera = sf::Camera::main()) playerCamera = camera->transform();
    if (!player)
        if (sf::GameObject* p = sf::Engine::Get().FindWithTag(kPlayerTag))
            player = p->GetComponent<sf::fps::PlayerEventHandler>();
}

void NameTips::Update() {
    if (!player || !player->Dead.Get()) Track();
    Show();
}

void NameTips::Track() {
    if (!playerCamera) return;
    sf::RaycastHit hit;
    if (!sf::Physics::SphereCast(playerCamera->Position(), AssistedTargetingRadius, playerCamera->Forward(), hit,
                                 sf::kInfinity, enemyMask) ||
        !hit.transform()) {
        trackedEnemy.Reset();
        return;
    }
    sf::Transform* enemy = hit.transform();
    trackedEnemy = BehindCover(*enemy) ? nullptr : enemy;
}

// Cover is anything on the way to the enemy that is neither an enemy part nor a trigger. The
// enemy's own colliders and the player's own body never count as cover (the line starts
// inside the player and ends inside the enemy).
bool NameTips::BehindCover(const sf::Transform& enemy) const {
    const int coverMask = ~enemyMask & ~(1 << kTriggerLayer);
    const sf::Vector3 from = playerCamera->Position();
    const sf::Vector3 to = enemy.Position();
    const sf::Vector3 line = to - from;
    const float length = sf::Distance(from, to);
    if (length <= 0.0f) return false;
    const Health* owner = EnemyOf(enemy);
    const sf::Transform* enemyRoot = owner ? owner->transform() : &enemy;
    const sf::Transform* playerRoot = player ? player->transform() : nullptr;
    for (const sf::RaycastHit& h : sf::Physics::RaycastAll(from, line / length, length, coverMask)) {
        const sf::Transform* t = h.transform();
        if (Within(t, enemyRoot) || (playerRoot && Within(t, playerRoot))) continue;
        return true;
    }
    return false;
}

void NameTips::Show() {
    if (!label) return;
    const Health* enemy = trackedEnemy ? EnemyOf(*trackedEnemy) : nullptr;
    if (!enemy) {
        SetLabelVisible(false);
        return;
    }
    label->SetText(LabelText(*enemy, enemy->GetHealth()));
    SetLabelVisible(true);
}

// "{0:##}": the rounded percentage without leading zeros, so 0 prints no digits at all.
std::string NameTips::LabelText(const Health&, float percent) const {
    const long rounded = std::lround(percent);
    return std::string(kHpPrefix) + (rounded == 0 ? std::string() : std::to_string(rounded)) + "%";
}
