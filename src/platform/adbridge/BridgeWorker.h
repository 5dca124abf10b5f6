#pragma once
// The desktop bridge's own thread: runs posted jobs once their delay has passed, earliest
// first (jobs due at the same moment in the order they were posted). Destroying it drops the
// jobs still waiting and joins the thread.
//
// Its delays run on one of two clocks, chosen when it is made:
//   Real  it sleeps on the real clock, like the phone library waiting for an ad network;
//   Game  time moves only when the main thread advances it (AdvanceGameClocks, once a frame,
//         by the frame's step), and jobs run only then: the main thread waits until the worker
//         has run every job now due, including the ones those jobs post for now. The jobs
//         still run on the worker's thread, but what they do lands in the same frame on every
//         run: a headless run with the same seed is the same run, ads or no ads.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace sf::adbridge {

enum class WorkerClock { Real, Game };

class BridgeWorker {
public:
    using Job = std::function<void()>;

    explicit BridgeWorker(WorkerClock clock = WorkerClock::Real);
    ~BridgeWorker();
    BridgeWorker(const BridgeWorker&) = delete;
    BridgeWorker& operator=(const BridgeWorker&) = delete;

    // Safe from any thread, including from inside a job.
    void Post(std::chrono::milliseconds delay, Job job);
    void Post(Job job) { Post(std::chrono::milliseconds(0), std::move(job)); }

    // True on the worker's own thread (what callbacks are promised to run on).
    bool IsWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }

    // Main thread: moves every game-clock worker on by `seconds` and returns once each has run
    // what is due.
    static void AdvanceGameClocks(double seconds);

private:
    struct Pending {
        double due;  // seconds on the worker's clock
        std::uint64_t order;
        Job job;
    };
    void Run();
    double Now() const;  // under the lock
    bool AnyDue() const;  // under the lock
    void AdvanceBy(double seconds);

    const WorkerClock clock_;
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    double gameNow_ = 0.0;
    bool advancing_ = false;  // the main thread waits in AdvanceBy: game-clock jobs may run
    bool busy_ = false;       // a job is running
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<Pending> pending_;
    std::uint64_t nextOrder_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace sf::adbridge
