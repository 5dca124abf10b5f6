#include "platform/adbridge/BridgeWorker.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/Log.h"

namespace sf::adbridge {

BridgeWorker::BridgeWorker() : thread_([this] { Run(); }) {}

BridgeWorker::~BridgeWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        pending_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void BridgeWorker::Post(std::chrono::milliseconds delay, Job job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        pending_.push_back({std::chrono::steady_clock::now() + delay, nextOrder_++, std::move(job)});
    }
    wake_.notify_all();
}

void BridgeWorker::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (pending_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto next = std::min_element(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next->due > std::chrono::steady_clock::now()) {
            // A copy: a job posted during the wait may move the list, and the wait reads the
            // time again when it wakes.
            const auto due = next->due;
            wake_.wait_until(lock, due);
            continue;  // a new job or the stop may have come first
        }
        Job job = std::move(next->job);
        pending_.erase(next);
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            log::Error(std::string("ad bridge job failed: ") + e.what());
        }
        lock.lock();
    }
}

}  // namespace sf::adbridge
