/*
 * Fetches web addresses on a fixed set of worker threads and hands the answers back through
 * callbacks. Send queues a job, a worker takes it in Run, fetches it with Perform over its own
 * Connections, and stores the callback with the answer. BeginFrame empties that list and runs the
 * callbacks, so none of them runs on a worker. One mutex guards both lists and the stop flag; one
 * condition variable signals new jobs, the other new answers.
 */
#include "platform/engine/web/WebRequests.h"

#include <httplib.h>

#include <map>
#include <memory>

#include "platform/engine/Engine.h"

namespace sf::web {
namespace {
// Enough for the burst of a leaderboard (a hundred small reads) next to a slow picture download.
constexpr int kWorkers = 6;
// Open connections one worker keeps; beyond that the oldest set is closed.
constexpr std::size_t kKeptOrigins = 8;

// "https://host:port/path?query" -> ("https://host:port", "/path?query"); empty origin when the
// address is not a web address.
std::pair<std::string, std::string> Split(const std::string& url) {
    if (!IsWebAddress(url)) return {};
    const auto hostStart = url.find("://") + 3;
    const auto pathStart = url.find('/', hostStart);
    if (pathStart == std::string::npos) return {url, "/"};
    return {url.substr(0, pathStart), url.substr(pathStart)};
}

void SetTimeouts(httplib::Client& http, std::chrono::milliseconds timeout) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timeout);
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(timeout - seconds);
    http.set_connection_timeout(seconds.count(), micros.count());
    http.set_read_timeout(seconds.count(), micros.count());
    http.set_write_timeout(seconds.count(), micros.count());
}

bool IsTimeout(httplib::Error error) {
    return error == httplib::Error::Read || error == httplib::Error::Write ||
           error == httplib::Error::ConnectionTimeout;
}

// One worker's open connections, by origin. Only its own thread touches them.
class Connections {
public:
    // The reference holds until a later call clears the map, so ask again for each request. A
    // ninth origin closes all eight kept clients before its own is opened.
    httplib::Client& To(const std::string& origin) {
        auto found = clients_.find(origin);
        if (found != clients_.end()) return *found->second;
        if (clients_.size() >= kKeptOrigins) clients_.clear();
        auto http = std::make_unique<httplib::Client>(origin);
        http->set_keep_alive(true);
        http->set_tcp_nodelay(true);
        // A redirect comes back with its 3xx status, which Ok() does not accept, instead of being
        // followed.
        http->set_follow_location(false);
        return *clients_.emplace(origin, std::move(http)).first->second;
    }

private:
    std::map<std::string, std::unique_ptr<httplib::Client>> clients_;
};

WebResponse Perform(Connections& connections, const WebRequest& request) {
    WebResponse out;
    const auto [origin, path] = Split(request.url);
    if (origin.empty()) {
        out.error = "not a web address";
        return out;
    }
    httplib::Client& http = connections.To(origin);
    SetTimeouts(http, request.timeout);
    httplib::Headers headers(request.headers.begin(), request.headers.end());
    bool tooLarge = false;
    // Takes the body of a GET piece by piece. Answering false makes httplib stop the transfer; a
    // body of exactly maxBytes still passes.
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
    // Tested before the failed result: a GET stopped by receive also counts as failed and would
    // otherwise be reported with httplib's own error text.
    if (tooLarge) {
        out.body.clear();
        out.error = "the answer is too large";
    } else if (!result) {
        out.error = httplib::to_string(result.error());
        out.timedOut = IsTimeout(result.error());
    }
    if (result) out.status = result->status;
    return out;
}
}  // namespace

bool IsWebAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

void WebRequests::Send(WebRequest request, Done done) {
    auto& self = Engine::Get().GetSystem<WebRequests>();
    {
        std::lock_guard lock(self.mutex_);
        self.jobs_.push_back({std::move(request), std::move(done)});
    }
    self.wake_.notify_one();
}

void WebRequests::DeliverAnswers() { Engine::Get().GetSystem<WebRequests>().BeginFrame(); }

// Only waits; the callbacks run in DeliverAnswers or the next BeginFrame. Returns at once when an
// answer is already there.
bool WebRequests::WaitForAnswer(std::chrono::milliseconds limit) {
    auto& self = Engine::Get().GetSystem<WebRequests>();
    std::unique_lock lock(self.mutex_);
    return self.answered_.wait_for(lock, limit, [&self] { return !self.finished_.empty(); });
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
    // A request being fetched is not interrupted, so the join lasts until Perform returns; Run
    // then drops its answer.
    for (auto& t : threads_) t.join();
}

void WebRequests::Run() {
    Connections connections;
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        WebResponse response = Perform(connections, job.request);
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            finished_.emplace_back(std::move(job.done), std::move(response));
        }
        answered_.notify_all();
    }
}

// A callback may send further requests; those are answered in a later frame.
void WebRequests::BeginFrame() {
    std::vector<std::pair<Done, WebResponse>> ready;
    {
        std::lock_guard lock(mutex_);
        // The callbacks run from a local list after the lock is released, because a callback that
        // calls Send takes the same mutex and would deadlock. Answers come in the order they
        // finished, not the order they were sent.
        ready.swap(finished_);
    }
    for (auto& [done, response] : ready)
        if (done) done(response);
}

}  // namespace sf::web
