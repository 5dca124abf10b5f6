/*
 * Holds the state that outlives scene changes and does the start-up work of the run. Ensure finds
 * or builds the object, Awake claims Instance, and Start works only on the copy that holds it.
 * Start finishes by letting the splash load its scene, once language, resolution and promotion
 * lists have been dealt with.
 */
#include "game/menus/LoadingOnces.h"

#include "game/ads/PromotionGameManager.h"
#include "game/ads/PromotionManager.h"
#include "game/foundation/GameConfig.h"
#include "game/foundation/ResourceManager.h"
#include "game/menus/FpsOverlay.h"
#include "game/menus/LanguageChoice.h"
#include "game/menus/SceneResolution.h"
#include "game/menus/Splash.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Os.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/l10n/Localization.h"

sf::Ref<LoadingOnces> LoadingOnces::Instance;

LoadingOnces& LoadingOnces::Ensure() {
    if (Instance) return *Instance;
    sf::GameObject* object = nullptr;
    // A template that cannot be loaded or instantiated is replaced by a bare object, so the run
    // can start without it.
    if (auto prefab = sf::Resources::Load<sf::Prefab>(kTemplate)) object = sf::Instantiate(*prefab);
    if (!object) object = sf::CreateObject(kObjectName);
    object->SetName(kObjectName);
    // The template may bring the component itself; a second one is not added. Either way Awake
    // must have set Instance before the return below.
    if (!object->GetComponent<LoadingOnces>()) object->AddComponent<LoadingOnces>();
    return *Instance;
}

void LoadingOnces::Load(const sf::Fields& f) { f.Get("fpsMeasuringDelta", fpsMeasuringDelta); }

void LoadingOnces::Awake() {
    currentGameLanguage = GameLanguage::English;
    // A later copy stops here: it is not kept across scenes, and its Start does nothing.
    if (Instance) return;
    Instance = this;
    isLogEnabled = true;
    sf::Engine::Get().DontDestroyOnLoad(gameObject());
}

void LoadingOnces::Start() {
    if (Instance.Get() != this) return;
    ResourceManager::GetInstance().LoadWeaponMessageThings();
    sf::os::SetTargetFrameRate(GameConfig::targetFrameRate);
    // The overlay's own default interval is overwritten with the one loaded from the scene fields.
    if (GameConfig::isShowFps) gameObject()->AddComponent<FpsOverlay>()->measuringDelta = fpsMeasuringDelta;
    ChooseLanguage(sf::os::DeviceLanguage());
    SceneResolution::ApplyStored();
    // Our other games come from the stored or packaged lists until the title data brings new ones,
    // so the pop-up and the more-games window are full offline too.
    PromotionGameManager& promotion = PromotionGameManager::Create();
    promotion.LoadAtStartUp(true);
    promotion.LoadAtStartUp(false);
    if (!PromotionManager::Instance) gameObject()->AddComponent<PromotionManager>();
    if (Splash* splash = Splash::Instance.Get()) splash->LoadScene();
}

void LoadingOnces::ChooseLanguage(const std::string& deviceLanguage) {
    // The leading :: picks the free function; without it the name would find this member.
    const LanguageChoice choice = ::ChooseLanguage(deviceLanguage);
    currentGameLanguage = choice.gameLanguage;
    sf::l10n::Localization::Instance().SetCurrentLanguage(choice.localizationLanguage);
}

// Coming back from the background lifts any stop of game time (the in-level shop's too).
void LoadingOnces::OnApplicationPause(bool paused) {
    if (paused) {
        sf::log::Info(kPauseLog);
        return;
    }
    sf::Time::SetTimeScale(1.0f);
    sf::log::Info(kEnterLog);
}

void LoadingOnces::OnDestroy() {
    // A copy that never became the instance must not clear the reference to the one that did.
    if (Instance.Get() == this) Instance.Reset();
}
