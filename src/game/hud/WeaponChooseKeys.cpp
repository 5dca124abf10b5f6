/*
 * Polls Q and the mouse wheel every frame and turns them into calls that open or close the list,
 * made only when the wanted state changes.
 */
#include "game/hud/WeaponChooseKeys.h"

#include "game/session/GameController.h"
#include "game/session/GameManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Time.h"
#include "platform/engine/window/Input.h"

void WeaponChooseKeys::Load(const sf::Fields& f) { f.Get("wheelShowSeconds", wheelShowSeconds); }

void WeaponChooseKeys::Update() {
    GameManager* level = GameManager::Instance.Get();
    GameController* controller = GameController::instance.Get();
    if (!level) return;
    const bool playing = controller && controller->curStatu == GameController::GameStatu::INGAME;
    // Unscaled time lets the wheel's delay run out even while game time is stopped.
    const float now = sf::Time::unscaledTime();
    if (playing && sf::Input::mouseScrollDelta().y != 0.0f) shownUntil_ = now + wheelShowSeconds;
    const bool want = playing && (sf::Input::GetKey(kKey) || now < shownUntil_);
    if (want == showing_) return;
    // If a choice closes the list while Q is still held, this stays true, so the list does not
    // reopen until Q is released and pressed again.
    showing_ = want;
    // A choice made from the list closes it already; only an open list is closed here.
    if (want || level->isShowWeaponChoosePlane) level->ShowWeaponChooseInGame(want);
}
