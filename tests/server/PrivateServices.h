#pragma once
// Private PostgreSQL and Redis instances for a test run: each on a free port (PostgreSQL on a
// socket in its own folder), started by the test and stopped by it. Where the program is not
// installed, `Available()` is false and `why` says so in one line.
#include <sys/types.h>

#include <string>

#include "support/EngineFixture.h"

namespace sftest {

class PostgresInstance {
public:
    PostgresInstance();
    ~PostgresInstance();
    bool Available() const { return !url_.empty(); }
    const std::string& why() const { return why_; }
    // A new, empty database on the instance; its connection address.
    std::string FreshDatabase();

private:
    std::string folder_, socketDir_, url_, why_;
    int port_ = 0;
    int next_ = 0;
};

class RedisInstance {
public:
    explicit RedisInstance(int port = 0);  // 0: a free port
    ~RedisInstance();
    bool Available() const { return pid_ > 0; }
    const std::string& why() const { return why_; }
    std::string url() const { return "redis://127.0.0.1:" + std::to_string(port_); }

private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::string why_;
};

// The one PostgreSQL instance of this test process, started on first use.
PostgresInstance& SharedPostgres();
int FreeLoopbackPort();

}  // namespace sftest
