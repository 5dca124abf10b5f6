/*
 * Converts parsed JSON into the backend's result types. Decode runs one of these readers on a 200
 * answer; a required field that is missing or of the wrong kind throws, and Decode turns that into
 * a bad_answer error. Optional fields fall back to defaults.
 */
#include "platform/backend/BackendAnswers.h"

#include <cstdint>
#include <limits>

namespace sf::backend {
using nlohmann::json;

int WholeNumber(const json& v) {
    // Unsigned comes first because is_number_integer is true for it as well. The range is checked
    // before the cast: 3000000000 is refused rather than wrapped.
    if (v.is_number_unsigned()) {
        if (const auto n = v.get<std::uint64_t>(); n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return static_cast<int>(n);
    } else if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) return static_cast<int>(n);
    }
    throw BadShape("not a whole number an int holds");
}

BackendError ErrorOf(const RawAnswer& answer, const json& body) {
    if (answer.status == 0) return {0, answer.transport, answer.body};
    if (body.is_object() && body.contains("error"))
        return {answer.status, body.value("error", ""), body.value("message", "")};
    // Also reached by a 200 answer whose body is not a JSON object.
    return {answer.status, "bad_answer", "the backend's answer could not be read"};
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
    // Set only when present, so a profile without a name keeps the field's default.
    if (p.contains("displayName")) profile.displayName = p.at("displayName").get<std::string>();
    profile.avatarUrl = p.value("avatarUrl", "");
    for (const auto& l : p.value("locations", json::array()))
        profile.locations.push_back({l.value("countryCode", "")});
    return profile;
}

// One bad row throws and fails the whole list; no partial leaderboard is returned.
std::vector<LeaderboardRow> RowsOf(const json& body) {
    std::vector<LeaderboardRow> rows;
    for (const auto& r : body.at("rows")) {
        LeaderboardRow row;
        row.playerId = r.at("playerId").get<std::string>();
        row.displayName = r.value("displayName", "");
        row.position = WholeNumber(r.at("position"));
        row.value = WholeNumber(r.at("value"));
        // A row without a profile still gets one carrying the row's own player id.
        row.profile = ProfileOf(r.value("profile", json::object()), row.playerId);
        rows.push_back(std::move(row));
    }
    return rows;
}

TextMap PublisherDataOf(const json& b) {
    TextMap out;
    for (auto& [key, record] : b.at("data").items()) out[key] = record.at("value").get<std::string>();
    return out;
}

LoginResult LoginOf(const json& b) {
    return LoginResult{b.at("playerId").get<std::string>(), b.at("sessionTicket").get<std::string>(),
                       b.value("newlyCreated", false)};
}

}  // namespace sf::backend
