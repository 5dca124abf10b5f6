/*
 * Loads a scene in the background while a bar image slides along with the progress, and lets the
 * scene in only after the bar has stood full for a moment.
 */
#include "game/menus/LoadingGame.h"

#include "game/foundation/GameUtility.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"

sf::Ref<LoadingGame> LoadingGame::Instance;

void LoadingGame::Awake() {
    Instance = this;
    continueButton_ = GameUtility::FindDeepChild<sf::Button>(transform(), kContinueName);
    slider_ = GameUtility::FindDeepChild<sf::RectTransform>(transform(), kSliderName);
}

void LoadingGame::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

// The bar's image slides from the left edge to the full width as the load goes on.
sf::Routine LoadingGame::LoadScene(std::string sceneName) {
    auto load = sf::SceneManager::LoadSceneAsync(sceneName);
    // Set before the first wait, so that a quick load cannot switch scenes before the bar is full.
    load->allowSceneActivation = false;
    // The window may be destroyed during a wait, so the reference is tested again before each
    // move.
    sf::Ref<sf::RectTransform> slider = slider_;
    const float height = slider ? slider->anchoredPosition().y : 0.0f;
    const float width = slider ? slider->rect().Width() : 0.0f;
    if (slider) slider->SetAnchoredPosition({0, height});
    for (;;) {
        co_await sf::EndOfFrame();
        const float p = load->progress();
        // Progress stops at this value while activation is held back; waiting for 1 would never
        // end. With a width of 400, progress 0.45 puts the bar at 180, and the last step jumps to
        // 400.
        if (p >= kActivationHold) break;
        if (slider) slider->SetAnchoredPosition({width * p, height});
    }
    if (slider) slider->SetAnchoredPosition({width, height});
    co_await sf::Seconds(kFullBarWait);
    load->allowSceneActivation = true;
}
