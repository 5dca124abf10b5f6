/*
 * Wraps the engine's scene loader behind one shared object: an asynchronous load for the menu
 * scene, a direct one for restarts.
 */
#include "game/menus/LoadingScenesManager.h"

#include "platform/engine/SceneManager.h"

LoadingScenesManager& LoadingScenesManager::GetInstance() {
    static LoadingScenesManager instance;
    return instance;
}

void LoadingScenesManager::LoadStartScene() { sf::SceneManager::LoadSceneAsync(kStartScene); }

void LoadingScenesManager::ReloadNowScene() { sf::SceneManager::LoadScene(sf::SceneManager::GetActiveSceneName()); }
