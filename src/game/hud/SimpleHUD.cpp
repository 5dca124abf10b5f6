/*
 * Drives the in-level display by polling: each Update reads the player's event handler and asks
 * the global events for enemy info and time left, then writes the labels. Awake finds the parts
 * and wires the buttons, and Start adds the hurt overlay, the player and the level number. Head
 * shots and hurts arrive from outside through the static hooks, which reach the current display
 * through Instance. Missing labels or parts are skipped, so a template may leave them out.
 */
#include "game/hud/SimpleHUD.h"

#include <string>

#include "game/ads/MirelAdsManager.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/GameConst.h"
#include "game/foundation/GameUtility.h"
#include "game/session/GameController.h"
#include "game/session/GameManager.h"
#include "game/session/Health.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/fps/GlobalEvents.h"
#include "platform/fps/PlayerDamageHandler.h"
#include "platform/fps/PlayerEventHandler.h"
#include "platform/tween/TransformTweens.h"

// Set in Awake and emptied in OnDestroy; the hooks outlive a display and must check it on each
// call.
sf::Ref<SimpleHUD> SimpleHUD::Instance;

namespace {
constexpr const char* kClickKey = "SimpleHUD";
// The banner's own little animation: it pops in from a larger size.
constexpr float kBannerStartScale = 1.6f;
constexpr float kBannerPopSeconds = 0.25f;

void PlayButtonSound() {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(SoundType::Sound_Button);
}

sf::Button* ButtonOn(const sf::Ref<sf::GameObject>& object) {
    return object ? object->GetComponent<sf::Button>() : nullptr;
}
}  // namespace

void SimpleHUD::InstallHooks() {
    Health::onHeadShot = [] {
        if (SimpleHUD* hud = Instance.Get()) hud->HeadShootEvent();
    };
    // onHurt collects handlers, so a second Add would run the overlay code twice per hit. The
    // head-shot hook above is a plain assignment and needs no such guard.
    static bool hurtHooked = false;
    if (hurtHooked) return;
    hurtHooked = true;
    sf::fps::PlayerDamageHandler::onHurt.Add([](sf::fps::PlayerDamageHandler& handler, const sf::fps::DamageRecord&) {
        SimpleHUD* hud = Instance.Get();
        // A handler that is switched off or has no health left shows no overlay.
        if (hud && handler.IsActiveAndEnabled() && handler.Health() > 0.0f) hud->ShowHurtImage();
    });
}

void SimpleHUD::Load(const sf::Fields& f) {
    f.Get("enemyText", enemyPath_);
    f.Get("hpText", hpPath_);
    f.Get("clipText", clipPath_);
    f.Get("clockText", clockPath_);
    f.Get("lvText", lvPath_);
    f.Get("timeWarnColor", timeWarnColor);
    f.Get("timeWarnDuration", timeWarnDuration);
    f.Get("timeWarnThreshold", timeWarnThreshold);
    f.Get("hurtShowTime", hurtShowTime);
}

// Labels are named by their path below the display; an empty path leaves the label out.
sf::Text* SimpleHUD::Label(const std::string& path) const {
    if (path.empty()) return nullptr;
    // The exact path is tried first; a plain child name at any depth is the fallback.
    sf::Transform* found = transform()->Find(path);
    if (!found) found = GameUtility::FindDeepChild(transform(), path);
    return found ? found->gameObject()->GetComponent<sf::Text>() : nullptr;
}

void SimpleHUD::Awake() {
    Instance = this;
    auto find = [this](const char* name) -> sf::GameObject* {
        sf::Transform* t = GameUtility::FindDeepChild(transform(), name);
        return t ? t->gameObject() : nullptr;
    };
    setting_ = find(kSettingName);
    settingButton_ = find(kSettingButtonName);
    headShot_ = find(kHeadShotName);
    shopButton_ = find(kShopButtonName);
    // A label that is already set wins over its path.
    if (!enemyText) enemyText = Label(enemyPath_);
    if (!hpText) hpText = Label(hpPath_);
    if (!clipText) clipText = Label(clipPath_);
    if (!clockText) clockText = Label(clockPath_);
    if (!lvText) lvText = Label(lvPath_);
    if (setting_) setting_->SetActive(false);
    if (headShot_) headShot_->SetActive(false);
    // Must follow the lookups above, since it wires only the buttons they found.
    WireButtons();
}

void SimpleHUD::WireButtons() {
    if (sf::Button* shop = ButtonOn(shopButton_)) shop->onClick.AddListener(this, kClickKey, [this] { OnShopClicked(); });
    if (sf::Button* set = ButtonOn(settingButton_)) set->onClick.AddListener(this, kClickKey, [this] { OnSettingClicked(); });
}

// Checks the whole hierarchy, so a panel under a hidden parent counts as not shown.
bool SimpleHUD::SettingsShown() const { return setting_ && setting_->ActiveInHierarchy(); }

void SimpleHUD::OnShopClicked() {
    PlayButtonSound();
    if (GameManager* manager = GameManager::Instance.Get()) manager->OnClickBuyBtn();
}

void SimpleHUD::OnSettingClicked() {
    PlayButtonSound();
    if (MirelAdsManager* ads = MirelAdsManager::GetInstance()) ads->ShowNative();
    if (setting_) setting_->SetActive(true);
}

void SimpleHUD::Start() {
    if (sf::Transform* hurt = GameUtility::FindDeepChild(transform(), kHurtImageName)) {
        hurtImage_ = hurt->gameObject()->GetComponent<sf::Image>();
        hurt->gameObject()->SetActive(false);
        // The overlay must not catch touches aimed at the controls beneath it.
        if (hurtImage_) hurtImage_->raycastTarget = false;
    }
    if (!player)
        if (sf::GameObject* p = sf::Engine::Get().FindWithTag(kPlayerTag))
            player = p->GetComponent<sf::fps::PlayerEventHandler>();
    if (lvText) lvText->SetText(std::to_string(GameConst::GetInstance().currentMapLevel));
}

void SimpleHUD::OnDestroy() {
    timeWarningEvent.Kill();
    // Cleared only if it is still this display: a newer one may have taken Instance in its Awake
    // before this one is destroyed.
    if (Instance.Get() == this) Instance.Reset();
}

void SimpleHUD::ShowHurtImage() {
    if (hurtImage_) hurtImage_->gameObject()->SetActive(true);
    hurtShown_ = true;
    // A further hit restarts the full time and does not add to what is left.
    hurtTimeLeft_ = hurtShowTime;
}

void SimpleHUD::Update() {
    UpdateHurt();
    UpdateClip();
    UpdateHealth();
    UpdateEnemies();
    UpdateClock();
}

// The overlay goes in the frame after its time ran out, so it stays hurtShowTime plus at most a frame.
void SimpleHUD::UpdateHurt() {
    // Tested before the subtraction below: with 0.5 s and frames of 0.2 s the time runs 0.3, 0.1,
    // -0.1, and the fourth Update hides the overlay.
    if (hurtShown_ && hurtTimeLeft_ <= 0.0f) {
        if (hurtImage_) hurtImage_->gameObject()->SetActive(false);
        hurtShown_ = false;
    }
    hurtTimeLeft_ -= sf::Time::deltaTime();
}

void SimpleHUD::UpdateClip() {
    if (!clipText || !player) return;
    if (player->CurrentWeaponIndex.Get() <= 0) {
        clipText->SetText(kNoWeaponClip);
        return;
    }
    // Loaded rounds come before the spare ones, so 12 loaded and 90 spare read "12/90".
    clipText->SetText(std::to_string(player->CurrentWeaponLoaded.Get()) + "/" +
                      std::to_string(player->CurrentWeaponSpare.Get()));
}

void SimpleHUD::UpdateHealth() {
    if (!hpText || !player) return;
    // The cast drops the fraction, so 99.9 shows as 99 and 0.6 as 0 although some health is left;
    // negative values show as 0.
    const int health = static_cast<int>(player->Health.Get());
    hpText->SetText(std::to_string(health < 0 ? 0 : health));
}

void SimpleHUD::UpdateEnemies() {
    if (!enemyText) return;
    // Without an answer the label keeps its last text.
    if (auto info = sf::fps::GlobalEvents::Instance().Ask<std::string>(GameController::kGetEnemyInfoQuery))
        enemyText->SetText(*info);
}

void SimpleHUD::UpdateClock() {
    if (!clockText) return;
    const auto left = sf::fps::GlobalEvents::Instance().Ask<int>(GameController::kGetTimeLeftQuery);
    if (!left) return;
    const int t = *left;
    clockText->SetText(GameUtility::SecondToMinute(t));
    // IsActive keeps this to one pulse, as the branch is reached every frame. With a threshold of
    // 10, the pulse starts at 9 and not at 10; time added back to 10 or more ends it below.
    if (t < timeWarnThreshold && !timeWarningEvent.IsActive()) {
        // The tween's functions hold this checked reference by value, so they can still test
        // whether the label exists.
        sf::Ref<sf::Text> label = clockText;
        timeWarningEvent = sf::tween::Tween::To<sf::Color>(
                               [label] { return label ? label->color : sf::Color(1, 1, 1, 1); },
                               [label](sf::Color c) {
                                   if (label) label->color = c;
                               },
                               timeWarnColor, timeWarnDuration)
                               .SetLoops(-1, sf::tween::LoopType::Yoyo)
                               .SetLink(*clockText);
    } else if (t >= timeWarnThreshold && timeWarningEvent.IsActive()) {
        // The colour stays where the pulse left it.
        timeWarningEvent.Kill();
        timeWarningEvent = sf::tween::Tween();
    }
}

void SimpleHUD::HeadShootEvent() {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(SoundType::Sound_HeadShoot);
    // A second head shot restarts the banner's time; without this the first routine would hide the
    // new banner too early.
    if (pendingHide_) StopCoroutine(pendingHide_);
    pendingHide_ = 0;
    if (!headShot_) return;
    headShot_->SetActive(true);
    PlayBanner();
    pendingHide_ = StartCoroutine(HideHeadShotLater());
}

// Rewinds the banner's pop and plays it again.
void SimpleHUD::PlayBanner() {
    sf::Transform& banner = headShot_->transform();
    // An earlier pop still running would fight the new one over the scale.
    sf::tween::KillAll(&banner);
    banner.SetLocalScale(sf::Vector3(kBannerStartScale, kBannerStartScale, 1.0f));
    // OutBack overshoots its target, so the banner shrinks from 1.6 to slightly under 1 and then
    // settles at 1.
    sf::tween::Scale(banner, 1.0f, kBannerPopSeconds).SetEase(sf::tween::Ease::OutBack);
}

sf::Routine SimpleHUD::HideHeadShotLater() {
    co_await sf::Seconds(kHeadShotShowSeconds);
    // Zero means no hide is pending, so the next head shot does not try to stop this finished
    // routine.
    pendingHide_ = 0;
    if (headShot_) headShot_->SetActive(false);
}
