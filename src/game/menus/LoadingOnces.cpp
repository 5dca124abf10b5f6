#include "game/menus/LoadingOnces.h"

#include "game/foundation/ResourceManager.h"
#include "platform/engine/Engine.h"

sf::Ref<LoadingOnces> LoadingOnces::Instance;

void LoadingOnces::Awake() {
    currentGameLanguage = GameLanguage::English;
    if (Instance) return;
    Instance = this;
    sf::Engine::Get().DontDestroyOnLoad(gameObject());
}

// The shop and the weapon choosers read the descriptions; they are loaded once for the run.
void LoadingOnces::Start() {
    if (Instance.Get() != this) return;
    ResourceManager::GetInstance().LoadWeaponMessageThings();
}

void LoadingOnces::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}
