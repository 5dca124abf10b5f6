#pragma once
// Runs one level inside a map scene: works out the enemy count and health from the chosen
// level, spawns the enemies in small waves at the scene's spawn points, counts the clock down,
// decides success or failure, hands the outcome to the results panel, raises the map's stored
// progress and pays the coins earned into the archive when the level scene is left.
// One per map scene, published in GameController::instance.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace sf {
class AudioSource;
namespace fps {
class PlayerEventHandler;
}
}  // namespace sf

class GameController : public sf::Component {
public:
    enum class GameStatu : std::int32_t { NONE = 0, PENDING = 1, INGAME = 2, FAILD = 3, SUCCESS = 4, PAUSED = 5, INIT = 6 };

    // Global events and queries of the level (the framework's named channel).
    static constexpr const char* kEnemyDeathEvent = "EnemyDeath";
    static constexpr const char* kUpdateEnemyRemainEvent = "UpdateEnemyRemain";
    static constexpr const char* kGameOverEvent = "GameOver";
    static constexpr const char* kGetEnemyInfoQuery = "GetEnemyInfo";
    static constexpr const char* kGetTimeLeftQuery = "GetTimeLeft";
    static constexpr const char* kGetCurrentLevelQuery = "GetCurrentLevel";
    // Scene tags and messages.
    static constexpr const char* kPlayerTag = "Player";
    static constexpr const char* kSpawnPointTag = "spwan";
    static constexpr const char* kSetIdleBehaviourMessage = "SetIdleBehavioueType";
    // Messages the results panel answers (it is a scene object of its own).
    static constexpr const char* kSetGameEndValueMessage = "SetGameEndValue";  // std::pair<bool, int>
    static constexpr const char* kSetRewardMessage = "SetReward";              // int
    static constexpr const char* kSetDoubleRewardMessage = "SetDoubleReward";  // bool
    // The archive's trial-weapon name after a double-reward video.
    static constexpr const char* kDoubleRewardTryWeapon = "Coin";
    // Log lines.
    static constexpr const char* kNoEnemyLog = "Dont have Emeny object to spwan!";
    static constexpr const char* kSuccessLog = "Success!";
    static constexpr const char* kTimeOutLog = "Time OUT!";
    static constexpr const char* kNoResultsPanelLog = "GameController: no results panel in this scene, skipped";
    static constexpr int kSpawnProbeLimit = 1000;
    static constexpr float kFirstWaveDelay = 2.0f;
    static constexpr float kFinishDelay = 2.0f;
    static constexpr float kRateUsDelay = 2.0f;
    static constexpr int kRateUsEvery = 4;

    // The live controller; empty outside a level.
    static sf::Ref<GameController> instance;
    // Opens the rate-us prompt; the app installs the rating package's dialogue here.
    static inline std::function<void()> showRateUs;

    // --- fields, in the order the level keeps them ---
    sf::Ref<sf::fps::PlayerEventHandler> m_Player;
    std::vector<std::shared_ptr<sf::Prefab>> enemiesObjects;
    std::vector<sf::Ref<sf::Transform>> enemiesSpwanPosition;
    int enemiesCount = 0;
    int totalGameTime = 90;
    int rewardPerEnemy = 300;
    sf::Ref<sf::GameObject> rt_Pause;
    sf::Ref<sf::GameObject> rt_Finish;
    sf::Ref<sf::GameObject> rt_Controllers;
    std::shared_ptr<sf::AudioClip> ac_Start, ac_Success, ac_Failed;
    sf::Ref<sf::AudioSource> audioSource;
    int timeLeft = 0;
    GameStatu curStatu = GameStatu::NONE;
    int level = 1;
    int enemyDeathCounter = 0;
    int enemyGenerated = 0;
    float enemyHealth = 10.0f;
    std::map<const sf::Transform*, int> unusedT;
    int reward = 0;
    int eachPerEnemy = 3;
    int alreadySpawnEnemyCount = 0;
    int livePeople = 0;
    float gameTimeTicket = 0.0f;

    // --- queries ---
    int GetCurrentLevel() const { return level; }
    int GetTimeLeft() const { return timeLeft < 0 ? 0 : timeLeft; }
    int GetRemainEnemy() const { return enemiesCount - enemyDeathCounter; }
    int GetLivePeople() const { return enemiesCount - enemyDeathCounter; }
    int GetTotalEnemy() const { return enemiesCount; }
    std::string GetEnemyInfo() const;
    int LivePeople() const { return livePeople; }
    void LivePeople(int value) { livePeople = value; }

    // --- commands ---
    void SetGameStatu(GameStatu s);
    void SpawnEnemy();
    void OnEnemyDeath(sf::Transform* t);
    void OnGamePause(const std::any& obj);
    void OnDoubleClick(const std::any& evt);
    void OnVedioComplete(bool complete);
    void OnFinish(bool success);
    void ChangeSkyBox();
    void AudioSourcesVolume();
    void GameEndAdsDeal();
    void RateUsDeal();
    void DelayTimeCallBack(float time, std::function<void()> callBack);
    void ShowRateDelay(float time);
    // Every finish routine started so far (one per level end).
    int FinishRoutinesStarted() const { return finishRoutines_; }

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CheckGameStatu();
    void GameTimeCounter();
    sf::Routine OnFinishStep(bool success);
    sf::Routine DelayRoutine(float time, std::function<void()> callBack);
    void StartFinish(bool success);
    void StoreOutcome(bool success);
    // The spawn point for the next enemy, or null when there is none (bounded search).
    sf::Transform* ChooseSpawnPoint();
    void SpawnOne(sf::Transform* point);
    void PlayClip(const std::shared_ptr<sf::AudioClip>& clip);
    void TellResults(const char* message, const std::any& value);
    void ResolveSceneObjects();

    std::string pauseName_, finishName_, controllersName_;
    std::string startClip_, successClip_, failedClip_;
    bool listening_ = false;
    int finishRoutines_ = 0;
    enum class Outcome { None, Won, Lost };
    Outcome outcome_ = Outcome::None;
    bool outcomeStored_ = false;
    int rewardPaid_ = 0;
};
