#pragma once
// The threads that talk to the backend: each keeps one keep-alive connection and takes the next
// request from a shared queue, so requests overlap as the game expects. An answer is parked for
// the main thread; nothing here runs game code.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sf::backend {

struct RawAnswer {
    int status = 0;          // 0: none came
    std::string transport;   // "timeout", "unreachable" when status is 0
    std::string body;
};

class RequestWorkers {
public:
    using Finish = std::function<void(const RawAnswer&)>;

    RequestWorkers(std::string baseUrl, std::chrono::milliseconds timeout, int threads);
    ~RequestWorkers();  // stops after the requests being sent; the rest are dropped

    // Any thread. `finish` later runs on the thread that calls TakeFinished's results.
    void Post(std::string path, std::string body, std::string ticket, Finish finish);
    // The answers that have arrived, with what to do with each, in arrival order.
    std::vector<std::pair<Finish, RawAnswer>> TakeFinished();
    // Blocks up to `limit` for an answer to arrive; true when one is waiting.
    bool WaitForFinished(std::chrono::milliseconds limit);

private:
    struct Job {
        std::string path, body, ticket;
        Finish finish;
    };
    void Run();

    std::string baseUrl_;
    std::chrono::milliseconds timeout_;
    std::mutex mutex_;
    std::condition_variable wake_, finishedWake_;
    std::deque<Job> jobs_;
    std::vector<std::pair<Finish, RawAnswer>> finished_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace sf::backend
