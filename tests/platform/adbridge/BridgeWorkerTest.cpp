// The bridge's own thread runs posted jobs earliest first, also when many jobs arrive while it
// is waiting for a later one (the list it waits on grows under it).
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/adbridge/BridgeWorker.h"

namespace {

using std::chrono::milliseconds;

TEST(BridgeWorkerTest, JobsPostedDuringAWaitRunEarliestFirst) {
    std::mutex mutex;
    std::condition_variable done;
    std::vector<int> ran;
    constexpr int kJobs = 64;
    {
        sf::adbridge::BridgeWorker worker;
        auto record = [&](int id) {
            return [&, id] {
                std::lock_guard lock(mutex);
                ran.push_back(id);
                done.notify_all();
            };
        };
        worker.Post(std::chrono::minutes(10), record(-1));  // never due: dropped with the worker
        std::this_thread::sleep_for(milliseconds(50));  // let the worker settle into its wait
        for (int i = 0; i < kJobs; ++i) {
            worker.Post(milliseconds(100 + i), record(i));
            std::this_thread::sleep_for(milliseconds(1));  // each post wakes it into a new wait
        }
        std::unique_lock lock(mutex);
        ASSERT_TRUE(done.wait_for(lock, std::chrono::seconds(30), [&] { return ran.size() == kJobs; }))
            << "only " << ran.size() << " jobs ran";
    }
    ASSERT_EQ(ran.size(), static_cast<size_t>(kJobs)) << "the job never due ran";
    for (int i = 0; i < kJobs; ++i) EXPECT_EQ(ran[static_cast<size_t>(i)], i);
}

}  // namespace
