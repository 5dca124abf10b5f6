#pragma once
// Everything the backend keeps, behind one interface: the embedded SQLite file and a
// PostgreSQL server answer the same calls, so the handlers never know which one they talk to.
// Every call is one transaction: when it returns, the write is in the store.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sfserver {

using PlayerId = std::int64_t;

struct Account {
    PlayerId id = 0;
    bool created = false;
    bool banned = false;
};

struct TicketOwner {
    PlayerId player = 0;
    std::int64_t expiresAt = 0;  // unix seconds
    bool banned = false;
};

struct Profile {
    PlayerId id = 0;
    std::string displayName;  // empty: none set
    std::string countryCode;  // empty: unknown
    std::string avatarUrl;    // empty: none
};

struct PlayerRow {
    PlayerId id = 0;
    std::string customId;
    std::string displayName;
    std::string countryCode;
    bool banned = false;
    std::int64_t createdAt = 0;
};

struct StoreCounts {
    std::int64_t players = 0, tickets = 0, statistics = 0, events = 0, publisherValues = 0;
};

// How successive uploads of one statistic combine.
enum class StatisticRule { KeepMax, KeepLast };

class Store {
public:
    virtual ~Store() = default;

    // The schema version the store was brought up to when it opened.
    virtual int SchemaVersion() = 0;

    virtual std::optional<Account> FindOrCreatePlayer(const std::string& customId, bool create,
                                                      std::int64_t now) = 0;
    virtual void SetCountry(PlayerId player, const std::string& countryCode) = 0;
    // Replaces the player's earlier tickets: one live session per player.
    virtual void SaveTicket(const std::string& ticketHash, PlayerId player, std::int64_t expiresAt) = 0;
    virtual std::optional<TicketOwner> FindTicket(const std::string& ticketHash) = 0;
    virtual void DeleteExpiredTickets(std::int64_t now) = 0;

    virtual std::map<std::string, std::string> TitleData(const std::vector<std::string>& keys) = 0;
    virtual void SetTitleData(const std::string& key, const std::string& value) = 0;

    virtual std::optional<Profile> GetProfile(PlayerId player) = 0;
    virtual std::vector<Profile> GetProfiles(const std::vector<PlayerId>& players) = 0;
    virtual void SetDisplayName(PlayerId player, const std::string& name) = 0;

    virtual std::map<std::string, std::string> PublisherData(PlayerId player) = 0;
    // False when the player already holds `maxKeys` other keys.
    virtual bool SetPublisherData(PlayerId player, const std::string& key, const std::string& value,
                                  std::size_t maxKeys) = 0;

    virtual std::int64_t AddEvent(PlayerId player, const std::string& name, std::int64_t at) = 0;

    // Stores the upload under the rule and answers the value now kept.
    virtual std::int64_t SetStatistic(PlayerId player, const std::string& name, std::int64_t value,
                                      StatisticRule rule) = 0;
    virtual std::optional<std::int64_t> GetStatistic(PlayerId player, const std::string& name) = 0;
    // Every stored statistic, for rebuilding the leaderboards at start.
    virtual void ForEachStatistic(
        const std::function<void(const std::string& name, PlayerId, std::int64_t value)>& visit) = 0;

    // Operator views.
    virtual std::vector<PlayerRow> Players(PlayerId after, int limit) = 0;
    virtual bool Ban(PlayerId player) = 0;
    virtual StoreCounts Counts() = 0;

    // Called by the server about once a second, off the request path.
    virtual void Housekeeping() {}
};

// "postgresql://..." opens PostgreSQL; anything else is a SQLite file. Throws on failure.
std::unique_ptr<Store> OpenStore(const std::string& location);
bool IsPostgresUrl(const std::string& location);

}  // namespace sfserver
