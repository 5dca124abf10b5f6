#pragma once
// The backend's operations, one handler per /v1 endpoint, independent of the HTTP library so the
// same code serves the network, the tests and the fuzzer. A request comes in as plain text and
// leaves as a status and a JSON body; nothing a client sends can make a handler throw past here.
#include <nlohmann/json_fwd.hpp>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "Leaderboards.h"
#include "RateLimiter.h"
#include "Store.h"

namespace sfserver {

struct ApiRequest {
    std::string method;  // "GET", "POST"
    std::string path;
    std::string body;
    std::string authorization;  // the Authorization header
    std::string remoteAddr;
};

struct ApiResponse {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

// The title-data key under which the operator keeps the promotion server's answer.
constexpr const char* kPromotionConfigKey = "PromotionConfig";
// {"version": integer, "itemlist": [objects of texts]}: what the promotion server hands out.
bool IsPromotionConfig(const nlohmann::json& config);

struct ApiSettings {
    std::string contentFolder;
    std::string publicUrl;  // prefix of content download addresses, e.g. "http://127.0.0.1:8080"
    int ticketHours = 24;
    double loginRate = 10, writeRate = 20;
    // Two-letter country of a client address; empty when unknown.
    std::function<std::string(const std::string& addr)> countryOf;
    // The promotion client's "user:password"; empty: the promotion server admits nobody.
    std::string promotionCredentials;
};

class Api {
public:
    Api(Store& store, Leaderboards& boards, ApiSettings settings);
    ~Api();

    ApiResponse Handle(const ApiRequest& request);
    void SetReady(bool ready) { ready_ = ready; }
    void SetPublicUrl(std::string url);

    struct Call;  // one request being answered (ApiCall.h)

private:
    struct Route;
    const Route* FindRoute(const ApiRequest& request, std::string& pathArgument) const;
    void Authorize(Call& call);
    void CheckWriteRate(const Call& call);

    ApiResponse Login(Call& call);
    ApiResponse TitleData(Call& call);
    ApiResponse GetProfile(Call& call);
    ApiResponse GetPublisherData(Call& call);
    ApiResponse SetPublisherData(Call& call);
    ApiResponse UpdateDisplayName(Call& call);
    ApiResponse WriteEvent(Call& call);
    ApiResponse ContentUrl(Call& call);
    ApiResponse ContentFile(Call& call);
    ApiResponse UpdateStatistics(Call& call);
    ApiResponse LeaderboardTop(Call& call);
    ApiResponse LeaderboardAround(Call& call);
    ApiResponse PromotionConfig(Call& call);
    ApiResponse Health(Call& call);
    ApiResponse Ready(Call& call);

    std::string ContentPath(const std::string& key) const;
    std::mutex& StatisticLock(PlayerId player);
    // False once the instance has taken uploads for limits::kStatisticNames other names.
    bool AdmitStatisticName(const std::string& name);

    Store& store_;
    Leaderboards& boards_;
    ApiSettings settings_;
    std::mutex publicUrlMutex_;
    RateLimiter loginByAddress_, loginById_, writeByAddress_, writeByPlayer_;
    std::unique_ptr<std::mutex[]> statisticLocks_;
    std::mutex statisticNamesMutex_;
    std::set<std::string> statisticNames_;
    std::atomic<bool> ready_{false};
};

}  // namespace sfserver
