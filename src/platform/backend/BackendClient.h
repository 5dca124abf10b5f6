#pragma once
// The game's client of the game backend, on the engine's web requests. Every call is
// asynchronous: it is sent by a web worker and its callback runs on the main thread, from the
// frame loop, with either the answer or a clear failure (BackendError). Each call gives up after
// the timeout. The answers of a client that is gone are dropped. The session ticket of the last
// login lives only in memory and is forgotten on request.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/BackendTypes.h"

namespace sf::backend {

struct RawAnswer;

class BackendClient {
public:
    template <class T>
    using Callback = std::function<void(const Outcome<T>&)>;

    struct Options {
        std::string baseUrl;  // "http://127.0.0.1:8080"
        std::chrono::milliseconds timeout{10000};
    };

    explicit BackendClient(Options options);
    ~BackendClient();  // answers not yet delivered are dropped
    BackendClient(const BackendClient&) = delete;
    BackendClient& operator=(const BackendClient&) = delete;

    // `region`: the device's two-letter region (may be empty), the server's fallback for the
    // player's country when the client's address does not tell it.
    void LoginWithCustomId(const std::string& customId, bool createAccount, const std::string& region,
                           Callback<LoginResult> done);
    void LoginWithCustomId(const std::string& customId, bool createAccount, Callback<LoginResult> done) {
        LoginWithCustomId(customId, createAccount, {}, std::move(done));
    }
    void GetTitleData(const std::vector<std::string>& keys, Callback<TextMap> done);
    void GetPlayerProfile(const std::string& playerId, Callback<PlayerProfile> done);
    void GetUserPublisherData(const std::string& playerId, Callback<TextMap> done);
    // Always the signed-in player's own data, readable by every player.
    void UpdateUserPublisherData(const std::string& key, const std::string& value, Callback<Done> done);
    void UpdateUserTitleDisplayName(const std::string& name, Callback<std::string> done);
    void WriteTitleEvent(const std::string& eventName, Callback<std::string> done);  // the event id
    void GetContentDownloadUrl(const std::string& key, Callback<std::string> done);
    void UpdatePlayerStatistics(const std::vector<StatisticUpdate>& statistics, Callback<Done> done);
    void GetLeaderboard(const std::string& statisticName, int startPosition, int maxResultsCount,
                        Callback<std::vector<LeaderboardRow>> done);
    // Rows around `playerId` (empty: the signed-in player); none when the player has no value.
    void GetLeaderboardAroundPlayer(const std::string& statisticName, const std::string& playerId, int maxResultsCount,
                                    Callback<std::vector<LeaderboardRow>> done);

    bool IsLoggedIn() const { return !ticket_.empty(); }
    const std::string& LoggedInPlayerId() const { return playerId_; }
    void ForgetAllCredentials();

    // Calls sent whose callbacks have not run yet.
    std::size_t InFlight() const { return inFlight_; }
    // Main thread, on the way out: keeps delivering the web answers (the game's others too, as a
    // frame would), including those of calls that callbacks make meanwhile, until none of this
    // client's is in flight or `limit` has passed.
    void Settle(std::chrono::milliseconds limit);

private:
    void Send(const char* path, std::string body, std::function<void(const RawAnswer&)> finish);

    std::string baseUrl_;
    std::chrono::milliseconds timeout_;
    // Held by the client alone; an answer whose token has expired belongs to a client that is gone.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    std::string ticket_, playerId_;
    std::size_t inFlight_ = 0;
};

}  // namespace sf::backend
