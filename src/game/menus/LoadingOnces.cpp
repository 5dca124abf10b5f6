#include "game/menus/LoadingOnces.h"

#include "platform/engine/Engine.h"

sf::Ref<LoadingOnces> LoadingOnces::Instance;

void LoadingOnces::Awake() {
    currentGameLanguage = GameLanguage::English;
    if (Instance) return;
    Instance = this;
    sf::Engine::Get().DontDestroyOnLoad(gameObject());
}

void LoadingOnces::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}
