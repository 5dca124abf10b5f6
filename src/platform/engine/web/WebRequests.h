#pragma once
// Web requests for the game's downloads: GET and POST over HTTP(S) with headers, sent by two
// worker threads and answered on the main thread at the start of a later frame. An answer larger
// than the request's byte limit is cut off and reported as an error, so a hostile server cannot
// fill the memory. Requests still on their way when the engine resets are dropped.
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
    int timeoutSeconds = 10;
};

struct WebResponse {
    int status = 0;     // 0: no answer came
    std::string error;  // empty when an answer came within the limits
    std::vector<std::uint8_t> body;
    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

class WebRequests : public EngineSystem {
public:
    using Done = std::function<void(const WebResponse&)>;

    // Main thread. `done` runs on the main thread.
    static void Send(WebRequest request, Done done);
    // Blocking, on the calling thread: what the workers run.
    static WebResponse Perform(const WebRequest& request);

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
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<std::pair<Done, WebResponse>> finished_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace sf::web
