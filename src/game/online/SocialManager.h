#pragma once
// The game's wrapper over the platform's social-games service: one persistent object that signs
// the local user in when it starts. The game's own leaderboards live on the backend; nothing on
// screen calls the operations below, which are kept for the platform's own leaderboard screen.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/social/SocialGames.h"

class SocialManager : public sf::Component {
public:
    static constexpr const char* kObjectName = "SocialManager";
    static constexpr const char* kReportLog = "Report to:";
    static constexpr const char* kReportScoreLog = " with score :";

    static sf::Ref<SocialManager> instance;
    // The run's manager, created (named "SocialManager") when none exists.
    static SocialManager& Instance();

    bool autoLogin = true;
    bool isLogined = false;

    bool ISAuthenticated() const;
    void Authenticate(const std::function<void(bool)>& onAuthComplete);
    bool IsNetworkOk() const;
    void ShowLeardBoardUI();
    void ReportScore(long long score, const std::string& id, const std::function<void(bool)>& onComplete);
    void GetMyScore(const std::string& id, const std::function<void(std::optional<sf::social::Score>)>& onComplete);
    void GetTopByByLeaderboardID(const std::string& id, int range_from,
                                 const std::function<void(std::vector<sf::social::Score>)>& onComplete,
                                 sf::social::TimeScope scope, sf::social::UserScope userScope);

protected:
    void Load(const sf::Fields& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
