/*
 * Creates the run-wide objects in Awake and waits for a call to LoadScene, which starts a timed
 * coroutine that ends in loading the menu scene. The interface size is written to LoadingOnces
 * first, while the splash's rectangle still exists.
 */
#include "game/menus/Splash.h"

#include "game/menus/GameLogic.h"
#include "game/menus/LoadingOnces.h"
#include "game/menus/LoadingScenesManager.h"
#include "platform/engine/ui/RectTransform.h"

sf::Ref<Splash> Splash::Instance;

void Splash::Awake() {
    Instance = this;
    LoadingOnces::Ensure();
    GameLogic::Ensure();
}

void Splash::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void Splash::LoadScene() {
    // The flag is not cleared again, so repeated calls still start one load.
    if (loading_) return;
    loading_ = true;
    StartCoroutine(ShowThenLoad());
}

sf::Routine Splash::ShowThenLoad() {
    co_await sf::Seconds(kShowSeconds);
    if (LoadingOnces* once = LoadingOnces::Instance.Get())
        if (auto* rect = GetComponent<sf::RectTransform>()) {
            const sf::UiRect r = rect->rect();
            once->screenWidth = r.Width();
            once->screenHeight = r.Height();
        }
    LoadingScenesManager::GetInstance().LoadStartScene();
}
