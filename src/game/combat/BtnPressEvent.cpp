/*
 * Notes the press and its time, then asks the game manager, if there is one, to show the weapon
 * choice at once.
 */
#include "game/combat/BtnPressEvent.h"

#include "game/session/GameManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Time.h"

void BtnPressEvent::Load(const sf::Fields& f) { f.Get("pressShowTime", pressShowTime); }

void BtnPressEvent::OnPointerDown(sf::PointerEventData&) {
    isPointDown = true;
    lastPressTime = sf::Time::time();
    isShowChooseWeaponPlane = true;
    if (GameManager* manager = GameManager::Instance.Get()) manager->ShowWeaponChooseInGame(true);
}
