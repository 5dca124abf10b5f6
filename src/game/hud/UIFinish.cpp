/*
 * Runs the results panel from the messages OnMessage unpacks: the outcome goes to SetGameEndValue,
 * the reward to SetReward, and the double-reward flag is stored. Enabling the panel begins a
 * showing: the upload flag is cleared, a trial weapon is offered, and two polling routines keep
 * the video offers visible until isDoubleReward or isHasReward is set. The first flag arrives by
 * message, the second is set by the trial panel. A new reward continues the count from the number
 * already on screen.
 */
#include "game/hud/UIFinish.h"

#include <utility>

#include "game/ads/MirelAdsManager.h"
#include "game/foundation/ArchiveData.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/Events.h"
#include "game/foundation/GameConst.h"
#include "game/foundation/GameUtility.h"
#include "game/hud/CountUp.h"
#include "game/hud/PanelParts.h"
#include "game/hud/TryWeaponPlane.h"
#include "game/menus/LoadingOnces.h"
#include "game/online/BackendManager.h"
#include "game/online/GamePlayData.h"
#include "game/session/GameController.h"
#include "game/session/GameManager.h"
#include "game/session/SceneObjects.h"
#include "game/session/WeaponManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/NumberedEvents.h"

sf::Ref<UIFinish> UIFinish::instance;

void UIFinish::Load(const sf::Fields& f) {
    f.Get("txtReward", rewardPath_);
    f.Get("btnDoubleReward", doublePath_);
    f.Get("gameTimeTxt", timePath_);
    f.Get("killNum", killPath_);
    f.Get("headShotsNum", headShotPath_);
    f.Get("textPlayContinue", continuePath_);
    f.Get("textRestart", restartPath_);
    f.Get("buyBtn", buyPath_);
    f.Get("nextButton", nextPath_);
    f.Get("replayButton", replayPath_);
    f.Get("shopplane", shopPath_);
    f.Get("tryWeaponPlane", trialPath_);
}

void UIFinish::Awake() {
    instance = this;
    FindParts();
    winTitle_ = panel::PartObject(transform(), kWinTitleName);
    loseTitle_ = panel::PartObject(transform(), kLoseTitleName);
    // Both titles stay hidden until SetGameEndValue knows the outcome and shows one of them.
    panel::SetShown(winTitle_.Get(), false);
    panel::SetShown(loseTitle_.Get(), false);
    if (sf::Button* buy = buyBtn.Get())
        buy->onClick.AddListener(this, kClickKey, [this] {
            if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(SoundType::Sound_Button);
            MirelAdsManager::GetInstance()->ShowNative();
            panel::SetShown(shopplane.Get(), true);
        });
}

// References that are already set are kept; only empty ones are filled from the paths read in
// Load.
void UIFinish::FindParts() {
    sf::Transform* root = transform();
    if (!txtReward) txtReward = panel::Part<sf::Text>(root, rewardPath_);
    if (!btnDoubleReward) btnDoubleReward = panel::Part<sf::Button>(root, doublePath_);
    if (!gameTimeTxt) gameTimeTxt = panel::Part<sf::Text>(root, timePath_);
    if (!killNum) killNum = panel::Part<sf::Text>(root, killPath_);
    if (!headShotsNum) headShotsNum = panel::Part<sf::Text>(root, headShotPath_);
    if (!textPlayContinue) textPlayContinue = panel::Part<sf::Text>(root, continuePath_);
    if (!textRestart) textRestart = panel::Part<sf::Text>(root, restartPath_);
    if (!buyBtn) buyBtn = panel::Part<sf::Button>(root, buyPath_);
    if (!nextButton) nextButton = panel::PartObject(root, nextPath_);
    if (!replayButton) replayButton = panel::PartObject(root, replayPath_);
    // The shop panel is the level's own, wherever the scene keeps it.
    if (!shopplane) shopplane = session::FindSceneObject(shopPath_);
    if (!tryWeaponPlane) tryWeaponPlane = panel::Part<TryWeaponPlane>(root, trialPath_);
}

void UIFinish::OnEnable() {
    isUploadNum = false;
    GameConst::GetInstance().isGameEnd = true;
    // Hidden first, because OfferTrialWeapon may find no weapon manager or no weapon and return
    // without touching the panel.
    if (tryWeaponPlane) tryWeaponPlane->gameObject()->SetActive(false);
    if (sf::Button* button = btnDoubleReward.Get())
        button->onClick.AddListener(this, kClickKey, [this] { OnClickDoubleReward(); });
    OfferTrialWeapon();
    StartCoroutine(KeepDoubleRewardOffered());
    StartCoroutine(KeepTrialOffered());
}

// Undoes the showing: the listener added in OnEnable goes under the same key, and clearing
// isDoubleReward lets the next showing offer the doubling again.
void UIFinish::OnDisable() {
    if (sf::Button* button = btnDoubleReward.Get()) button->onClick.RemoveListener(this, kClickKey);
    isDoubleReward = false;
    dynamicMoneyDisplay = 0;
}

void UIFinish::OnDestroy() {
    // A panel that has registered itself since then keeps its place.
    if (instance.Get() == this) instance.Reset();
}

// The pointer form of any_cast gives null for a payload of another type, so such a message changes
// nothing, yet it still counts as handled. The types must match exactly: the outcome has to be
// sent as a pair of bool and int.
bool UIFinish::OnMessage(std::string_view name, const std::any& value) {
    if (name == GameController::kSetGameEndValueMessage) {
        if (const auto* end = std::any_cast<std::pair<bool, int>>(&value)) SetGameEndValue(end->first, end->second);
        return true;
    }
    if (name == GameController::kSetRewardMessage) {
        if (const auto* rw = std::any_cast<int>(&value)) SetReward(*rw);
        return true;
    }
    if (name == GameController::kSetDoubleRewardMessage) {
        if (const auto* paid = std::any_cast<bool>(&value)) isDoubleReward = *paid;
        return true;
    }
    return false;
}

int UIFinish::Language() {
    LoadingOnces* once = LoadingOnces::Instance.Get();
    // Without the loading object the labels fall back to English.
    return static_cast<int>(once ? once->currentGameLanguage : GameLanguage::English);
}

// The result points into the given list, so it holds only while that list is neither changed nor
// destroyed. OfferTrialWeapon hands it on at once, and the trial panel stores its own copy.
const WeaponItem* UIFinish::ChooseTrialWeapon(const std::vector<WeaponItem>& weapons, const std::string& archivedName,
                                              bool& alreadyGranted) {
    std::vector<const WeaponItem*> candidates;
    for (size_t i = WeaponManager::kStarterCount; i < weapons.size(); ++i)
        if (!weapons[i].owned && weapons[i].isCanTryWeapon) candidates.push_back(&weapons[i]);
    // The grenade entry is taken without looking at owned or isCanTryWeapon, so a player who owns
    // everything still gets an offer. The size check keeps the index inside a short list.
    if (candidates.empty() && weapons.size() > static_cast<size_t>(WeaponManager::kGrenadeIndex))
        candidates.push_back(&weapons[WeaponManager::kGrenadeIndex]);
    alreadyGranted = false;
    if (candidates.empty()) return nullptr;
    // The draw comes first and the archived name may overrule it: with candidates at positions 2
    // and 4 and the archive naming the one at 4, the result is 4 whatever was drawn. The upper
    // bound has to be exclusive, since the result is used as an index.
    const WeaponItem* random = candidates[sf::Random::Range(0, static_cast<int>(candidates.size()))];
    for (const WeaponItem* candidate : candidates)
        if (candidate->DisplayName() == archivedName) {
            alreadyGranted = true;
            return candidate;
        }
    return random;
}

void UIFinish::OfferTrialWeapon() {
    WeaponManager* manager = WeaponManager::Instance.Get();
    if (!manager || !tryWeaponPlane) return;
    bool granted = false;
    const WeaponItem* weapon =
        ChooseTrialWeapon(manager->weapons, ArchiveData::GetInstance().GetPlayerTryWeaponName(), granted);
    if (!weapon) return;
    tryWeaponPlane->gameObject()->SetActive(true);
    tryWeaponPlane->SetTryWeaponIndex(*weapon, granted);
}

// Looks after 0.1 s and then every half second, at about 0.6 s, 1.1 s and so on. The payout in
// OnClickDoubleReward hides the button, and it returns at the next check unless isDoubleReward has
// been set by then.
sf::Routine UIFinish::KeepDoubleRewardOffered() {
    co_await sf::Seconds(kOfferCheckDelay);
    while (!isDoubleReward) {
        if (btnDoubleReward) btnDoubleReward->gameObject()->SetActive(true);
        co_await sf::Seconds(kOfferCheckEvery);
    }
}

// Same rhythm as the double-reward loop, but it ends with isHasReward, which TryWeaponPlane::Grant
// sets.
sf::Routine UIFinish::KeepTrialOffered() {
    co_await sf::Seconds(kOfferCheckDelay);
    while (!isHasReward) {
        if (tryWeaponPlane) tryWeaponPlane->gameObject()->SetActive(true);
        co_await sf::Seconds(kOfferCheckEvery);
    }
}

// A success shows the next button and the win title, a failure the replay button and the lose
// title. Only the label of the button in use is written.
void UIFinish::SetGameEndValue(bool isSuccess, int gameTime) {
    panel::SetShown(replayButton.Get(), !isSuccess);
    panel::SetShown(nextButton.Get(), isSuccess);
    const int language = Language();
    if (isSuccess) {
        panel::SetShown(winTitle_.Get(), true);
        if (textPlayContinue) textPlayContinue->SetText(PickWording(language, kNextLabels));
    } else {
        panel::SetShown(loseTitle_.Get(), true);
        if (textRestart) textRestart->SetText(PickWording(language, kReplayLabels));
    }
    if (gameTimeTxt) gameTimeTxt->SetText(GameUtility::SecondToMinute(gameTime));
    GameManager* level = GameManager::Instance.Get();
    // Without a level manager both counts are 0, and the panel shows and uploads them as such.
    const int kills = level ? level->killEnemyNum : 0;
    const int headShots = level ? level->headShotNum : 0;
    if (killNum) killNum->SetText(std::to_string(kills));
    if (headShotsNum) headShotsNum->SetText(std::to_string(headShots));
    UploadOnce(kills, headShots);
    if (LoadingOnces* once = LoadingOnces::Instance.Get()) ++once->alreadyPlayTimes;
}

void UIFinish::UploadOnce(int kills, int headShots) {
    // The flag is cleared only in OnEnable, so a second outcome message in the same showing
    // refreshes the texts but uploads nothing more.
    if (isUploadNum) return;
    BackendManager* backend = BackendManager::GetInstance();
    // Head shots go to the leaderboard only when there are some, while kills are sent even at 0.
    if (headShots > 0) backend->UpdateCurrentGameLeaderboard(headShots, true);
    backend->UpdateCurrentGameLeaderboard(kills, false);
    isUploadNum = true;
    GamePlayData::SaveCloudData();
}

void UIFinish::SetReward(int rw) {
    rewardCount = rw;
    // Stops a count still under way, so that two routines never write the same label.
    // currentReward keeps the last number shown: stopped at 120 with a new reward of 300, the
    // count runs from 120 to 300.
    if (dynamicMoneyDisplay != 0) StopCoroutine(dynamicMoneyDisplay);
    // The count-up takes its first step at once; one that is already over keeps no handle.
    counting_ = true;
    const sf::RoutineHandle handle = StartCoroutine(CountReward(currentReward, rw));
    // A count that ends inside StartCoroutine has already cleared dynamicMoneyDisplay. Storing its
    // handle afterwards would leave CountingUp true with nothing running.
    dynamicMoneyDisplay = counting_ ? handle : 0;
}

sf::Routine UIFinish::CountReward(int from, int to) {
    CountUp count(from, to);
    while (txtReward && count.Advance()) {
        // Saved at every step, because SetReward starts the next count from this value if this one
        // is cut short.
        currentReward = count.Shown();
        txtReward->SetText(std::to_string(currentReward));
        co_await sf::NextFrame();
    }
    // Reached on the normal end and also at once when there is no reward label; in that case
    // currentReward stays as it was.
    counting_ = false;
    dynamicMoneyDisplay = 0;
}

void UIFinish::OnClickDoubleReward() {
    if (isDoubleReward) return;
    doubleRewardVideo_.Ask<UIFinish>(this, [](UIFinish& finish) {
        // The callback itself changes neither rewardCount nor isDoubleReward; it only announces
        // the payout, and the panel takes new values through OnMessage.
        sf::tween::NumberedEvents::Instance().Dispatch(EventNumber(Events::DOUBLEREWARD));
        if (finish.btnDoubleReward) finish.btnDoubleReward->gameObject()->SetActive(false);
    });
}
