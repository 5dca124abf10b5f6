#include "game/hud/EnemyNameTips.h"

#include <charconv>

#include "game/session/Health.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/fps/PlayerEventHandler.h"

void EnemyNameTips::Awake() {
    NameTips::Awake();
    FindCamera();
}

// The camera of the player's first-person camera child.
void EnemyNameTips::FindCamera() {
    sf::GameObject* p = sf::Engine::Get().FindWithTag(kPlayerTag);
    if (!p) return;
    if (!player) player = p->GetComponent<sf::fps::PlayerEventHandler>();
    if (!playerCamera)
        if (sf::Camera* camera = p->GetComponentInChildren<sf::Camera>()) playerCamera = camera->transform();
}

// "{0} ({1}%)": the enemy's name and the percentage in full precision.
std::string EnemyNameTips::LabelText(const Health& enemy, float percent) const {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, percent).ptr;  // shortest exact form
    return enemy.gameObject()->Name() + " (" + std::string(digits, end) + "%)";
}
