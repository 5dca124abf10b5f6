#pragma once
// The store on a PostgreSQL server (libpq): a small pool of connections, each call on one of
// them, every value sent as a bound parameter of a prepared statement. Several server instances
// may share one database; schema steps run under an advisory lock so only one applies them.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Store.h"

namespace sfserver {

class PostgresStore : public Store {
public:
    // `url` is "postgresql://user@host:port/db"; the password, if any, comes from SF_DB_PASSWORD.
    explicit PostgresStore(const std::string& url, int connections = 24);
    ~PostgresStore() override;

    int SchemaVersion() override;
    std::optional<Account> FindOrCreatePlayer(const std::string& customId, bool create, std::int64_t now) override;
    void SetCountry(PlayerId player, const std::string& countryCode) override;
    void SaveTicket(const std::string& ticketHash, PlayerId player, std::int64_t expiresAt) override;
    std::optional<TicketOwner> FindTicket(const std::string& ticketHash) override;
    void DeleteExpiredTickets(std::int64_t now) override;
    std::map<std::string, std::string> TitleData(const std::vector<std::string>& keys) override;
    void SetTitleData(const std::string& key, const std::string& value) override;
    std::optional<Profile> GetProfile(PlayerId player) override;
    std::vector<Profile> GetProfiles(const std::vector<PlayerId>& players) override;
    void SetDisplayName(PlayerId player, const std::string& name) override;
    std::map<std::string, std::string> PublisherData(PlayerId player) override;
    bool SetPublisherData(PlayerId player, const std::string& key, const std::string& value,
                          std::size_t maxKeys) override;
    std::int64_t AddEvent(PlayerId player, const std::string& name, std::int64_t at) override;
    std::int64_t SetStatistic(PlayerId player, const std::string& name, std::int64_t value,
                              StatisticRule rule) override;
    std::optional<std::int64_t> GetStatistic(PlayerId player, const std::string& name) override;
    void ForEachStatistic(
        const std::function<void(const std::string&, PlayerId, std::int64_t)>& visit) override;
    std::vector<PlayerRow> Players(PlayerId after, int limit) override;
    bool Ban(PlayerId player) override;
    StoreCounts Counts() override;

    class Connection;  // PostgresConnection.h

private:
    class Lease;
    Lease Acquire();
    void Release(Connection* connection);
    void Migrate();

    std::mutex mutex_;
    std::condition_variable idleWake_;
    std::vector<std::unique_ptr<Connection>> all_;
    std::vector<Connection*> idle_;
    int schemaVersion_ = 0;
};


}  // namespace sfserver
