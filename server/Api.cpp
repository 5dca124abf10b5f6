/*
 * Answers one request from start to finish: it bounds the body, finds the route, parses the JSON,
 * checks the ticket and the write rate, then calls the handler through a member pointer. A Call
 * carries the request through these steps, and the handlers read their fields with its typed
 * readers. Readers and handlers refuse by throwing ApiError, which Handle turns into a JSON error
 * answer. The order matters: the ticket check fills in the player that the write limiter and the
 * handlers use. Requests may run side by side, so the set of statistic names and the public
 * address each have a mutex, and statistic uploads share striped locks.
 */
#include "Api.h"

#include <vector>

#include "ApiCall.h"
#include "Limits.h"
#include "ServerLog.h"
#include "Tickets.h"

namespace sfserver {
namespace {
// Players whose ids are equal modulo 64, such as 5 and 69, share a mutex. They may wait for each
// other but are otherwise independent.
constexpr int kStatisticLockStripes = 64;

ApiResponse Error(int status, const std::string& code, const std::string& message) {
    return Json({{"error", code}, {"message", message}}, status);
}

// Deep nesting costs the parser and the destructor stack; no request needs more than a few levels.
bool NestingWithin(const std::string& text, std::size_t maxDepth) {
    // Counts open brackets in the raw text, so the limit applies before the recursive structure is
    // built. "[[1]]" reaches depth 2 and passes a limit of 2 but not of 1. Brackets inside strings
    // do not count.
    std::size_t depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and a bracket following it is still taken as text.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > maxDepth) return false;
        } else if ((c == '}' || c == ']') && depth > 0) {
            // A stray closing bracket is ignored here because the unsigned depth would wrap around
            // below zero. Malformed text is left for the parser to refuse.
            --depth;
        }
    }
    return true;
}
}  // namespace

[[noreturn]] void BadRequest(const std::string& message) { throw ApiError(400, "bad_request", message); }

std::string Dump(const nlohmann::json& body) {
    // Invalid UTF-8 becomes the replacement character; with the default handler dump would throw
    // on it. The indent of -1 gives compact output.
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

ApiResponse Json(const nlohmann::json& body, int status) { return ApiResponse{status, Dump(body)}; }

std::string Api::Call::String(const char* field, bool required) const {
    // On a null body find returns end(), so a request without a body reads as one with every field
    // missing.
    auto it = body.find(field);
    if (it == body.end()) {
        if (required) BadRequest(std::string("missing ") + field);
        return {};
    }
    if (!it->is_string()) BadRequest(std::string(field) + " must be a string");
    return it->get<std::string>();
}

std::optional<std::int64_t> Api::Call::Integer(const char* field) const {
    auto it = body.find(field);
    if (it == body.end()) return std::nullopt;
    // The unsigned case comes first because is_number_integer is also true for unsigned values.
    // Without the range check 9223372036854775808 would turn into a negative number.
    if (it->is_number_unsigned()) {
        const auto v = it->get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(INT64_MAX)) BadRequest(std::string(field) + " is out of range");
        return static_cast<std::int64_t>(v);
    }
    if (!it->is_number_integer()) BadRequest(std::string(field) + " must be an integer");
    return it->get<std::int64_t>();
}

bool Api::Call::Bool(const char* field, bool fallback) const {
    auto it = body.find(field);
    if (it == body.end()) return fallback;
    if (!it->is_boolean()) BadRequest(std::string(field) + " must be true or false");
    return it->get<bool>();
}

const nlohmann::json& Api::Call::Array(const char* field) const {
    auto it = body.find(field);
    if (it == body.end() || !it->is_array()) BadRequest(std::string(field) + " must be an array");
    // The reference points into the call's body, so it is valid only while the call lives and its
    // body is unchanged.
    return *it;
}

struct Api::Route {
    const char* method;
    const char* path;  // a path ending in "/" takes the rest as its argument
    ApiResponse (Api::*handler)(Call&);
    bool needsTicket;
    // Set this only together with needsTicket: the write limiter is keyed by player, and without a
    // ticket the player stays 0 and all callers would share one allowance.
    bool isWrite;
};

// The limiters read settings_, not the moved-from parameter. This relies on settings_ being
// declared before them in the class, since members are initialised in declaration order.
Api::Api(Store& store, Leaderboards& boards, ApiSettings settings)
    : store_(store),
      boards_(boards),
      settings_(std::move(settings)),
      loginByAddress_(settings_.loginRate, settings_.loginRate * 2),
      loginById_(settings_.loginRate, settings_.loginRate * 2),
      writeByAddress_(settings_.writeRate, settings_.writeRate * 2),
      writeByPlayer_(settings_.writeRate, settings_.writeRate * 2),
      statisticLocks_(new std::mutex[kStatisticLockStripes]) {}

Api::~Api() = default;

void Api::SetPublicUrl(std::string url) {
    // publicUrl is the one setting that changes after construction. ContentUrl reads it under the
    // same mutex.
    std::lock_guard lock(publicUrlMutex_);
    settings_.publicUrl = std::move(url);
}

const Api::Route* Api::FindRoute(const ApiRequest& request, std::string& pathArgument) const {
    // The table is static, so the returned pointer stays valid after the call.
    static const Route routes[] = {
        {"POST", "/v1/login", &Api::Login, false, false},
        {"POST", "/v1/title-data", &Api::TitleData, true, false},
        {"POST", "/v1/profile", &Api::GetProfile, true, false},
        {"POST", "/v1/publisher-data", &Api::GetPublisherData, true, false},
        {"POST", "/v1/publisher-data/update", &Api::SetPublisherData, true, true},
        {"POST", "/v1/display-name", &Api::UpdateDisplayName, true, true},
        {"POST", "/v1/events", &Api::WriteEvent, true, true},
        {"POST", "/v1/content-url", &Api::ContentUrl, true, false},
        {"GET", "/v1/content/", &Api::ContentFile, false, false},
        {"POST", "/v1/statistics", &Api::UpdateStatistics, true, true},
        {"POST", "/v1/leaderboard", &Api::LeaderboardTop, true, false},
        {"POST", "/v1/leaderboard/around", &Api::LeaderboardAround, true, false},
        {"POST", "/api/v1.0/promotionconfig", &Api::PromotionConfig, false, false},
        {"GET", "/v1/health", &Api::Health, false, false},
        {"GET", "/v1/ready", &Api::Ready, false, false},
    };
    bool pathKnown = false;
    for (const Route& r : routes) {
        const std::string path = r.path;
        // For a prefix route, "/v1/content/a/b" gives the argument "a/b", and "/v1/content/" alone
        // gives an empty one that the handler has to refuse.
        const bool prefix = path.back() == '/';
        const bool matches = prefix ? request.path.compare(0, path.size(), path) == 0 : request.path == path;
        if (!matches) continue;
        // Remembers a path match with the wrong method, so GET on "/v1/login" ends in 405, not
        // 404. The scan goes on because a later row may hold the same path with another method.
        pathKnown = true;
        if (request.method != r.method) continue;
        if (prefix) pathArgument = request.path.substr(path.size());
        return &r;
    }
    if (pathKnown) throw ApiError(405, "method_not_allowed", "method not allowed");
    throw ApiError(404, "not_found", "no such operation");
}

void Api::Authorize(Call& call) {
    const std::string ticket = tickets::FromAuthorization(call.request.authorization);
    if (ticket.empty()) throw ApiError(401, "unauthorized", "a session ticket is needed");
    // The store is asked by the ticket's hash, the same form in which Login saves it. A ticket is
    // already refused in the second it expires.
    const auto owner = store_.FindTicket(tickets::Hash(ticket));
    if (!owner || owner->expiresAt <= UnixNow()) throw ApiError(401, "unauthorized", "the session ticket is not valid");
    if (owner->banned) throw ApiError(403, "banned", "this player is banned");
    call.player = owner->player;
}

void Api::CheckWriteRate(const Call& call) {
    // The address is checked first, and when it is refused the player's limiter is not asked.
    if (!writeByAddress_.Allow(call.request.remoteAddr) || !writeByPlayer_.Allow(std::to_string(call.player)))
        throw ApiError(429, "rate_limited", "too many writes; slow down");
}

ApiResponse Api::Handle(const ApiRequest& request) {
    try {
        if (request.body.size() > limits::kBodyBytes) return Error(413, "too_large", "the request is too large");
        std::string pathArgument;
        const Route* route = FindRoute(request, pathArgument);
        Call call{request, std::move(pathArgument), nullptr};
        // A POST body must be an object even when the operation has no required fields, so an
        // empty body gets a 400 and "{}" passes.
        if (std::string(route->method) == "POST") {
            if (!NestingWithin(request.body, limits::kJsonDepth)) BadRequest("the body is nested too deeply");
            // With exceptions turned off, a syntax error yields a discarded value, which becomes a
            // 400 below.
            call.body = nlohmann::json::parse(request.body, nullptr, false);
            if (call.body.is_discarded() || !call.body.is_object()) BadRequest("the body must be a JSON object");
        }
        // Must run before the write check, which uses the player set here.
        if (route->needsTicket) Authorize(call);
        if (route->isWrite) CheckWriteRate(call);
        return (this->*route->handler)(call);
    } catch (const ApiError& e) {
        // ApiError derives from std::exception, so this handler has to stand first or every
        // refusal would become a 500.
        return Error(e.status, e.code, e.what());
    } catch (const std::exception& e) {
        // The exception's text goes to the log only; the client gets a fixed message.
        slog::Error("handler_failed", {{"path", request.path}, {"what", e.what()}});
        return Error(500, "internal", "the server could not answer");
    }
}

ApiResponse Api::Health(Call&) { return Json({{"status", "ok"}}); }

ApiResponse Api::Ready(Call&) {
    if (!ready_) return Json({{"status", "starting"}}, 503);
    // Called for its effect as a probe: if the store throws, Handle answers 500 and the instance
    // does not report itself ready.
    store_.SchemaVersion();
    return Json({{"status", "ready"}});
}

bool Api::AdmitStatisticName(const std::string& name) {
    std::lock_guard lock(statisticNamesMutex_);
    // Known names are accepted before the limit is looked at, so they keep working once the set is
    // full. Names are never removed from it.
    if (statisticNames_.count(name)) return true;
    if (statisticNames_.size() >= limits::kStatisticNames) return false;
    statisticNames_.insert(name);
    return true;
}

std::mutex& Api::StatisticLock(PlayerId player) {
    return statisticLocks_[static_cast<std::size_t>(player) % kStatisticLockStripes];
}

}  // namespace sfserver
