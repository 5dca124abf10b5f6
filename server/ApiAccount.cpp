// Login, profiles and display names.
#include <cctype>

#include "ApiCall.h"
#include "Limits.h"
#include "ServerLog.h"
#include "Tickets.h"
#include "Validation.h"

namespace sfserver {
namespace {
// The 64-bit type makes the expiry computation in Login 64-bit as well.
constexpr std::int64_t kSecondsPerHour = 3600;

nlohmann::json Locations(const std::string& countryCode) {
    // An unknown country gives an empty array, not an entry with an empty code.
    nlohmann::json list = nlohmann::json::array();
    if (!countryCode.empty()) list.push_back({{"countryCode", countryCode}});
    return list;
}

// The optional "region": two letters, upper-cased; anything else is ignored.
std::string RegionOf(const Api::Call& call) {
    // "us" becomes "US", while "USA" and "u1" give an empty text. A region that is not a string is
    // still refused with a 400 by the reader. The casts to unsigned char matter because the
    // character functions are undefined for negative values.
    const std::string region = call.String("region", false);
    if (region.size() != 2 || !std::isalpha(static_cast<unsigned char>(region[0])) ||
        !std::isalpha(static_cast<unsigned char>(region[1])))
        return {};
    return {static_cast<char>(std::toupper(static_cast<unsigned char>(region[0]))),
            static_cast<char>(std::toupper(static_cast<unsigned char>(region[1])))};
}

// Throws a 400 when the field is missing or does not parse, so callers can use the result
// directly.
PlayerId RequirePlayer(const Api::Call& call, const char* field) {
    const auto id = validation::ParsePlayerName(call.String(field));
    if (!id) BadRequest(std::string(field) + " is not a player id");
    return *id;
}
}  // namespace

ApiResponse Api::Login(Call& call) {
    const std::string customId = call.String("customId");
    if (!validation::IsCustomId(customId)) BadRequest("customId must be 1 to 100 printable characters");
    const bool create = call.Bool("createAccount", false);
    // Checked before the store is touched. The id has its own limiter, so tries at one account
    // from many addresses are slowed too.
    if (!loginByAddress_.Allow(call.request.remoteAddr) || !loginById_.Allow(customId))
        throw ApiError(429, "rate_limited", "too many logins; slow down");

    // Without createAccount an unknown id is not registered, and the login ends in the 404 below.
    const auto account = store_.FindOrCreatePlayer(customId, create, UnixNow());
    if (!account) throw ApiError(404, "account_not_found", "no account has this id");
    if (account->banned) throw ApiError(403, "banned", "this player is banned");
    // The address decides the country when the country data knows it; otherwise the region
    // the device is set to (a player on loopback or a private network has no address country).
    std::string country = settings_.countryOf ? settings_.countryOf(call.request.remoteAddr) : std::string();
    if (country.empty()) country = RegionOf(call);
    // When neither source knows a country, the one stored earlier is left as it is.
    if (!country.empty()) store_.SetCountry(account->id, country);
    const std::string ticket = tickets::NewTicket();
    // With the default of 24 hours the ticket ends 86400 seconds from now.
    const std::int64_t expiresAt = UnixNow() + settings_.ticketHours * kSecondsPerHour;
    // Only the hash is stored. The ticket itself leaves in this response and cannot be read back
    // later, so a client that loses it has to log in again.
    store_.SaveTicket(tickets::Hash(ticket), account->id, expiresAt);
    if (account->created) slog::Info("player_created", {{"playerId", validation::PlayerName(account->id)}});
    return Json({{"playerId", validation::PlayerName(account->id)},
                 {"sessionTicket", ticket},
                 {"newlyCreated", account->created},
                 {"ticketExpiresAt", expiresAt}});
}

ApiResponse Api::GetProfile(Call& call) {
    // The id comes from the body, so any signed-in player can read another's profile.
    const PlayerId id = RequirePlayer(call, "playerId");
    const auto profile = store_.GetProfile(id);
    if (!profile) throw ApiError(404, "player_not_found", "no such player");
    nlohmann::json out = {{"playerId", validation::PlayerName(id)}, {"locations", Locations(profile->countryCode)}};
    // Empty fields are left out, so clients must expect displayName and avatarUrl to be absent.
    if (!profile->displayName.empty()) out["displayName"] = profile->displayName;
    if (!profile->avatarUrl.empty()) out["avatarUrl"] = profile->avatarUrl;
    return Json(out);
}

ApiResponse Api::UpdateDisplayName(Call& call) {
    const std::string name = call.String("displayName");
    if (!validation::IsDisplayName(name)) BadRequest("displayName must be 1 to 25 characters without control characters");
    // The target is the ticket's player; the body has no say in whose name changes.
    store_.SetDisplayName(call.player, name);
    return Json({{"displayName", name}});
}

}  // namespace sfserver
