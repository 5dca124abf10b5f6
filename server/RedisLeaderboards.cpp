/*
 * Keeps leaderboards in Redis through a fixed pool of connections. Each operation takes a
 * connection through a Lease and gives it back when the Lease goes out of scope, on an exception
 * too. Take and Give share the idle list under one mutex, and a caller waits while the list is
 * empty. Single commands go through Command, which turns failures into exceptions; Find and
 * Rebuild queue several commands and then read one reply for each, in order.
 */
#include "RedisLeaderboards.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "Validation.h"

namespace sfserver {
namespace {
const std::string kBoardPrefix = "sevenfront:board:";
const std::string kLoadedMarker = "sevenfront:boards-loaded";
constexpr int kRebuildBatch = 1000;

struct ReplyFree {
    void operator()(redisReply* r) const { freeReplyObject(r); }
};
using Reply = std::unique_ptr<redisReply, ReplyFree>;

// Sends the words with explicit lengths, so a space or a percent sign in a board name stays data.
// argv points into `words`, which must stay unchanged until the call returns. A null reply means
// the connection itself failed; an error reply leaves it usable.
Reply Command(redisContext* c, const std::vector<std::string>& words) {
    std::vector<const char*> argv;
    std::vector<size_t> lengths;
    for (const auto& w : words) {
        argv.push_back(w.data());
        lengths.push_back(w.size());
    }
    Reply r(static_cast<redisReply*>(redisCommandArgv(c, static_cast<int>(argv.size()), argv.data(), lengths.data())));
    if (!r) throw std::runtime_error(std::string("redis: ") + c->errstr);
    if (r->type == REDIS_REPLY_ERROR) throw std::runtime_error("redis: " + std::string(r->str, r->len));
    return r;
}

// Values are whole numbers well inside a double's exact range.
std::string Score(std::int64_t value) { return std::to_string(-value); }
// Undoes Score: a value of 1500 is stored as "-1500" and comes back as 1500.
std::int64_t ValueOf(const redisReply* score) { return -std::llround(std::strtod(score->str, nullptr)); }

void ParseUrl(const std::string& url, std::string& host, int& port) {
    const std::string scheme = "redis://";
    if (url.rfind(scheme, 0) != 0) throw std::runtime_error("--redis takes redis://host:port");
    const std::string rest = url.substr(scheme.size());
    const auto colon = rest.rfind(':');
    host = rest.substr(0, colon);
    port = colon == std::string::npos ? 6379 : std::atoi(rest.c_str() + colon + 1);
    if (host.empty() || host.find('@') != std::string::npos || port <= 0)
        throw std::runtime_error("--redis takes redis://host:port (the password comes from SF_REDIS_PASSWORD)");
}
}  // namespace

class RedisLeaderboards::Lease {
public:
    explicit Lease(RedisLeaderboards& boards) : boards_(boards), c_(boards.Take()) {}
    ~Lease() { boards_.Give(c_); }
    redisContext* get() { return c_; }

private:
    RedisLeaderboards& boards_;
    redisContext* c_;
};

RedisLeaderboards::RedisLeaderboards(const std::string& url, int connections) {
    std::string host;
    int port = 0;
    ParseUrl(url, host, port);
    password_ = std::getenv("SF_REDIS_PASSWORD");
    for (int i = 0; i < connections; ++i) {
        redisContext* c = redisConnect(host.c_str(), port);
        if (!c || c->err) {
            const std::string why = c ? c->errstr : "out of memory";
            redisFree(c);
            throw std::runtime_error("cannot connect to Redis: " + why);
        }
        all_.push_back(c);
        idle_.push_back(c);
        if (password_) Command(c, {"AUTH", password_});
    }
}

RedisLeaderboards::~RedisLeaderboards() {
    for (redisContext* c : all_) redisFree(c);
}

redisContext* RedisLeaderboards::Take() {
    std::unique_lock lock(mutex_);
    idleWake_.wait(lock, [this] { return !idle_.empty(); });
    redisContext* c = idle_.back();
    idle_.pop_back();
    // Reconnecting talks to the network, so the lock is released first and other callers can go on
    // taking and returning connections.
    lock.unlock();
    // A connection that failed (Redis restarted, a network blip) is opened again before use.
    try {
        // A new connection starts unauthenticated, so the password is sent again. When
        // reconnecting fails, the context keeps its error and the caller's next command reports
        // it.
        if (c->err && redisReconnect(c) == REDIS_OK && password_) Command(c, {"AUTH", password_});
    } catch (...) {
        // The Lease is not constructed yet, so its destructor will not run; without this the pool
        // would lose the connection.
        Give(c);
        throw;
    }
    return c;
}

void RedisLeaderboards::Give(redisContext* c) {
    {
        std::lock_guard lock(mutex_);
        idle_.push_back(c);
    }
    idleWake_.notify_one();
}

void RedisLeaderboards::Set(const std::string& board, PlayerId player, std::int64_t value, StatisticRule rule) {
    Lease c(*this);
    // LT keeps the lower score, that is the higher value, when an older upload arrives late.
    std::vector<std::string> words = {"ZADD", kBoardPrefix + board};
    if (rule == StatisticRule::KeepMax) words.push_back("LT");
    words.push_back(Score(value));
    words.push_back(validation::PlayerName(player));
    Command(c.get(), words);
}

std::optional<BoardEntry> RedisLeaderboards::Find(const std::string& board, PlayerId player) {
    Lease c(*this);
    const std::string key = kBoardPrefix + board, member = validation::PlayerName(player);
    // Both questions in one round trip.
    redisAppendCommand(c.get(), "ZRANK %b %b", key.data(), key.size(), member.data(), member.size());
    redisAppendCommand(c.get(), "ZSCORE %b %b", key.data(), key.size(), member.data(), member.size());
    void* raw = nullptr;
    if (redisGetReply(c.get(), &raw) != REDIS_OK) throw std::runtime_error(std::string("redis: ") + c.get()->errstr);
    Reply rank(static_cast<redisReply*>(raw));
    if (redisGetReply(c.get(), &raw) != REDIS_OK) throw std::runtime_error(std::string("redis: ") + c.get()->errstr);
    Reply score(static_cast<redisReply*>(raw));
    // Redis answers nil to both questions when the player is not on the board.
    if (rank->type != REDIS_REPLY_INTEGER || score->type != REDIS_REPLY_STRING) return std::nullopt;
    return BoardEntry{player, ValueOf(score.get()), rank->integer};
}

std::vector<BoardEntry> RedisLeaderboards::Range(const std::string& board, std::int64_t start, int count) {
    Lease c(*this);
    // ZRANGE counts from 0 and includes its last index: start 20 and count 10 ask for 20 to 29.
    const Reply r = Command(c.get(), {"ZRANGE", kBoardPrefix + board, std::to_string(start),
                                      std::to_string(start + count - 1), "WITHSCORES"});
    std::vector<BoardEntry> rows;
    for (size_t i = 0; i + 1 < r->elements; i += 2) {
        const auto player = validation::ParsePlayerName(std::string(r->element[i]->str, r->element[i]->len));
        if (!player) continue;
        rows.push_back({*player, ValueOf(r->element[i + 1]), start + static_cast<std::int64_t>(rows.size())});
    }
    return rows;
}

void RedisLeaderboards::Rebuild(Store& store) {
    Lease c(*this);
    // NX sets the marker only if it is absent, so of several instances starting together just one
    // goes on to load.
    const Reply claimed = Command(c.get(), {"SET", kLoadedMarker, "1", "NX"});
    if (claimed->type == REDIS_REPLY_NIL) return;  // another instance has loaded the boards
    int pending = 0;
    // Reads one reply for each queued ZADD. A reply left unread would be taken for the answer to
    // the next command on this connection.
    auto drain = [&] {
        for (; pending > 0; --pending) {
            void* raw = nullptr;
            if (redisGetReply(c.get(), &raw) != REDIS_OK) throw std::runtime_error(std::string("redis: ") + c.get()->errstr);
            freeReplyObject(raw);
        }
    };
    store.ForEachStatistic([&](const std::string& name, PlayerId player, std::int64_t value) {
        const std::string key = kBoardPrefix + name, score = Score(value), member = validation::PlayerName(player);
        redisAppendCommand(c.get(), "ZADD %b LT %b %b", key.data(), key.size(), score.data(), score.size(),
                           member.data(), member.size());
        // Batches bound the replies that pile up: 2500 rows drain at 1000 and 2000, and the last
        // call takes the other 500.
        if (++pending == kRebuildBatch) drain();
    });
    drain();
}

}  // namespace sfserver
