#pragma once
// The embedded store: one SQLite file in WAL mode. A single connection serialises the calls;
// every statement is prepared once and takes its values only as bound parameters.
#include <sqlite3.h>

#include <mutex>
#include <string>
#include <unordered_map>

#include "Store.h"

namespace sfserver {

class SqliteStore : public Store {
public:
    explicit SqliteStore(const std::string& file);
    ~SqliteStore() override;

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

private:
    class Statement;
    Statement Prepare(const char* sql);
    void Exec(const std::string& sql);
    void Migrate();
    std::optional<Profile> ProfileLocked(PlayerId player);

    sqlite3* db_ = nullptr;
    std::mutex mutex_;
    std::unordered_map<const char*, sqlite3_stmt*> statements_;
    int schemaVersion_ = 0;
};

}  // namespace sfserver
