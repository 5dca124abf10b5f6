/*
 * Turns the numbered flow events and the back key into scene loads, quitting and store links. The
 * first copy to wake becomes the run-wide instance and subscribes its handlers; its destruction
 * undoes both. Next level and replay leave flags in LoadingOnces before the start scene is loaded,
 * which is how the player's choice outlives the scene change.
 */
#include "game/menus/GameLogic.h"

#include "game/foundation/Events.h"
#include "game/foundation/GameConfig.h"
#include "game/menus/LoadingOnces.h"
#include "game/menus/LoadingScenesManager.h"
#include "game/menus/UIMainController.h"
#include "game/session/GameController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Os.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/window/Input.h"
#include "platform/engine/window/KeyNames.h"
#include "platform/tween/NumberedEvents.h"

sf::Ref<GameLogic> GameLogic::Instance;

namespace {
// Must list the same events as Subscribe: one subscribed there but absent here would keep a
// listener that points at a destroyed object.
constexpr Events kHandled[] = {Events::GAMERESTART, Events::MAINMENU, Events::BACKTOSTART, Events::GAMENEXT,
                               Events::GAMESTART,   Events::GAMEQUIT, Events::GAMEMORE,    Events::GAMERATE};

// Subscribe and Unsubscribe both build their key here, from the object and the event number, so
// that a removal names exactly the listener that was added.
sf::tween::NumberedEventListener Listener(const GameLogic* self, Events event) {
    return {self, "GameLogic." + std::to_string(EventNumber(event))};
}
}  // namespace

GameLogic& GameLogic::Ensure() {
    // Relies on Awake having run by the time AddComponent returns, since it is Awake that sets the
    // Instance returned below.
    if (!Instance) sf::CreateObject(kObjectName)->AddComponent<GameLogic>();
    return *Instance;
}

// A second copy (a scene that brings its own) removes itself: the first one keeps the flow.
void GameLogic::Awake() {
    if (Instance && Instance.Get() != this) {
        // Tells OnDestroy that this copy never subscribed and has nothing to undo.
        duplicate_ = true;
        sf::Engine::Get().Destroy(gameObject());
        return;
    }
    Instance = this;
    sf::Engine::Get().DontDestroyOnLoad(gameObject());
    Subscribe();
}

void GameLogic::OnDestroy() {
    if (duplicate_) return;
    Unsubscribe();
    if (Instance.Get() == this) Instance.Reset();
}

void GameLogic::Subscribe() {
    auto& numbered = sf::tween::NumberedEvents::Instance();
    auto on = [&](Events event, void (GameLogic::*handler)()) {
        // The event's argument is ignored; the handlers take none.
        numbered.Subscribe(EventNumber(event), Listener(this, event), [this, handler](const std::any&) { (this->*handler)(); });
    };
    on(Events::GAMERESTART, &GameLogic::OnGameRestart);
    on(Events::MAINMENU, &GameLogic::OnMainMenu);
    on(Events::BACKTOSTART, &GameLogic::OnBackToStart);
    on(Events::GAMENEXT, &GameLogic::OnGameNext);
    on(Events::GAMESTART, &GameLogic::OnGameStart);
    on(Events::GAMEQUIT, &GameLogic::OnGameQuit);
    on(Events::GAMEMORE, &GameLogic::OnGameMore);
    on(Events::GAMERATE, &GameLogic::OnGameRate);
}

void GameLogic::Unsubscribe() {
    auto& numbered = sf::tween::NumberedEvents::Instance();
    for (Events event : kHandled) numbered.Unsubscribe(EventNumber(event), Listener(this, event));
}

void GameLogic::OnGameNext() {
    // The flags are set before the load is asked for, so they are in place when the next scene
    // reads them. Without LoadingOnces the start scene still loads, only with no flags.
    if (LoadingOnces* once = LoadingOnces::Instance.Get()) {
        once->isShowAdsFromSettlement = true;
        once->isToNextLevel = true;
    }
    LoadingScenesManager::GetInstance().LoadStartScene();
}

void GameLogic::OnGameRestart() {
    if (LoadingOnces* once = LoadingOnces::Instance.Get()) {
        once->isShowAdsFromSettlement = true;
        once->isRetryCurrentLevel = true;
    }
    LoadingScenesManager::GetInstance().LoadStartScene();
}

void GameLogic::OnMainMenu() {
    // Sets neither the next-level nor the retry flag, which is all that sets this apart from the
    // two handlers above.
    if (LoadingOnces* once = LoadingOnces::Instance.Get()) once->isShowAdsFromSettlement = true;
    LoadingScenesManager::GetInstance().LoadStartScene();
}

void GameLogic::OnBackToStart() { LoadingScenesManager::GetInstance().LoadStartScene(); }
void GameLogic::OnGameStart() { LoadingScenesManager::GetInstance().LoadStartScene(); }
void GameLogic::OnGameQuit() { sf::Engine::Get().Quit(); }
void GameLogic::OnGameMore() { sf::os::OpenURL(std::string(GameConfig::MoreGameAndroidUrl)); }
void GameLogic::OnGameRate() { sf::os::OpenURL(std::string(kStoreDetailsPrefix) + kPackageId); }

void GameLogic::Update() {
    // Acts on release, so holding the key down does not repeat the action.
    if (sf::Input::GetKeyUp(sf::keys::kEscape)) OnBackKey();
}

// In the menu scene the window stack owns the back key (settings, and quitting on a double
// press); quitting here as well would end the game on the first press. In a level the back
// key pauses and resumes, as the pause button does.
void GameLogic::OnBackKey() {
    const std::string scene = sf::SceneManager::GetActiveSceneName();
    if (scene == kMenuScene) {
        LoadingScenesManager::GetInstance().LoadStartScene();
    } else if (scene == kStartScene) {
        // Quits only when the start scene has no window stack to take the key.
        if (!UIMainController::GetInstance()) sf::Engine::Get().Quit();
    } else if (GameController::instance) {
        // Any other scene counts as a level only while a GameController exists; without one the
        // key does nothing. The same event serves for pausing and resuming.
        sf::tween::NumberedEvents::Instance().Dispatch(EventNumber(Events::GAMEPAUSE));
    }
}
