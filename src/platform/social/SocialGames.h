#pragma once
// The phone platform's social-games service, as the desktop stands in for it: the local user is
// the desktop's user and is always signed in once asked; scores are kept per board in a file in
// the data folder; the platform's own leaderboard screen does not exist here, so showing it only
// logs. Callbacks run before the call returns. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sf::social {

struct Score {
    std::string userName;
    long long value = 0;
    int rank = 0;  // 1-based
};

enum class TimeScope { AllTime, Week, Today };
enum class UserScope { Global, FriendsOnly };

bool IsAuthenticated();
std::string LocalUserName();
void Authenticate(const std::function<void(bool)>& done);
// True when the machine has a network interface other than loopback that is up.
bool IsNetworkAvailable();
void ShowLeaderboardUI();
void ReportScore(const std::string& boardId, long long score, const std::function<void(bool)>& done);
void LoadMyScore(const std::string& boardId, const std::function<void(std::optional<Score>)>& done);
// Best first, from the 1-based rank `from`, at most `count`.
void LoadScores(const std::string& boardId, int from, int count, TimeScope time, UserScope users,
                const std::function<void(std::vector<Score>)>& done);
// Forgets the sign-in (tests start from a signed-out user).
void SignOut();

}  // namespace sf::social
