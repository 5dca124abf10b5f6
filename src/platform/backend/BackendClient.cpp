#include "platform/backend/BackendClient.h"

#include <nlohmann/json.hpp>

#include "platform/backend/BackendPump.h"
#include "platform/backend/RequestWorkers.h"
#include "platform/engine/Log.h"

namespace sf::backend {
namespace {
using nlohmann::json;
constexpr int kOk = 200;

BackendError ErrorOf(const RawAnswer& answer, const json& body) {
    if (answer.status == 0) return {0, answer.transport, answer.body};
    if (body.is_object() && body.contains("error"))
        return {answer.status, body.value("error", ""), body.value("message", "")};
    return {answer.status, "bad_answer", "the backend's answer could not be read"};
}

// Turns a raw answer into the outcome a callback receives; an answer of the wrong shape is a
// failure, never an exception in the game.
template <class T, class Parse>
Outcome<T> Decode(const RawAnswer& answer, Parse parse) {
    Outcome<T> out;
    const json body = json::parse(answer.body, nullptr, false);
    if (answer.status != kOk || !body.is_object()) {
        out.error = ErrorOf(answer, body);
        return out;
    }
    try {
        out.value = parse(body);
    } catch (const json::exception&) {
        out.error = {answer.status, "bad_answer", "the backend's answer has an unexpected shape"};
    }
    return out;
}

template <class T, class Parse>
std::function<void(const RawAnswer&)> Finisher(BackendClient::Callback<T> done, Parse parse) {
    return [done = std::move(done), parse](const RawAnswer& answer) {
        const Outcome<T> out = Decode<T>(answer, parse);
        if (done) done(out);
    };
}

Done NoValue(const json&) { return {}; }

TextMap Texts(const json& object) {
    TextMap out;
    for (auto& [key, value] : object.items()) out[key] = value.get<std::string>();
    return out;
}

PlayerProfile ProfileOf(const json& p, const std::string& playerId) {
    PlayerProfile profile;
    profile.playerId = p.value("playerId", playerId);
    if (p.contains("displayName")) profile.displayName = p.at("displayName").get<std::string>();
    profile.avatarUrl = p.value("avatarUrl", "");
    for (const auto& l : p.value("locations", json::array()))
        profile.locations.push_back({l.value("countryCode", "")});
    return profile;
}

std::vector<LeaderboardRow> RowsOf(const json& body) {
    std::vector<LeaderboardRow> rows;
    for (const auto& r : body.at("rows")) {
        LeaderboardRow row;
        row.playerId = r.at("playerId").get<std::string>();
        row.displayName = r.value("displayName", "");
        row.position = r.at("position").get<int>();
        row.value = r.at("value").get<int>();
        row.profile = ProfileOf(r.value("profile", json::object()), row.playerId);
        rows.push_back(std::move(row));
    }
    return rows;
}
}  // namespace

BackendClient::BackendClient(Options options)
    : workers_(std::make_unique<RequestWorkers>(options.baseUrl, options.timeout, options.connections)) {}

BackendClient::~BackendClient() {
    BackendPump::Unregister(this);
    workers_.reset();
}

void BackendClient::Send(const char* path, std::string body, std::function<void(const RawAnswer&)> finish) {
    BackendPump::Register(this);
    ++inFlight_;
    workers_->Post(path, std::move(body), ticket_, std::move(finish));
}

void BackendClient::LoginWithCustomId(const std::string& customId, bool createAccount, const std::string& region,
                                      Callback<LoginResult> done) {
    auto parse = [](const json& b) {
        return LoginResult{b.at("playerId").get<std::string>(), b.at("sessionTicket").get<std::string>(),
                           b.value("newlyCreated", false)};
    };
    json body{{"customId", customId}, {"createAccount", createAccount}};
    if (!region.empty()) body["region"] = region;
    Send("/v1/login", body.dump(),
         [this, done = std::move(done), parse](const RawAnswer& answer) {
             const Outcome<LoginResult> out = Decode<LoginResult>(answer, parse);
             if (out.ok()) {
                 ticket_ = out.value->sessionTicket;
                 playerId_ = out.value->playerId;
             }
             if (done) done(out);
         });
}

void BackendClient::GetTitleData(const std::vector<std::string>& keys, Callback<TextMap> done) {
    Send("/v1/title-data", json{{"keys", keys}}.dump(),
         Finisher<TextMap>(std::move(done), [](const json& b) { return Texts(b.at("data")); }));
}

void BackendClient::GetPlayerProfile(const std::string& playerId, Callback<PlayerProfile> done) {
    Send("/v1/profile", json{{"playerId", playerId}}.dump(),
         Finisher<PlayerProfile>(std::move(done), [playerId](const json& b) { return ProfileOf(b, playerId); }));
}

void BackendClient::GetUserPublisherData(const std::string& playerId, Callback<TextMap> done) {
    Send("/v1/publisher-data", json{{"playerId", playerId}}.dump(),
         Finisher<TextMap>(std::move(done), [](const json& b) {
             TextMap out;
             for (auto& [key, record] : b.at("data").items()) out[key] = record.at("value").get<std::string>();
             return out;
         }));
}

void BackendClient::UpdateUserPublisherData(const std::string& key, const std::string& value, Callback<Done> done) {
    Send("/v1/publisher-data/update", json{{"key", key}, {"value", value}, {"permission", "public"}}.dump(),
         Finisher<Done>(std::move(done), NoValue));
}

void BackendClient::UpdateUserTitleDisplayName(const std::string& name, Callback<std::string> done) {
    Send("/v1/display-name", json{{"displayName", name}}.dump(),
         Finisher<std::string>(std::move(done), [](const json& b) { return b.at("displayName").get<std::string>(); }));
}

void BackendClient::WriteTitleEvent(const std::string& eventName, Callback<std::string> done) {
    Send("/v1/events", json{{"eventName", eventName}}.dump(),
         Finisher<std::string>(std::move(done), [](const json& b) { return b.at("eventId").get<std::string>(); }));
}

void BackendClient::GetContentDownloadUrl(const std::string& key, Callback<std::string> done) {
    Send("/v1/content-url", json{{"key", key}, {"method", "GET"}}.dump(),
         Finisher<std::string>(std::move(done), [](const json& b) { return b.at("url").get<std::string>(); }));
}

void BackendClient::UpdatePlayerStatistics(const std::vector<StatisticUpdate>& statistics, Callback<Done> done) {
    json list = json::array();
    for (const auto& s : statistics) list.push_back({{"statisticName", s.statisticName}, {"value", s.value}});
    Send("/v1/statistics", json{{"statistics", list}}.dump(), Finisher<Done>(std::move(done), NoValue));
}

void BackendClient::GetLeaderboard(const std::string& statisticName, int startPosition, int maxResultsCount,
                                   Callback<std::vector<LeaderboardRow>> done) {
    const json body = {{"statisticName", statisticName}, {"startPosition", startPosition},
                       {"maxResultsCount", maxResultsCount}};
    Send("/v1/leaderboard", body.dump(), Finisher<std::vector<LeaderboardRow>>(std::move(done), RowsOf));
}

void BackendClient::GetLeaderboardAroundPlayer(const std::string& statisticName, const std::string& playerId,
                                               int maxResultsCount, Callback<std::vector<LeaderboardRow>> done) {
    json body = {{"statisticName", statisticName}, {"maxResultsCount", maxResultsCount}};
    if (!playerId.empty()) body["playerId"] = playerId;
    Send("/v1/leaderboard/around", body.dump(), Finisher<std::vector<LeaderboardRow>>(std::move(done), RowsOf));
}

void BackendClient::ForgetAllCredentials() {
    ticket_.clear();
    playerId_.clear();
}

void BackendClient::DeliverAnswers() {
    for (auto& [finish, answer] : workers_->TakeFinished()) {
        --inFlight_;
        try {
            finish(answer);
        } catch (const std::exception& e) {
            log::Error(std::string("A backend answer's handler failed: ") + e.what());
        }
    }
}

void BackendClient::Settle(std::chrono::milliseconds limit) {
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::milliseconds kSlice{50};
    const auto deadline = Clock::now() + limit;
    DeliverAnswers();
    while (inFlight_ > 0 && Clock::now() < deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        workers_->WaitForFinished(std::min(left, kSlice));
        DeliverAnswers();
    }
}

}  // namespace sf::backend
