#pragma once
// What the game backend answers, as the game reads it.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sf::backend {

// Why a call failed. `status` 0 means no answer came: `code` is "timeout", "unreachable" or
// "bad_answer"; otherwise it is the server's HTTP status and error code ("unauthorized", ...).
struct BackendError {
    int status = 0;
    std::string code;
    std::string message;
};

template <class T>
struct Outcome {
    std::optional<T> value;
    BackendError error;
    bool ok() const { return value.has_value(); }
};

struct Done {};

struct LoginResult {
    std::string playerId;
    std::string sessionTicket;
    bool newlyCreated = false;
};

struct PlayerLocation {
    std::string countryCode;  // two letters; may be empty
};

struct PlayerProfile {
    std::string playerId;
    std::optional<std::string> displayName;
    std::string avatarUrl;  // empty: none
    std::vector<PlayerLocation> locations;
};

struct LeaderboardRow {
    std::string playerId;
    std::string displayName;  // may be empty
    int position = 0;         // 0-based
    int value = 0;
    PlayerProfile profile;
};

struct StatisticUpdate {
    std::string statisticName;
    int value = 0;
};

using TextMap = std::map<std::string, std::string>;

}  // namespace sf::backend
