#pragma once
// How the client reads the backend's answers: a raw answer becomes the outcome a callback
// receives. An answer that is not JSON, not 200, or of the wrong shape is a failure, never an
// exception in the game. Kept apart from the client so the readers can be tested and fuzzed
// without a server.
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend/BackendTypes.h"

namespace sf::backend {

// What came back for one call, before it is read.
struct RawAnswer {
    int status = 0;         // 0: none came
    std::string transport;  // "timeout", "unreachable" when status is 0
    std::string body;
};

// An answer field of the wrong kind that JSON's own accessors would not refuse.
class BadShape : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A JSON whole number that an int holds; anything else (a fraction, 1e300, text) is BadShape.
int WholeNumber(const nlohmann::json& v);

BackendError ErrorOf(const RawAnswer& answer, const nlohmann::json& body);

template <class T, class Parse>
Outcome<T> Decode(const RawAnswer& answer, Parse parse) {
    constexpr int kOk = 200;
    Outcome<T> out;
    const nlohmann::json body = nlohmann::json::parse(answer.body, nullptr, false);
    if (answer.status != kOk || !body.is_object()) {
        out.error = ErrorOf(answer, body);
        return out;
    }
    try {
        out.value = parse(body);
    } catch (const nlohmann::json::exception&) {
        out.error = {answer.status, "bad_answer", "the backend's answer has an unexpected shape"};
    } catch (const BadShape&) {
        out.error = {answer.status, "bad_answer", "the backend's answer has an unexpected shape"};
    }
    return out;
}

Done NoValue(const nlohmann::json&);
TextMap Texts(const nlohmann::json& object);
PlayerProfile ProfileOf(const nlohmann::json& p, const std::string& playerId);
std::vector<LeaderboardRow> RowsOf(const nlohmann::json& body);
TextMap PublisherDataOf(const nlohmann::json& body);  // {"data":{KEY:{"value":TEXT}}}
LoginResult LoginOf(const nlohmann::json& body);

}  // namespace sf::backend
