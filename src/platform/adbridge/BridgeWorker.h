#pragma once
// The desktop bridge's own thread: runs posted jobs once their delay has passed, earliest
// first (jobs due at the same moment in the order they were posted). It sleeps on the real
// clock, like the phone library waiting for an ad network. Destroying it drops the jobs still
// waiting and joins the thread.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace sf::adbridge {

class BridgeWorker {
public:
    using Job = std::function<void()>;

    BridgeWorker();
    ~BridgeWorker();
    BridgeWorker(const BridgeWorker&) = delete;
    BridgeWorker& operator=(const BridgeWorker&) = delete;

    // Safe from any thread, including from inside a job.
    void Post(std::chrono::milliseconds delay, Job job);
    void Post(Job job) { Post(std::chrono::milliseconds(0), std::move(job)); }

    // True on the worker's own thread (what callbacks are promised to run on).
    bool IsWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    struct Pending {
        std::chrono::steady_clock::time_point due;
        std::uint64_t order;
        Job job;
    };
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Pending> pending_;
    std::uint64_t nextOrder_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace sf::adbridge
