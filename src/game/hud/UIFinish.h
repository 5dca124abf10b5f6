#pragma once
// The results panel of a level. The level controller activates it when the level ends and
// tells it the outcome, the time used and the reward; the panel shows the right title and
// buttons in the interface language, counts the reward up, uploads the level's kills and head
// shots once per showing, and offers two rewarded videos: one doubles the reward, one lends a
// weapon for the next level (the trial panel). One per level scene, published in `instance`.
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/Wording.h"
#include "game/ads/RewardedVideo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace sf {
class Button;
class Text;
}  // namespace sf

class TryWeaponPlane;
struct WeaponItem;

class UIFinish : public sf::Component {
public:
    static constexpr const char* kWinTitleName = "Title_Win";
    static constexpr const char* kLoseTitleName = "Title_Lose";
    static constexpr const char* kClickKey = "UIFinish";
    // Labels of the next-level and replay buttons, by interface language.
    static constexpr Wordings kNextLabels = {"Next", "下一关", "下一關", "次のステージ", "Próximo nível"};
    static constexpr Wordings kReplayLabels = {"Replay", "重新开始", "重新開始", "新たに始める", "Começar de novo"};
    static constexpr float kOfferCheckDelay = 0.1f;
    static constexpr float kOfferCheckEvery = 0.5f;

    static sf::Ref<UIFinish> instance;

    sf::Ref<sf::Text> txtReward;
    sf::Ref<sf::Button> btnDoubleReward;
    sf::Ref<sf::Text> gameTimeTxt;
    sf::Ref<sf::Text> killNum;
    sf::Ref<sf::Text> headShotsNum;
    sf::Ref<sf::Text> textPlayContinue;
    sf::Ref<sf::Text> textRestart;
    sf::Ref<sf::Button> buyBtn;
    sf::Ref<sf::GameObject> nextButton;
    sf::Ref<sf::GameObject> replayButton;
    sf::Ref<sf::GameObject> shopplane;
    sf::Ref<TryWeaponPlane> tryWeaponPlane;

    int rewardCount = 0;
    int currentReward = 0;
    sf::RoutineHandle dynamicMoneyDisplay = 0;
    bool isUploadNum = false;
    bool isDoubleReward = false;
    bool isHasReward = false;

    void SetGameEndValue(bool isSuccess, int gameTime);
    void SetReward(int rw);
    // The double-reward button's click: asks for a rewarded video.
    void OnClickDoubleReward();
    bool CountingUp() const { return dynamicMoneyDisplay != 0; }

    // The trial weapon offered from this list, by the rule of the results screen: a random
    // unowned weapon marked for trial from position 2 on, or the grenade entry when there is
    // none; the archived trial weapon, when it is among the candidates, wins as already granted.
    // Null when the list is too short even for the grenade entry.
    static const WeaponItem* ChooseTrialWeapon(const std::vector<WeaponItem>& weapons, const std::string& archivedName,
                                               bool& alreadyGranted);

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool OnMessage(std::string_view name, const std::any& value) override;

private:
    void FindParts();
    void OfferTrialWeapon();
    void UploadOnce(int kills, int headShots);
    sf::Routine CountReward(int from, int to);
    sf::Routine KeepDoubleRewardOffered();
    sf::Routine KeepTrialOffered();
    static int Language();

    std::string rewardPath_, doublePath_, timePath_, killPath_, headShotPath_, continuePath_, restartPath_;
    std::string buyPath_, nextPath_, replayPath_, shopPath_, trialPath_;
    sf::Ref<sf::GameObject> winTitle_;
    sf::Ref<sf::GameObject> loseTitle_;
    RewardedVideo doubleRewardVideo_;
    bool counting_ = false;
};
