/*
 * Each toast hangs itself under the anchor registered by UITipsController and checks the shared
 * start time against the clock every frame. Enabling any toast rewrites that shared time, so the
 * check concerns the newest toast, not the one that runs it.
 */
#include "game/hud/Tips.h"

#include <chrono>

#include "game/foundation/GameUtility.h"
#include "game/hud/UITipsController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Text.h"

std::int64_t Tips::lastTipsTime = 0;
std::function<std::int64_t()> Tips::utcNow = [] {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
};

void Tips::Awake() { textContent = GameUtility::FindDeepChild<sf::Text>(transform(), kContentName); }

void Tips::OnEnable() {
    lastTipsTime = utcNow();
    sf::log::Info(kShownLog + std::to_string(lastTipsTime));
    if (UITipsController* anchor = UITipsController::GetInstance()) {
        sf::Transform* self = transform();
        self->SetParent(anchor->transform(), false);
        self->SetLocalScale({1, 1, 1});
        self->SetLocalPosition({0, 0, 0});
        self->SetLocalRotation({1, 0, 0, 0});
    }
}

void Tips::Update() {
    // The comparison is strict: with a start of 100, readings of 100 and 101 keep the toast and
    // 102 destroys it.
    if (utcNow() - lastTipsTime > kLifetimeSeconds) sf::Destroy(gameObject());
}

void Tips::ShowTips(const std::string& content) {
    if (sf::Text* t = textContent.Get()) t->text = content;
}
