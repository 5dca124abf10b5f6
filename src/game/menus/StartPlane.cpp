/*
 * Wires the title panel's three buttons and asks for the menu music whenever the panel comes to
 * the front. Play and more games push a window on the stack, which covers this one; rate opens a
 * web address.
 */
#include "game/menus/StartPlane.h"

#include <string>

#include "game/foundation/AudioManager.h"
#include "game/foundation/GameConfig.h"
#include "game/menus/MenuButtons.h"
#include "game/menus/UIMainController.h"
#include "platform/engine/Os.h"
#include "platform/engine/ui/Button.h"

namespace {
void PlayMenuMusic() {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayBackGroundMusic(MusicType::Music_MainInterface, true);
}
}  // namespace

void StartPlane::Awake() {
    play_ = menus::FindButton(transform(), kPlayButton);
    more_ = menus::FindButton(transform(), kMoreButton);
    rate_ = menus::FindButton(transform(), kRateButton);
    menus::OnClick(play_.Get(), this, "StartPlane.Play", [] {
        // The stack is looked up at the press, not at the wiring, so this Awake may run before the
        // controller's.
        if (UIMainController* stack = UIMainController::GetInstance()) stack->Push(::UIType::MapChoosePlane);
    });
    menus::OnClick(more_.Get(), this, "StartPlane.More", [] {
        if (UIMainController* stack = UIMainController::GetInstance()) stack->Push(::UIType::MoreGame);
    });
    menus::OnClick(rate_.Get(), this, "StartPlane.Rate", [] { sf::os::OpenURL(std::string(GameConfig::RateGameAndroidUrl)); });
}

// The first showing and the return from a covering window arrive by different hooks, so both ask
// for the music.
void StartPlane::OnWindowEnable() { PlayMenuMusic(); }
void StartPlane::OnWindowEnter() { PlayMenuMusic(); }
