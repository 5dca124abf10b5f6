/*
 * Sends each backend call as a JSON POST and hands the decoded outcome to the caller's callback.
 * The public methods build a body and a finish function, and Send adds the session ticket, counts
 * the call and runs finish when the answer is delivered. A successful login stores the ticket that
 * later calls carry, so calls that need a session have to follow it. Settle uses the count to wait
 * for outstanding calls.
 */
#include "platform/backend/BackendClient.h"

#include <nlohmann/json.hpp>

#include "platform/backend/BackendAnswers.h"
#include "platform/engine/Log.h"
#include "platform/engine/web/WebRequests.h"

namespace sf::backend {
namespace {
using nlohmann::json;

// Wraps a typed callback as the untyped finish function Send takes, so Send needs no knowledge of
// result types. The answer is decoded even when no callback was given.
template <class T, class Parse>
std::function<void(const RawAnswer&)> Finisher(BackendClient::Callback<T> done, Parse parse) {
    return [done = std::move(done), parse](const RawAnswer& answer) {
        const Outcome<T> out = Decode<T>(answer, parse);
        if (done) done(out);
    };
}

RawAnswer RawOf(const web::WebResponse& response) {
    // Status 0 means no answer arrived; the request's error text then takes the place of the body,
    // and ErrorOf passes it on as the message.
    if (response.status == 0)
        return RawAnswer{0, response.timedOut ? "timeout" : "unreachable", response.error};
    return RawAnswer{response.status, "", std::string(response.body.begin(), response.body.end())};
}
}  // namespace

BackendClient::BackendClient(Options options) : baseUrl_(std::move(options.baseUrl)), timeout_(options.timeout) {}

BackendClient::~BackendClient() = default;

void BackendClient::Send(const char* path, std::string body, std::function<void(const RawAnswer&)> finish) {
    web::WebRequest request;
    request.method = "POST";
    request.url = baseUrl_ + path;
    request.body = std::move(body);
    request.timeout = timeout_;
    // Read when the request is built: a call sent before the login's answer arrives goes out
    // without the header.
    if (!ticket_.empty()) request.headers.emplace_back("Authorization", "Bearer " + ticket_);
    ++inFlight_;
    // Expires with the client. The handler captures this, so it must check alive before it touches
    // a member.
    std::weak_ptr<const bool> alive = alive_;
    web::WebRequests::Send(std::move(request), [this, alive, finish = std::move(finish)](const web::WebResponse& response) {
        if (alive.expired()) return;
        // Lowered before finish runs, so the count stays right when a handler throws or sends
        // another call.
        --inFlight_;
        // A throwing handler is logged here and does not disturb the delivery of other answers.
        try {
            finish(RawOf(response));
        } catch (const std::exception& e) {
            log::Error(std::string("A backend answer's handler failed: ") + e.what());
        }
    });
}

void BackendClient::LoginWithCustomId(const std::string& customId, bool createAccount, const std::string& region,
                                      Callback<LoginResult> done) {
    json body{{"customId", customId}, {"createAccount", createAccount}};
    if (!region.empty()) body["region"] = region;
    Send("/v1/login", body.dump(),
         [this, done = std::move(done)](const RawAnswer& answer) {
             const Outcome<LoginResult> out = Decode<LoginResult>(answer, LoginOf);
             // The ticket is stored before done runs, so the callback can make calls that need it
             // at once. A failed login leaves the earlier ticket and player id in place.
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
    // The requested id is captured to fill in the profile when the answer leaves its playerId out.
    Send("/v1/profile", json{{"playerId", playerId}}.dump(),
         Finisher<PlayerProfile>(std::move(done), [playerId](const json& b) { return ProfileOf(b, playerId); }));
}

void BackendClient::GetUserPublisherData(const std::string& playerId, Callback<TextMap> done) {
    Send("/v1/publisher-data", json{{"playerId", playerId}}.dump(),
         Finisher<TextMap>(std::move(done), PublisherDataOf));
}

void BackendClient::UpdateUserPublisherData(const std::string& key, const std::string& value, Callback<Done> done) {
    // The permission is fixed, so each value written through here is sent as public.
    Send("/v1/publisher-data/update", json{{"key", key}, {"value", value}, {"permission", "public"}}.dump(),
         Finisher<Done>(std::move(done), NoValue));
}

void BackendClient::UpdateUserTitleDisplayName(const std::string& name, Callback<std::string> done) {
    // The callback gets the name from the answer, which need not be the text that was sent.
    Send("/v1/display-name", json{{"displayName", name}}.dump(),
         Finisher<std::string>(std::move(done), [](const json& b) { return b.at("displayName").get<std::string>(); }));
}

void BackendClient::WriteTitleEvent(const std::string& eventName, Callback<std::string> done) {
    Send("/v1/events", json{{"eventName", eventName}}.dump(),
         Finisher<std::string>(std::move(done), [](const json& b) { return b.at("eventId").get<std::string>(); }));
}

// Only asks for the address; fetching the content is left to the caller.
void BackendClient::GetContentDownloadUrl(const std::string& key, Callback<std::string> done) {
    Send("/v1/content-url", json{{"key", key}, {"method", "GET"}}.dump(),
         Finisher<std::string>(std::move(done), [](const json& b) { return b.at("url").get<std::string>(); }));
}

// All statistics go in one request. An empty list is still sent, as an empty array.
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
    // An empty id is left out of the body rather than sent as an empty string.
    if (!playerId.empty()) body["playerId"] = playerId;
    Send("/v1/leaderboard/around", body.dump(), Finisher<std::vector<LeaderboardRow>>(std::move(done), RowsOf));
}

// Clears the local copies without a call to the backend. Requests already built keep the header
// they were given.
void BackendClient::ForgetAllCredentials() {
    ticket_.clear();
    playerId_.clear();
}

// Blocks the caller until no call is in flight or the limit has passed. Callbacks run inside it,
// and a call one of them sends is waited for too, within the same deadline. Calls unanswered at
// the deadline stay in flight.
void BackendClient::Settle(std::chrono::milliseconds limit) {
    using Clock = std::chrono::steady_clock;
    constexpr std::chrono::milliseconds kSlice{50};
    const auto deadline = Clock::now() + limit;
    // Delivers what has already arrived, even with a limit of zero.
    web::WebRequests::DeliverAnswers();
    while (inFlight_ > 0 && Clock::now() < deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // Waiting in slices lets the loop look at the count and the deadline again. With a limit
        // of 120 ms and no answer, the waits are at most about 50, 50 and 20 ms.
        web::WebRequests::WaitForAnswer(std::min(left, kSlice));
        web::WebRequests::DeliverAnswers();
    }
}

}  // namespace sf::backend
