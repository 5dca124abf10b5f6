/*
 * Looks up the rocket model and the player's event hub, then checks the ammunition counts every
 * frame and switches the model off when both are zero. Start and OnEnable both run the search,
 * which keeps whatever was found before.
 */
#include "game/combat/RPGBulletDeal.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/fps/FirstPersonController.h"
#include "platform/fps/PlayerEventHandler.h"

using namespace sf;

void RPGBulletDeal::Load(const Fields& f) { f.Get("bullet", bulletName_); }

void RPGBulletDeal::Start() { FindPlayer(); }

void RPGBulletDeal::OnEnable() { FindPlayer(); }

void RPGBulletDeal::FindPlayer() {
    if (!bullet && !bulletName_.empty())
        if (Transform* model = transform()->Find(bulletName_)) bullet = model->gameObject();
    // Parents are searched first; the tagged player body is the fallback.
    if (player) return;
    player = gameObject()->GetComponentInParent<fps::PlayerEventHandler>();
    if (player) return;
    if (GameObject* body = Engine::Get().FindWithTag(fps::kPlayerTag))
        player = body->GetComponentInChildren<fps::PlayerEventHandler>();
}

void RPGBulletDeal::Update() {
    fps::PlayerEventHandler* hub = player.Get();
    GameObject* model = bullet.Get();
    if (!hub || !model || !model->ActiveSelf()) return;
    // Both counts must be 0: with 0 loaded and 1 spare the rocket stays visible.
    if (hub->CurrentWeaponLoaded.Get() == 0 && hub->CurrentWeaponSpare.Get() == 0) model->SetActive(false);
}
