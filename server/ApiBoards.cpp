// Statistics and the leaderboards drawn from them.
#include <unordered_map>

#include "ApiCall.h"
#include "Limits.h"
#include "Validation.h"

namespace sfserver {
namespace {
std::string RequireBoard(const Api::Call& call) {
    const std::string name = call.String("statisticName");
    if (!validation::IsName(name)) BadRequest("statisticName must be a name of at most 64 characters");
    return name;
}

int RowsAsked(const Api::Call& call, int fallback) {
    // The range is checked on the 64-bit value before narrowing; otherwise 4294967297 would become
    // 1 and pass.
    const auto rows = call.Integer("maxResultsCount").value_or(fallback);
    if (rows < 1 || rows > limits::kRowsPerRequest) BadRequest("maxResultsCount must be 1 to 100");
    return static_cast<int>(rows);
}
}  // namespace

// The store decides the value kept (the maximum for "_MaxNum" names, else the last upload); the
// player's stripe lock keeps the board's copy in the same order as the store's.
ApiResponse Api::UpdateStatistics(Call& call) {
    const auto& list = call.Array("statistics");
    if (list.empty() || list.size() > limits::kStatisticsPerRequest) BadRequest("1 to 10 statistics a request");
    // All items are checked before the first is stored, so one bad item refuses the whole request.
    // Names admitted on the way stay admitted even then.
    std::vector<std::pair<std::string, std::int64_t>> updates;
    for (const auto& item : list) {
        if (!item.is_object()) BadRequest("each statistic is an object");
        auto name = item.find("statisticName");
        auto value = item.find("value");
        if (name == item.end() || !name->is_string() || !validation::IsName(name->get<std::string>()))
            BadRequest("statisticName must be a name of at most 64 characters");
        // The type test comes first because reading a text as a number would throw and end in a
        // 500. The unsigned test catches values too large for a signed 64-bit integer. 2147483647
        // passes and 2147483648 is refused.
        if (value == item.end() || !value->is_number_integer() || value->get<std::int64_t>() < 0 ||
            (value->is_number_unsigned() && value->get<std::uint64_t>() > limits::kMaxStatistic) ||
            value->get<std::int64_t>() > limits::kMaxStatistic)
            BadRequest("value must be a whole number from 0 to 2147483647");
        if (!AdmitStatisticName(name->get<std::string>()))
            throw ApiError(409, "too_many_statistics", "this server keeps at most 64 statistics");
        updates.emplace_back(name->get<std::string>(), value->get<std::int64_t>());
    }
    // Held over the store write and the board write together. Otherwise, with two uploads 5 and 7
    // by one player, the store could end with 7 while the board ends with 5.
    std::lock_guard lock(StatisticLock(call.player));
    // A name given twice in one request is applied twice, in list order.
    for (const auto& [name, value] : updates) {
        const StatisticRule rule = RuleFor(name);
        // The board receives the value the store returns, not the one uploaded: if 30 is uploaded
        // under a maximum rule and the store keeps 50, the board is given 50.
        boards_.Set(name, call.player, store_.SetStatistic(call.player, name, value, rule), rule);
    }
    return Json(nlohmann::json::object());
}

namespace {
nlohmann::json Rows(const std::vector<BoardEntry>& entries, Store& store) {
    // Profiles are fetched in one call for all rows and joined by id afterwards, so the rows keep
    // the board's order whatever order the store answers in.
    std::vector<PlayerId> ids;
    for (const auto& e : entries) ids.push_back(e.player);
    std::unordered_map<PlayerId, Profile> profiles;
    for (auto& p : store.GetProfiles(ids)) profiles.emplace(p.id, std::move(p));
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& e : entries) {
        // For a player the store returned no profile for, the lookup inserts an empty one. The row
        // still appears, with an empty name and no location.
        const Profile& p = profiles[e.player];
        nlohmann::json profile = {{"locations", nlohmann::json::array()}};
        if (!p.countryCode.empty()) profile["locations"].push_back({{"countryCode", p.countryCode}});
        if (!p.avatarUrl.empty()) profile["avatarUrl"] = p.avatarUrl;
        rows.push_back({{"playerId", validation::PlayerName(e.player)},
                        {"displayName", p.displayName},
                        {"position", e.position},
                        {"value", e.value},
                        {"profile", profile}});
    }
    return rows;
}
}  // namespace

ApiResponse Api::LeaderboardTop(Call& call) {
    const std::string board = RequireBoard(call);
    // Positions count from 0, so a request without startPosition begins at the top of the board.
    const auto start = call.Integer("startPosition").value_or(0);
    if (start < 0 || start > limits::kMaxPosition) BadRequest("startPosition must be 0 or more");
    const int rows = RowsAsked(call, limits::kRowsPerRequest);
    return Json({{"rows", Rows(boards_.Range(board, start, rows), store_)}});
}

// The rows centred on a player (the caller unless another is named); none when the player has no
// value on the board.
ApiResponse Api::LeaderboardAround(Call& call) {
    const std::string board = RequireBoard(call);
    PlayerId player = call.player;
    // A missing playerId and an empty one both mean the caller.
    if (const std::string named = call.String("playerId", false); !named.empty()) {
        const auto id = validation::ParsePlayerName(named);
        if (!id) BadRequest("playerId is not a player id");
        player = *id;
    }
    // Without maxResultsCount the answer is just the player's own row.
    const int rows = RowsAsked(call, 1);
    const auto entry = boards_.Find(board, player);
    if (!entry) return Json({{"rows", nlohmann::json::array()}});
    // Position 10 with 5 rows starts at 8 and covers 8 to 12. With 4 rows it starts at 9, leaving
    // one row before the player and two after. Near the top the start is held at 0, so position 1
    // with 5 rows covers 0 to 4 and the player is not in the middle.
    const std::int64_t start = std::max<std::int64_t>(0, entry->position - (rows - 1) / 2);
    return Json({{"rows", Rows(boards_.Range(board, start, rows), store_)}});
}

}  // namespace sfserver
