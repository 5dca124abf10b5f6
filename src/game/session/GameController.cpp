/*
 * Runs one level from set-up to payout. Start works out the enemy count, health and clock, then a
 * delayed first wave spawns; after that each enemy death refills the field through SpawnEnemy.
 * Update checks for a win or the player's death and then runs the clock, and whichever ends the
 * level calls StartFinish, which records the outcome and shows the results after a delay.
 * OnDisable stores an outcome still waiting and pays the coins, so leaving early during that delay
 * loses nothing. Counters for spawned, living and dead enemies tie these steps together and must
 * change in step.
 */
#include "game/session/GameController.h"

#include <algorithm>
#include <utility>

#include "game/combat/EffectsVolume.h"
#include "game/foundation/ArchiveData.h"
#include "game/foundation/EventDispatcher.h"
#include "game/foundation/EventStringEnum.h"
#include "game/foundation/Events.h"
#include "game/foundation/GameConfig.h"
#include "game/foundation/GameConst.h"
#include "game/foundation/ResourceManager.h"
#include "game/menus/LoadingOnces.h"
#include "game/session/Health.h"
#include "game/session/RateUsDeal.h"
#include "game/session/SceneObjects.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/render/BlobShadow.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/nav/NavMeshAgent.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/store/SettingsBatch.h"
#include "platform/fps/GlobalEvents.h"
#include "platform/fps/GlobalPause.h"
#include "platform/fps/PlayerEventHandler.h"
#include "platform/soldier/IdleBehaviour.h"
#include "platform/tween/NumberedEvents.h"

sf::Ref<GameController> GameController::instance;

namespace {
// A listener is identified by its object and key, so OnDisable can rebuild the same pair to
// unregister. A key changed in OnEnable must change there too.
sf::fps::GlobalEventListener Listener(const GameController* self, const char* key) { return {self, key}; }
sf::tween::NumberedEventListener NumberedListener(const GameController* self, const char* key) { return {self, key}; }
EventCallback<> VolumeCallback(GameController* self) { return EventCallback<>(self, &GameController::AudioSourcesVolume); }
}  // namespace

// Only names are read here: Awake loads the clips, and ResolveSceneObjects looks up the scene
// objects once the level starts.
void GameController::Load(const sf::Fields& f) {
    f.Get("totalGameTime", totalGameTime);
    f.Get("rewardPerEnemy", rewardPerEnemy);
    f.Get("eachPerEnemy", eachPerEnemy);
    f.Get("rt_Pause", pauseName_);
    f.Get("rt_Finish", finishName_);
    f.Get("rt_Controllers", controllersName_);
    f.Get("ac_Start", startClip_);
    f.Get("ac_Success", successClip_);
    f.Get("ac_Failed", failedClip_);
}

void GameController::Awake() {
    // The latest controller simply takes the slot; OnDestroy therefore checks the owner before
    // clearing it.
    instance = this;
    // Read now, with the level: loaded at their first appearance they stall the fight's frames.
    // Their mipmaps too: made at a picture's first draw (the first shot's flash, tracer, hole,
    // dust and sparks) they held the frame until the software rasteriser had drawn it all.
    sf::Renderer::PrepareWorldPictures(ResourceManager::GetInstance().PreloadLevelContent());
    enemiesObjects = ResourceManager::GetInstance().GetEnemyObjects();
    ChangeSkyBox();
    if (!startClip_.empty()) ac_Start = sf::Resources::Load<sf::AudioClip>(startClip_);
    if (!successClip_.empty()) ac_Success = sf::Resources::Load<sf::AudioClip>(successClip_);
    if (!failedClip_.empty()) ac_Failed = sf::Resources::Load<sf::AudioClip>(failedClip_);
}

void GameController::ChangeSkyBox() {
    const auto& skies = ResourceManager::GetInstance().SkyBoxList();
    if (skies.empty()) return;
    // The upper bound is exclusive, so three skies give index 0, 1 or 2. An entry that isn't a
    // Prefab leaves the current sky in place.
    const int index = sf::Random::Range(0, static_cast<int>(skies.size()));
    if (auto material = std::dynamic_pointer_cast<sf::Prefab>(skies[index])) sf::RenderSettings::SetSkybox(material);
}

void GameController::OnEnable() {
    auto& events = sf::fps::GlobalEvents::Instance();
    events.Register<sf::Transform*>(kEnemyDeathEvent, Listener(this, kEnemyDeathEvent),
                                    [this](sf::Transform* const& t) { OnEnemyDeath(t); });
    events.RegisterQuery<std::string>(kGetEnemyInfoQuery, Listener(this, kGetEnemyInfoQuery),
                                      [this] { return GetEnemyInfo(); });
    events.RegisterQuery<int>(kGetCurrentLevelQuery, Listener(this, kGetCurrentLevelQuery),
                              [this] { return GetCurrentLevel(); });
    events.RegisterQuery<int>(kGetTimeLeftQuery, Listener(this, kGetTimeLeftQuery), [this] { return GetTimeLeft(); });
    auto& numbered = sf::tween::NumberedEvents::Instance();
    numbered.Subscribe(EventNumber(Events::GAMEPAUSE), NumberedListener(this, "OnGamePause"),
                       [this](const std::any& payload) { OnGamePause(payload); });
    numbered.Subscribe(EventNumber(Events::DOUBLEREWARD), NumberedListener(this, "OnDoubleClick"),
                       [this](const std::any& payload) { OnDoubleClick(payload); });
    auto& bus = EventDispatcher::GetInstance().GetEventManagerInstance();
    bus.AddEventListener(EventStringEnum::OnVolumeChanged, VolumeCallback(this));
    // Tells OnDisable that there are registrations to undo, so it doesn't remove them twice.
    listening_ = true;
    // Does nothing if audioSource isn't known yet; ResolveSceneObjects applies the volume again
    // after finding it.
    AudioSourcesVolume();
    bus.TriggerEvent(EventStringEnum::OnSensitivityValueChanged, ArchiveData::GetInstance().GetSensivityValue());
}

void GameController::AudioSourcesVolume() {
    if (!audioSource) return;
    audioSource->volume = EffectsVolume();
}

// The level set-up, at the first frame.
void GameController::Start() {
    ResolveSceneObjects();
    if (enemiesObjects.empty()) sf::log::Error(kNoEnemyLog);
    // Tagged points are searched for only when the list is still empty, so points already given
    // take precedence.
    if (enemiesSpwanPosition.empty())
        for (sf::GameObject* point : sf::Engine::Get().FindGameObjectsWithTag(kSpawnPointTag))
            enemiesSpwanPosition.emplace_back(&point->transform());
    // Despite its name, this map holds how many enemies each point has produced. Empty references
    // are left out.
    unusedT.clear();
    for (const auto& point : enemiesSpwanPosition)
        if (point) unusedT[point.Get()] = 0;
    SetGameStatu(GameStatu::INIT);
    enemyDeathCounter = 0;
    enemyGenerated = 0;

    GameConst& config = GameConst::GetInstance();
    level = config.currentMapLevel;
    if (LoadingOnces* once = LoadingOnces::Instance.Get()) once->currentLevel = level;
    sf::log::Info("GameController level " + std::to_string(level));
    // Level 1 adds nothing to the start count, while level 5 adds 5; enemyMaxCount caps the sum.
    enemiesCount = std::min(config.enemyMaxCount, config.enemyStartCount + (level == 1 ? 0 : level));
    timeLeft = totalGameTime;
    // Units count 2 each and tens 8 each: level 7 gives 14, level 9 gives 18, level 10 gives 8 and
    // level 23 gives 6 + 16 = 22. Health thus drops by 10 at each new ten.
    enemyHealth = static_cast<float>((level % 10) * 2 + (level / 10) * 8);
    SetGameStatu(GameStatu::INGAME);
    PlayClip(ac_Start);
    // Early levels override the loaded eachPerEnemy and the count worked out above: at most two
    // enemies alive at once and eight in all. This must come before the first wave, which reads
    // both.
    if (level < 10) {
        eachPerEnemy = 2;
        enemiesCount = std::min(enemiesCount, 8);
    }
    DelayTimeCallBack(kFirstWaveDelay, [this] { SpawnEnemy(); });
}

void GameController::ResolveSceneObjects() {
    // Each lookup runs only for a reference that is still empty, so one already set is kept.
    if (!m_Player)
        if (sf::GameObject* player = sf::Engine::Get().FindWithTag(kPlayerTag))
            m_Player = player->GetComponent<sf::fps::PlayerEventHandler>();
    if (!audioSource) audioSource = GetComponent<sf::AudioSource>();
    if (!rt_Pause) rt_Pause = session::FindSceneObject(pauseName_);
    if (!rt_Finish) rt_Finish = session::FindSceneObject(finishName_);
    if (!rt_Controllers) rt_Controllers = session::FindSceneObject(controllersName_);
    AudioSourcesVolume();
}

void GameController::SetGameStatu(GameStatu s) {
    if (curStatu != s) curStatu = s;
}

std::string GameController::GetEnemyInfo() const {
    return std::to_string(GetRemainEnemy()) + "/" + std::to_string(enemiesCount);
}

// One wave: refills the level up to eachPerEnemy alive, capped by what is left to spawn.
void GameController::SpawnEnemy() {
    // With 8 enemies in the level, 7 spawned and none alive, remaining is 1 and room is 2, so one
    // more appears. A full field or a used-up count gives zero or less and ends the wave here.
    const int remaining = enemiesCount - alreadySpawnEnemyCount;
    const int room = eachPerEnemy - livePeople;
    const int n = std::min(remaining, room);
    if (n <= 0) return;
    int spawned = 0;
    for (int i = 0; i < n; ++i) {
        sf::Transform* point = ChooseSpawnPoint();
        if (!point || enemiesObjects.empty()) break;
        SpawnOne(point);
        ++spawned;
    }
    // Only enemies that were really placed count, so a level without spawn points or
    // templates stays consistent (and is lost on time) instead of waiting on ghosts.
    alreadySpawnEnemyCount += spawned;
    livePeople += spawned;
}

// Walks the points circularly from a random start and takes the first one that has produced
// fewer enemies than the allowance; every full round without a hit raises the allowance.
sf::Transform* GameController::ChooseSpawnPoint() {
    const int count = static_cast<int>(enemiesSpwanPosition.size());
    if (count == 0) return nullptr;
    int index = sf::Random::Range(0, count);
    int allowance = 1;
    for (int probe = 0; probe < kSpawnProbeLimit; ++probe) {
        // With three points and a start at index 2, probes 0 to 2 visit 2, 0 and 1 for a point
        // with no spawns yet; probe 3 raises the allowance to 2 and points with one spawn qualify.
        // This spreads enemies evenly. The probe limit ends the search even if every reference is
        // empty.
        if (probe > 0 && probe % count == 0) ++allowance;
        sf::Transform* point = enemiesSpwanPosition[(index + probe) % count].Get();
        if (point && unusedT[point] < allowance) return point;
    }
    return nullptr;
}

void GameController::SpawnOne(sf::Transform* point) {
    const auto& prefab = enemiesObjects[sf::Random::Range(0, static_cast<int>(enemiesObjects.size()))];
    // The point gives only the position; the rotation comes from the template's root.
    sf::GameObject* enemy = sf::Instantiate(*prefab, point->Position(), prefab->RootRotation());
    if (auto* agent = enemy->GetComponentInChildren<sf::NavMeshAgent>(true)) agent->SetEnabled(true);
    // Replaces the template's own health with the value Start derived from the level.
    if (auto* health = enemy->GetComponent<Health>()) health->SetHP(enemyHealth);
    // A soft shadow on the ground under every soldier, unless its template brings its own.
    if (!enemy->GetComponent<sf::BlobShadow>()) enemy->AddComponent<sf::BlobShadow>();
    // Range yields 0 or 1, so about half the enemies are told to wander and the rest keep their
    // template's idle behaviour.
    if (sf::Random::Range(0, 2) == 0) enemy->SendMessage(kSetIdleBehaviourMessage, std::any(int{sf::soldier::Wander}));
    // The win check compares deaths with this total, and the per-point count below steers the next
    // ChooseSpawnPoint.
    ++enemyGenerated;
    ++unusedT[point];
    sf::log::Info("GameController spawned " + enemy->Name() + " at " + point->gameObject()->Name());
}

void GameController::OnEnemyDeath(sf::Transform*) {
    ++enemyDeathCounter;
    // Must drop before SpawnEnemy runs, which works out its room from livePeople; otherwise the
    // dead enemy would still hold its place.
    --livePeople;
    if (livePeople < eachPerEnemy && alreadySpawnEnemyCount < enemiesCount) SpawnEnemy();
    // The number sent includes enemies not yet spawned: 3 deaths out of 8 send 5.
    sf::fps::GlobalEvents::Instance().Send(kUpdateEnemyRemainEvent, enemiesCount - enemyDeathCounter);
}

void GameController::Update() {
    if (curStatu != GameStatu::INGAME) return;
    CheckGameStatu();
    // The clock runs only while the level is still on: a level that the check step has just
    // ended gets exactly one finish routine, never a second one for a time out.
    if (curStatu == GameStatu::INGAME) GameTimeCounter();
}

void GameController::CheckGameStatu() {
    // The second half keeps the level open before the first wave, when deaths and spawns are both
    // 0, and between waves when all placed enemies are dead but more are due. The win is tested
    // before the player's death, so if both hold in one frame the level is won.
    if (enemyDeathCounter >= enemyGenerated && enemyGenerated >= enemiesCount) {
        sf::log::Info(kSuccessLog);
        // Leaving INGAME stops Update from coming back here and starting another finish routine
        // next frame.
        SetGameStatu(GameStatu::SUCCESS);
        StartFinish(true);
        return;
    }
    if (m_Player && m_Player->Dead.Get()) {
        StartFinish(false);
        SetGameStatu(GameStatu::FAILD);
    }
}

void GameController::GameTimeCounter() {
    // Tested before the tick, so the second that brings timeLeft to 0 ends the level on a later
    // frame, after CheckGameStatu has had another chance to see a win.
    if (timeLeft <= 0) {
        sf::log::Info(kTimeOutLog);
        SetGameStatu(GameStatu::FAILD);
        StartFinish(false);
        return;
    }
    gameTimeTicket += sf::Time::deltaTime();
    if (gameTimeTicket >= 1.0f) {
        // Subtracting keeps the fraction: 0.95 + 0.1 leaves 0.05 for the next second. At most one
        // second comes off per frame, so after a frame of 2.5 seconds the rest is taken on the
        // following ones.
        gameTimeTicket -= 1.0f;
        --timeLeft;
    }
}

void GameController::OnFinish(bool success) { StartFinish(success); }

void GameController::StartFinish(bool success) {
    ++finishRoutines_;
    // Recorded at once because OnFinishStep first waits; if the level closes during that wait,
    // OnDisable reads the outcome from here.
    outcome_ = success ? Outcome::Won : Outcome::Lost;
    StartCoroutine(OnFinishStep(success));
}

sf::Routine GameController::OnFinishStep(bool success) {
    co_await sf::Seconds(kFinishDelay);
    sf::fps::GlobalEvents::Instance().Send(kGameOverEvent);
    if (rt_Finish) rt_Finish->SetActive(true);
    if (rt_Pause) rt_Pause->SetActive(false);
    if (rt_Controllers) rt_Controllers->SetActive(false);
    TellResults(kSetGameEndValueMessage, std::any(std::pair<bool, int>(success, totalGameTime - GetTimeLeft())));
    // Must run before the reward is sent below, since this is where the reward is worked out from
    // the kills.
    StoreOutcome(success);
    PlayClip(success ? ac_Success : ac_Failed);
    TellResults(kSetRewardMessage, std::any(reward));
    // Raises playTimes, which RateUsDeal tests next, so this play already counts towards the
    // rating prompt.
    GameEndAdsDeal();
    RateUsDeal();
}

// What a finished level leaves behind: a win raises the map's progress, and the kills are
// worth the reward. Done once, by the finish routine or, when the level is left before that
// routine has run, as the level closes.
void GameController::StoreOutcome(bool success) {
    if (outcomeStored_) return;
    outcomeStored_ = true;
    if (success) {
        GameConst& config = GameConst::GetInstance();
        // Winning level 4 moves to 5, and the last level stays where it is. The archive is only
        // ever raised: with 9 saved, winning level 2 again leaves 9.
        config.currentMapLevel = std::min(config.currentMapLevel + 1, GameConfig::eachMapLevelCount);
        ArchiveData& archive = ArchiveData::GetInstance();
        if (archive.GetMapLevel(config.currentMapName) < config.currentMapLevel)
            archive.SetMapLevel(config.currentMapName, config.currentMapLevel);
    }
    // Paid for a loss as well: 7 kills at 10 each give 70. The coins themselves are handed over in
    // OnDisable.
    reward = enemyDeathCounter * rewardPerEnemy;
}

void GameController::TellResults(const char* message, const std::any& value) {
    if (!rt_Finish) {
        sf::log::Info(std::string(kNoResultsPanelLog) + " (" + message + ")");
        return;
    }
    rt_Finish->SendMessage(message, value);
}

void GameController::GameEndAdsDeal() {
    if (LoadingOnces* once = LoadingOnces::Instance.Get()) ++once->playTimes;
}

void GameController::RateUsDeal() {
    LoadingOnces* once = LoadingOnces::Instance.Get();
    // The prompt is due only when the play count is a multiple of kRateUsEvery; a five-star rating
    // on record or the bad-rating flag rules it out.
    if (!once || once->playTimes % kRateUsEvery != 0) return;
    if (ArchiveData::GetInstance().GetIsRateUsFiveStars() || once->isRatedUsBad) return;
    ShowRateDelay(kRateUsDelay);
}

void GameController::ShowRateDelay(float time) {
    DelayTimeCallBack(time, [] {
        // Looked up when the delay ends, not when it starts, so a hook set in the meantime still
        // replaces the default prompt.
        if (showRateUs) showRateUs();
        else session::OpenRateUsPrompt();
    });
}

void GameController::DelayTimeCallBack(float time, std::function<void()> callBack) {
    StartCoroutine(DelayRoutine(time, std::move(callBack)));
}

// The callback is taken by value so that the coroutine owns it through the wait; a reference would
// point to something already gone when the delay ends.
sf::Routine GameController::DelayRoutine(float time, std::function<void()> callBack) {
    co_await sf::Seconds(time);
    if (callBack) callBack();
}

void GameController::OnDoubleClick(const std::any&) { OnVedioComplete(true); }

void GameController::OnVedioComplete(bool complete) {
    if (!complete) return;
    ArchiveData::GetInstance().SetPlayerTryWeaponName(kDoubleRewardTryWeapon);
    // Changes only the amount owed, so 70 becomes 140; OnDisable pays whatever part hasn't been
    // paid. The doubling holds even without a results panel to show it.
    reward *= 2;
    if (!rt_Finish) {
        sf::log::Info(std::string(kNoResultsPanelLog) + " (" + kSetDoubleRewardMessage + ")");
        return;
    }
    rt_Finish->SendMessage(kSetDoubleRewardMessage, std::any(true));
    rt_Finish->SendMessage(kSetRewardMessage, std::any(reward));
}

// Pauses a level being played and resumes a paused one; a level that has ended stays ended
// (pausing it would hand it back to the per-frame win check and finish it a second time).
void GameController::OnGamePause(const std::any&) {
    if (curStatu != GameStatu::INGAME && curStatu != GameStatu::PAUSED) return;
    const bool paused = curStatu == GameStatu::INGAME;
    sf::fps::GlobalPause::Set(paused);
    if (rt_Pause) rt_Pause->SetActive(paused);
    // While PAUSED, Update returns at once, so neither the end checks nor the level clock run.
    SetGameStatu(paused ? GameStatu::PAUSED : GameStatu::INGAME);
}

void GameController::PlayClip(const std::shared_ptr<sf::AudioClip>& clip) {
    if (clip && audioSource) audioSource->PlayOneShot(clip);
}

void GameController::OnDisable() {
    // Each removal must use the same event and key as its registration in OnEnable, since the
    // callbacks capture this and would otherwise outlast the controller.
    if (listening_) {
        auto& events = sf::fps::GlobalEvents::Instance();
        events.Unregister(kEnemyDeathEvent, Listener(this, kEnemyDeathEvent));
        events.UnregisterQuery(kGetEnemyInfoQuery, Listener(this, kGetEnemyInfoQuery));
        events.UnregisterQuery(kGetCurrentLevelQuery, Listener(this, kGetCurrentLevelQuery));
        events.UnregisterQuery(kGetTimeLeftQuery, Listener(this, kGetTimeLeftQuery));
        auto& numbered = sf::tween::NumberedEvents::Instance();
        numbered.Unsubscribe(EventNumber(Events::GAMEPAUSE), NumberedListener(this, "OnGamePause"));
        numbered.Unsubscribe(EventNumber(Events::DOUBLEREWARD), NumberedListener(this, "OnDoubleClick"));
        EventDispatcher::GetInstance().GetEventManagerInstance().RemoveEventListener(EventStringEnum::OnVolumeChanged,
                                                                                    VolumeCallback(this));
        listening_ = false;
    }
    // Lifts the global pause even when the level is left from the pause panel, so it doesn't carry
    // over into what follows.
    sf::fps::GlobalPause::Set(false);
    // The level's progress and its reward land on disk together.
    sf::SettingsBatch batch;
    // Does nothing if the finish routine has already stored the outcome. A level left before it
    // ended has no outcome, so its progress and kills aren't stored.
    if (outcome_ != Outcome::None) StoreOutcome(outcome_ == Outcome::Won);
    // Only what has not been paid yet, so a controller disabled more than once pays once.
    const int unpaid = reward - rewardPaid_;
    // A negative use adds coins: a reward of 70 with nothing paid calls UseMoney(-70). If it is
    // later doubled to 140, the next disable adds only the other 70.
    ArchiveData::GetInstance().UseMoney(-unpaid);
    batch.Commit();
    rewardPaid_ = reward;
}

void GameController::OnDestroy() {
    // A newer controller may already hold the slot, and it must keep it.
    if (instance.Get() == this) instance.Reset();
}
