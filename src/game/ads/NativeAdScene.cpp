/*
 * Shows and logs a ready text on waking, and quits the engine from a coroutine shortly after
 * NextScene.
 */
#include "game/ads/NativeAdScene.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiPaths.h"

void NativeAdScene::Load(const sf::Fields& f) { f.Get("statusText", statusTextPath); }

void NativeAdScene::Awake() {
    if (!statusTextPath.empty()) statusText = sf::FindRelativeComponent<sf::Text>(*transform(), statusTextPath);
    // Fallback for a missing path or one that finds nothing: a text among the children, inactive
    // ones included.
    if (!statusText) statusText = gameObject()->GetComponentInChildren<sf::Text>(true);
    if (sf::Text* t = statusText.Get()) t->text = kReadyText;
    sf::log::Info(kReadyText);
}

void NativeAdScene::NextScene() { StartCoroutine(QuitLater()); }

sf::Routine NativeAdScene::QuitLater() {
    co_await sf::Seconds(kQuitDelay);
    sf::Engine::Get().Quit();
}
