#pragma once
// The embedded store: one SQLite file in WAL mode. One thread writes, committing the writes that
// arrived together in one transaction (each in its own savepoint, so one failing write undoes
// only itself); a call returns once its write is committed. A few connections read side by side
// (WAL lets readers run while the writer commits). Every statement is prepared once per
// connection and takes its values only as bound parameters.
#include <sqlite3.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <thread>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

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
    void Housekeeping() override;

private:
    struct Connection;
    class Statement;
    class Use;
    struct WriteJob;
    // Runs `write` on the writer connection inside the next group commit; returns once committed.
    void Write(const std::function<void(Use&)>& write);
    void WriterLoop();
    Use Reader();
    void Migrate();

    std::string file_;
    std::unique_ptr<Connection> writer_, checkpointer_;
    std::vector<std::unique_ptr<Connection>> readers_;
    std::atomic<unsigned> nextReader_{0};
    int schemaVersion_ = 0;

    std::mutex writeMutex_;
    std::condition_variable writeWake_, writeDone_;
    std::deque<WriteJob*> writes_;
    bool stopping_ = false;
    std::thread writerThread_;
};

}  // namespace sfserver
