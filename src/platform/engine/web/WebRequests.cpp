#include "platform/engine/web/WebRequests.h"

#include <httplib.h>

#include "platform/engine/Engine.h"

namespace sf::web {
namespace {
constexpr int kWorkers = 2;

// "https://host:port/path?query" -> ("https://host:port", "/path?query"); empty origin when the
// address is not a web address.
std::pair<std::string, std::string> Split(const std::string& url) {
    const bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    if (!web) return {};
    const auto hostStart = url.find("://") + 3;
    const auto pathStart = url.find('/', hostStart);
    if (pathStart == std::string::npos) return {url, "/"};
    return {url.substr(0, pathStart), url.substr(pathStart)};
}
}  // namespace

WebResponse WebRequests::Perform(const WebRequest& request) {
    WebResponse out;
    const auto [origin, path] = Split(request.url);
    if (origin.empty()) {
        out.error = "not a web address";
        return out;
    }
    httplib::Client http(origin);
    http.set_connection_timeout(request.timeoutSeconds, 0);
    http.set_read_timeout(request.timeoutSeconds, 0);
    http.set_write_timeout(request.timeoutSeconds, 0);
    http.set_follow_location(false);
    httplib::Headers headers(request.headers.begin(), request.headers.end());
    bool tooLarge = false;
    auto receive = [&](const char* data, size_t length) {
        if (out.body.size() + length > request.maxBytes) {
            tooLarge = true;
            return false;
        }
        out.body.insert(out.body.end(), data, data + length);
        return true;
    };
    httplib::Result result = request.method == "POST"
                                 ? http.Post(path, headers, request.body, request.contentType)
                                 : http.Get(path, headers, receive);
    if (request.method == "POST" && result) {
        if (result->body.size() > request.maxBytes) tooLarge = true;
        else out.body.assign(result->body.begin(), result->body.end());
    }
    if (tooLarge) {
        out.body.clear();
        out.error = "the answer is too large";
    } else if (!result) {
        out.error = httplib::to_string(result.error());
    }
    if (result) out.status = result->status;
    return out;
}

void WebRequests::Send(WebRequest request, Done done) {
    auto& self = Engine::Get().GetSystem<WebRequests>();
    {
        std::lock_guard lock(self.mutex_);
        self.jobs_.push_back({std::move(request), std::move(done)});
    }
    self.wake_.notify_one();
}

WebRequests::WebRequests() {
    for (int i = 0; i < kWorkers; ++i) threads_.emplace_back([this] { Run(); });
}

WebRequests::~WebRequests() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

void WebRequests::Run() {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        WebResponse response = Perform(job.request);
        std::lock_guard lock(mutex_);
        if (!stopping_) finished_.emplace_back(std::move(job.done), std::move(response));
    }
}

void WebRequests::BeginFrame() {
    std::vector<std::pair<Done, WebResponse>> ready;
    {
        std::lock_guard lock(mutex_);
        ready.swap(finished_);
    }
    for (auto& [done, response] : ready)
        if (done) done(response);
}

}  // namespace sf::web
