#pragma once
// The flow controller: one instance for the whole run. It answers the numbered flow events
// the buttons of the level scenes send (next level, replay, main menu, quit, more games, rate)
// and the back key outside the menu's own window stack.
#include <string>

#include "game/foundation/GameConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class GameLogic : public sf::Component {
public:
    static constexpr const char* kObjectName = "GameLogic";
    // The scene names the flow knows; only "Start" and the maps are ever loaded.
    static constexpr const char* kLoadingScene = "Loading";
    static constexpr const char* kMenuScene = "Menu";
    static constexpr const char* kStartScene = "Start";
    static constexpr const char* kStoreDetailsPrefix = GameConfig::storeDetailsPrefix;
    static constexpr const char* kPackageId = GameConfig::applicationIdentifier;

    static sf::Ref<GameLogic> Instance;

    // The run-wide instance, created on first use (the splash scene makes it).
    static GameLogic& Ensure();

    void OnGameNext();
    void OnGameRestart();
    void OnMainMenu();
    void OnBackToStart();
    void OnGameStart();
    void OnGameQuit();
    void OnGameMore();
    void OnGameRate();
    // The phone's back key, released: Escape on the desktop.
    void OnBackKey();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    bool duplicate_ = false;
};
