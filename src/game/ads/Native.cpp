/*
 * Loads a scene in the background with its activation held back, polls the progress each frame and
 * lets a tap release it. Load stores the widget paths that Awake resolves into components, so it
 * has to run first; Start then wires the clicks.
 */
#include "game/ads/Native.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Os.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiPaths.h"

void Native::Load(const sf::Fields& f) {
    f.Get("title", titlePath);
    f.Get("socialContext", socialContextPath);
    f.Get("callToAction", callToActionPath);
    f.Get("callToActionButton", callToActionButtonPaths);
    f.Get("defaultGPUrl", defaultGPUrl);
    f.Get("defaultiOSUrl", defaultiOSUrl);
    if (f.Has("coverSprite")) coverSprite = sf::Resources::Load<sf::Texture>(f.String("coverSprite"));
    if (f.Has("iconSprite")) iconSprite = sf::Resources::Load<sf::Texture>(f.String("iconSprite"));
}

void Native::Awake() {
    const sf::Transform& self = *transform();
    if (!titlePath.empty()) title = sf::FindRelativeComponent<sf::Text>(self, titlePath);
    if (!socialContextPath.empty()) socialContext = sf::FindRelativeComponent<sf::Text>(self, socialContextPath);
    if (!callToActionPath.empty()) callToAction = sf::FindRelativeComponent<sf::Text>(self, callToActionPath);
    // A path that leads to no button is dropped, so this list can be shorter than the list of
    // paths.
    for (const std::string& path : callToActionButtonPaths)
        if (sf::Button* b = sf::FindRelativeComponent<sf::Button>(self, path)) callToActionButton.emplace_back(b);
}

void Native::Start() {
    if (sf::Button* own = GetComponent<sf::Button>()) own->onClick.AddListener([this] { OnTapToContinue(); });
    for (const auto& ref : callToActionButton) {
        sf::Button* button = ref.Get();
        if (!button) continue;
        // Clears earlier handlers so that a click only opens the link. This includes the tap
        // handler added above, should the window's own button be listed here.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { sf::os::OpenURL(defaultGPUrl); });
    }
}

void Native::LoadScene(const std::string& sceneName) {
    async = sf::SceneManager::LoadSceneAsync(sceneName);
    // Without this the new scene could take over as soon as it had loaded, before the player taps.
    async->allowSceneActivation = false;
}

void Native::Update() {
    if (!async || async->progress() < kReadyProgress) return;
    if (sf::Transform* loading = transform()->Find(kLoadingChild)) loading->gameObject()->SetActive(false);
    if (sf::Transform* tap = transform()->Find(kTapChild)) tap->gameObject()->SetActive(true);
}

void Native::OnTapToContinue() {
    // An early tap is not remembered: one at progress 0.5 does nothing, and the player must tap
    // again once 0.9 is reached.
    if (async && async->progress() >= kReadyProgress) async->allowSceneActivation = true;
}
