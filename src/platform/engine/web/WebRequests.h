#pragma once
// Web requests of the game (its downloads and its backend calls): GET and POST over HTTP(S) with
// headers, sent by a few worker threads and answered on the main thread at the start of a later
// frame. Each worker keeps its connections open between requests, so a burst of calls to one
// server (a leaderboard's rows) does not pay a new connection each. An answer larger than the
// request's byte limit is cut off and reported as an error, so a hostile server cannot fill the
// memory. Requests still on their way when the engine resets are dropped.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/EngineSystem.h"

namespace sf::web {

struct WebRequest {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;             // http:// or https://
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string contentType = "application/json";
    std::size_t maxBytes = 8 * 1024 * 1024;
    std::chrono::milliseconds timeout{10000};  // to connect, and for each read and write
};

struct WebResponse {
    int status = 0;         // 0: no answer came
    std::string error;      // empty when an answer came within the limits
    bool timedOut = false;  // no answer within the timeout (rather than no server at all)
    std::vector<std::uint8_t> body;
    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

// True for an http:// or https:// address; the only kind the workers fetch.
bool IsWebAddress(const std::string& url);

class WebRequests : public EngineSystem {
public:
    using Done = std::function<void(const WebResponse&)>;

    // Main thread. `done` runs on the main thread.
    static void Send(WebRequest request, Done done);
    // Main thread: runs the callbacks of the answers that have arrived (each frame does it).
    static void DeliverAnswers();
    // Main thread: waits up to `limit` for an answer to arrive; true when one is waiting.
    static bool WaitForAnswer(std::chrono::milliseconds limit);

    WebRequests();
    ~WebRequests() override;
    void BeginFrame() override;

private:
    struct Job {
        WebRequest request;
        Done done;
    };
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_, answered_;
    std::deque<Job> jobs_;
    std::vector<std::pair<Done, WebResponse>> finished_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace sf::web
