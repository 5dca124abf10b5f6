/*
 * Sends queued HTTP posts from a pool of threads and parks the answers. Post adds a job and wakes
 * one worker; Run takes it, sends it, then moves its finish function and the answer to the
 * finished list, which TakeFinished empties. One mutex guards both lists and the stop flag.
 */
#include "platform/backend/RequestWorkers.h"

#include <httplib.h>

namespace sf::backend {
namespace {
constexpr const char* kJson = "application/json";

RawAnswer Send(httplib::Client& http, const std::string& path, const std::string& body, const std::string& ticket) {
    httplib::Headers headers;
    if (!ticket.empty()) headers.emplace("Authorization", "Bearer " + ticket);
    auto result = http.Post(path.c_str(), headers, body, kJson);
    if (!result) {
        const bool timedOut = result.error() == httplib::Error::Read || result.error() == httplib::Error::Write ||
                              result.error() == httplib::Error::ConnectionTimeout;
        return RawAnswer{0, timedOut ? "timeout" : "unreachable", httplib::to_string(result.error())};
    }
    return RawAnswer{result->status, "", result->body};
}
}  // namespace

RequestWorkers::RequestWorkers(std::string baseUrl, std::chrono::milliseconds timeout, int threads)
    : baseUrl_(std::move(baseUrl)), timeout_(timeout) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Run(); });
}

RequestWorkers::~RequestWorkers() {
    {
        // The flag is set under the mutex, so a worker that has just tested its wait condition
        // cannot miss the wake-up and leave join waiting. Jobs cleared here never get their finish
        // called.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

void RequestWorkers::Post(std::string path, std::string body, std::string ticket, Finish finish) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(path), std::move(body), std::move(ticket), std::move(finish)});
    }
    wake_.notify_one();
}

std::vector<std::pair<RequestWorkers::Finish, RawAnswer>> RequestWorkers::TakeFinished() {
    std::lock_guard lock(mutex_);
    std::vector<std::pair<Finish, RawAnswer>> out;
    // The swap empties the shared list under the lock; the caller then runs the functions without
    // the mutex, so they may call Post.
    out.swap(finished_);
    return out;
}

bool RequestWorkers::WaitForFinished(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // The condition is tested first, so an answer parked before the call returns at once.
    return finishedWake_.wait_for(lock, limit, [this] { return !finished_.empty(); });
}

void RequestWorkers::Run() {
    httplib::Client http(baseUrl_);
    http.set_keep_alive(true);
    http.set_tcp_nodelay(true);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timeout_);
    // The part below a whole second: 2500 ms gives 2 s and 500000 microseconds.
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(timeout_ - seconds);
    http.set_connection_timeout(seconds.count(), micros.count());
    http.set_read_timeout(seconds.count(), micros.count());
    http.set_write_timeout(seconds.count(), micros.count());
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // No lock is held here, so a slow request holds up neither Post nor the other workers.
        RawAnswer answer = Send(http, job.path, job.body, job.ticket);
        {
            std::lock_guard lock(mutex_);
            finished_.emplace_back(std::move(job.finish), std::move(answer));
        }
        finishedWake_.notify_all();
    }
}

}  // namespace sf::backend
