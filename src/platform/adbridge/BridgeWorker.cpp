/*
 * Runs delayed jobs one at a time on a worker's own thread, timed by the steady clock or by a game
 * clock that the main thread moves. Post queues a job under the mutex and wakes the thread; Run
 * takes the earliest due one. Game-clocked workers also sit in a global list, so AdvanceGameClocks
 * can step each and wait until its due jobs are done.
 */
#include "platform/adbridge/BridgeWorker.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/Log.h"

namespace sf::adbridge {
namespace {

struct GameClockWorkers {
    std::mutex mutex;
    std::vector<BridgeWorker*> live;
};
GameClockWorkers& GameClocked() {
    static GameClockWorkers* workers = new GameClockWorkers;  // never destroyed: workers may outlive statics
    return *workers;
}

}  // namespace

BridgeWorker::BridgeWorker(WorkerClock clock) : clock_(clock), thread_([this] { Run(); }) {
    if (clock_ != WorkerClock::Game) return;
    std::lock_guard lock(GameClocked().mutex);
    GameClocked().live.push_back(this);
}

BridgeWorker::~BridgeWorker() {
    // Leaves the list first, so no advance can reach a worker that is stopping. Waiting jobs are
    // dropped, but one already running finishes before the join returns.
    if (clock_ == WorkerClock::Game) {
        std::lock_guard lock(GameClocked().mutex);
        std::erase(GameClocked().live, this);
    }
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        pending_.clear();
    }
    wake_.notify_all();
    idle_.notify_all();
    thread_.join();
}

double BridgeWorker::Now() const {
    if (clock_ == WorkerClock::Game) return gameNow_;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

bool BridgeWorker::AnyDue() const {
    // Outside an advance nothing on the game clock counts as due, so even a zero-delay job waits
    // for the next step.
    if (clock_ == WorkerClock::Game && !advancing_) return false;
    const double now = Now();
    return std::any_of(pending_.begin(), pending_.end(), [now](const Pending& p) { return p.due <= now; });
}

void BridgeWorker::Post(std::chrono::milliseconds delay, Job job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        pending_.push_back({Now() + std::chrono::duration<double>(delay).count(), nextOrder_++, std::move(job)});
    }
    wake_.notify_all();
}

void BridgeWorker::AdvanceGameClocks(double seconds) {
    std::lock_guard lock(GameClocked().mutex);
    for (BridgeWorker* worker : GameClocked().live) worker->AdvanceBy(seconds);
}

void BridgeWorker::AdvanceBy(double seconds) {
    std::unique_lock lock(mutex_);
    gameNow_ += seconds;
    advancing_ = true;
    wake_.notify_all();
    // Blocks the caller until due jobs are done, including those that running jobs post for now.
    // With jobs at 0.2 and 0.7, a step from 0 to 0.5 runs only the first.
    idle_.wait(lock, [this] { return stopping_ || (!busy_ && !AnyDue()); });
    advancing_ = false;
}

void BridgeWorker::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (pending_.empty()) {
            idle_.notify_all();
            wake_.wait(lock);
            continue;
        }
        // Jobs with equal due times run in the order they were posted.
        auto next = std::min_element(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next->due > Now() || (clock_ == WorkerClock::Game && !advancing_)) {
            idle_.notify_all();
            if (clock_ == WorkerClock::Game) {
                wake_.wait(lock);  // until the main thread advances the clock
            } else {
                // A copy: a job posted during the wait may move the list, and the wait reads the
                // time again when it wakes.
                const auto due = start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                              std::chrono::duration<double>(next->due));
                wake_.wait_until(lock, due);
            }
            continue;  // a new job or the stop may have come first
        }
        Job job = std::move(next->job);
        pending_.erase(next);
        busy_ = true;
        // Unlocked while the job runs, so that it can call Post itself; busy_ keeps AdvanceBy
        // waiting meanwhile.
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            log::Error(std::string("ad bridge job failed: ") + e.what());
        }
        lock.lock();
        busy_ = false;
    }
    idle_.notify_all();
}

}  // namespace sf::adbridge
