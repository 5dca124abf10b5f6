/*
 * Wires the panel's buttons and toggles to the archive, the audio, the scene scale and the scene
 * loader. The same panel serves the menu and a level, told apart by whether a window stack exists,
 * and that test decides which buttons show, how the panel closes and whether the game clock stops.
 * Opening sets the toggles from the archive; a switch writes back there and applies the change.
 * Any way back into play must go through HoldLevel(false), or the clock stays at zero.
 */
#include "game/menus/Setting.h"

#include "game/ads/CommHelper.h"
#include "game/ads/MirelAdsManager.h"
#include "game/foundation/ArchiveData.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/EventStringEnum.h"
#include "game/menus/LoadingOnces.h"
#include "game/menus/LoadingScenesManager.h"
#include "game/menus/MenuButtons.h"
#include "game/menus/SceneResolution.h"
#include "game/menus/UIMainController.h"
#include "game/online/BackendManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Toggle.h"

namespace {
void Show(sf::Button* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}
}  // namespace

bool Setting::InMenu() { return UIMainController::GetInstance() != nullptr; }

void Setting::Awake() {
    sf::Transform* root = transform();
    close_ = menus::FindButton(root, kCloseButton);
    privacy_ = menus::FindButton(root, kPrivacyButton);
    reload_ = menus::FindButton(root, kReloadButton);
    backMain_ = menus::FindButton(root, kBackMainButton);
    quit_ = menus::FindButton(root, kQuitButton);
    music_ = menus::FindToggle(root, kMusicToggle);
    sound_ = menus::FindToggle(root, kSoundToggle);
    lowResolution_ = menus::FindToggle(root, kLowResolutionToggle);
    menus::OnClick(close_.Get(), this, "Setting.Close", [this] { OnClose(); });
    menus::OnClick(privacy_.Get(), this, "Setting.Privacy", [this] { OnPrivacy(); });
    menus::OnClick(reload_.Get(), this, "Setting.Reload", [this] { OnReload(); });
    menus::OnClick(backMain_.Get(), this, "Setting.BackMain", [this] { OnBackToMenu(); });
    menus::OnClick(quit_.Get(), this, "Setting.Quit", [this] { OnQuitGame(); });
    menus::OnToggle(music_.Get(), this, "Setting.Music", [this](bool on) { OnMusicChanged(on); });
    menus::OnToggle(sound_.Get(), this, "Setting.Sound", [this](bool on) { OnSoundChanged(on); });
    menus::OnToggle(lowResolution_.Get(), this, "Setting.LowResolution", [this](bool on) { OnLowResolutionChanged(on); });
}

void Setting::OnEnable() {
    MirelAdsManager::GetInstance()->ShowBanner();
    if (InMenu()) {
        Show(reload_.Get(), false);
        Show(backMain_.Get(), false);
        Show(quit_.Get(), true);
    } else {
        HoldLevel(true);
    }
    const ArchiveData& archive = ArchiveData::GetInstance();
    if (sf::Toggle* music = music_.Get()) music->SetIsOn(archive.GetMusicIsOn());
    if (sf::Toggle* sound = sound_.Get()) sound->SetIsOn(archive.GetSoundIsOn());
    if (sf::Toggle* low = lowResolution_.Get()) low->SetIsOn(archive.GetLowResolutionScene());
}

// In the menu the banner belongs to the open panel: it would otherwise stay over the lobby's
// buttons. In a level the level owns it.
void Setting::OnDisable() {
    // Does nothing in the menu, where the clock was not held, or after a button has already
    // released it.
    HoldLevel(false);
    if (InMenu())
        if (MirelAdsManager* ads = MirelAdsManager::FindInstance()) ads->HideBanner();
}

// A level stands still behind the open panel, as it does behind the pause screen.
void Setting::HoldLevel(bool hold) {
    // Protects the saved scale: a hold at scale 1 saves 1 and sets 0; a second hold would save 0,
    // and the release would then leave the level frozen.
    if (hold == holdingLevel_) return;
    holdingLevel_ = hold;
    if (hold) {
        heldTimeScale_ = sf::Time::timeScale();
        sf::Time::SetTimeScale(0.0f);
    } else {
        sf::Time::SetTimeScale(heldTimeScale_);
    }
}

void Setting::OnMusicChanged(bool on) {
    ArchiveData::GetInstance().SetMusicIsOn(on);
    if (AudioManager* audio = AudioManager::instance.Get()) audio->isMusicVolumeOn(on);
}

void Setting::OnSoundChanged(bool on) {
    ArchiveData::GetInstance().SetSoundIsOn(on);
    if (AudioManager* audio = AudioManager::instance.Get()) audio->isSoundVolumeOn(on);
    // Comes after the archive and the audio manager have the new value, so a listener that reads
    // either one finds it.
    EventDispatcher::GetInstance().GetEventManagerInstance().TriggerEvent(EventStringEnum::OnVolumeChanged);
}

void Setting::OnLowResolutionChanged(bool on) {
    ArchiveData::GetInstance().SetLowResolutionScene(on);
    SceneResolution::Apply(on);
}

void Setting::OnClose() {
    // In the menu the top of the stack is popped, which must be this panel; in a level the panel
    // only switches itself off, and OnDisable lets the clock run again.
    if (UIMainController* stack = UIMainController::GetInstance()) {
        stack->Pop();
    } else {
        gameObject()->SetActive(false);
    }
}

void Setting::OnPrivacy() { CommHelper::ShowPrivacyDetail(); }

// Leaving a level this way pays nothing: only a finished level's reward is paid.
void Setting::OnBackToMenu() {
    // Released before the load, so that the time scale of zero does not carry over into the next
    // scene.
    HoldLevel(false);
    if (LoadingOnces* once = LoadingOnces::Instance.Get()) once->isShowAdsFromSettlement = true;
    LoadingScenesManager::GetInstance().LoadStartScene();
}

void Setting::OnReload() {
    HoldLevel(false);
    LoadingScenesManager::GetInstance().ReloadNowScene();
}

void Setting::OnQuitGame() {
    if (BackendManager* backend = BackendManager::instance.Get()) backend->ClearBackendData();
    StartCoroutine(ExitAfterDelay());
}

sf::Routine Setting::ExitAfterDelay() {
    // Real seconds, because in a level the clock is still held at zero here and a wait in game
    // time would not end.
    co_await sf::RealSeconds(kExitDelay);
    CommHelper::ExitGame();
}
