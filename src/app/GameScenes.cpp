#include "app/GameScenes.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"

namespace sfapp {
namespace {
// The splash shows for one frame and moves on to the menu scene.
class SplashLoader : public sf::Component {
protected:
    void Start() override { sf::SceneManager::LoadScene(kMenuScene); }
};
}  // namespace

void RegisterGameScenes() {
    sf::SceneManager::Register(kSplashScene, [] { sf::CreateObject("Splash")->AddComponent<SplashLoader>(); });
    sf::SceneManager::Register(kMenuScene, [] { sf::CreateObject("Start"); });
}

}  // namespace sfapp
