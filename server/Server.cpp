/*
 * Runs the backend's HTTP service and owns what it needs for one run. Start builds a Running in
 * order of dependence: store, boards, Api, HTTP server and bound port, then one thread that
 * accepts connections and one that does housekeeping. A request passes the check on its body
 * length, goes to the Api as an ApiRequest, and the answer is copied back. Stop ends the listener,
 * then the housekeeping thread, and last frees the Running. Both change running_ without a lock,
 * so they must not be called at the same time.
 */
#include "Server.h"

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "Api.h"
#include "Clock.h"
#include "CountryLookup.h"
#include "Limits.h"
#include "ListenBacklog.h"
#include "ServerLog.h"
#include "Store.h"

namespace sfserver {
namespace {
constexpr const char* kPromotionCredentialsVariable = "SF_PROMOTION_CREDENTIALS";

constexpr int kKeepAliveRequests = 10000;
constexpr auto kHousekeepingInterval = std::chrono::seconds(1);
// 60 rounds of one second: expired tickets are deleted about once a minute.
constexpr int kTicketSweepEvery = 60;  // housekeeping rounds

ApiRequest ToApiRequest(const httplib::Request& req) {
    return ApiRequest{req.method, req.path, req.body, req.get_header_value("Authorization"), req.remote_addr};
}
}  // namespace

// Members are destroyed in reverse order, and the order here matters: the Api is built on the
// store and the boards, and the HTTP handlers hold a pointer to the Api. The struct lives on the
// heap, so these addresses stay good when Start moves its pointer into running_.
struct Server::Running {
    std::unique_ptr<Store> store;
    std::unique_ptr<Leaderboards> boards;
    CountryLookup countries;
    std::unique_ptr<Api> api;
    std::unique_ptr<httplib::Server> http;
    std::thread listener;
    std::atomic<bool> listenerEnded{false};
    int port = 0;

    std::thread sweeper;
    std::mutex sweepMutex;
    std::condition_variable sweepWake;
    bool stopping = false;
};

Server::Server(ServerOptions options) : options_(std::move(options)) {}

Server::~Server() { Stop(); }

namespace {
std::unique_ptr<httplib::Server> MakeHttpServer(const ServerOptions& o) {
    std::unique_ptr<httplib::Server> http;
    if (o.Tls()) {
        auto tls = std::make_unique<httplib::SSLServer>(o.tlsCert.c_str(), o.tlsKey.c_str());
        if (!tls->is_valid()) throw std::runtime_error("cannot load the TLS certificate or key");
        http = std::move(tls);
    } else {
        http = std::make_unique<httplib::Server>();
    }
    const int threads = o.threads;
    http->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    http->set_tcp_nodelay(true);
    http->set_keep_alive_max_count(kKeepAliveRequests);
    http->set_keep_alive_timeout(o.keepAliveSeconds);
    // The call takes seconds and microseconds: 2500 ms becomes 2 and 500000.
    http->set_read_timeout(o.readTimeoutMs / 1000, (o.readTimeoutMs % 1000) * 1000);
    http->set_payload_max_length(limits::kBodyBytes);
    return http;
}
}  // namespace

// Does nothing when already running. Until running_ is assigned, everything is held by the local
// `r`, so a failure up to there releases the store and the port again.
void Server::Start() {
    if (running_) return;
    auto r = std::make_unique<Running>();
    r->store = OpenStore(options_.db);
    r->boards = OpenBoards(options_);
    r->boards->Rebuild(*r->store);
    std::filesystem::create_directories(options_.ContentFolder());

    ApiSettings settings{options_.ContentFolder(), options_.publicUrl, options_.ticketHours, options_.loginRate,
                         options_.writeRate, nullptr};
    CountryLookup* countries = &r->countries;
    settings.countryOf = [countries](const std::string& addr) { return countries->CountryOf(addr); };
    if (const char* credentials = std::getenv(kPromotionCredentialsVariable)) settings.promotionCredentials = credentials;
    r->api = std::make_unique<Api>(*r->store, *r->boards, std::move(settings));

    r->http = MakeHttpServer(options_);
    Api* api = r->api.get();
    auto handle = [api](const httplib::Request& req, httplib::Response& res) {
        const ApiResponse out = api->Handle(ToApiRequest(req));
        res.status = out.status;
        res.set_content(out.body, out.contentType);
    };
    // A request body that names no length is read until the client closes, so a client that
    // keeps the connection open holds one of the listener's threads for the whole read timeout
    // and then gets a 400. Requests carry no such bodies: it is refused before anything is read.
    r->http->set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
        const bool carriesBody = req.method == "POST" || req.method == "PUT" || req.method == "PATCH";
        if (!carriesBody || req.has_header("Content-Length") || req.has_header("Transfer-Encoding"))
            return httplib::Server::HandlerResponse::Unhandled;
        res.status = 411;
        res.set_header("Connection", "close");
        res.set_content(R"({"error":"length required"})", "application/json");
        return httplib::Server::HandlerResponse::Handled;
    });
    r->http->Get(".*", handle).Post(".*", handle).Put(".*", handle).Delete(".*", handle).Patch(".*", handle);
    r->http->set_logger([](const httplib::Request& req, const httplib::Response& res) {
        // Checked first so that the fields are not built when the line would be dropped.
        if (slog::Enabled(slog::Level::Info))
            slog::Info("request", {{"method", req.method}, {"path", req.path}, {"status", std::to_string(res.status)},
                                   {"addr", req.remote_addr}});
    });

    // Port 0 asks the system for a free port and keeps the number it chose; a failed bind gives
    // -1.
    r->port = options_.port == 0 ? r->http->bind_to_any_port(options_.bind)
                                 : (r->http->bind_to_port(options_.bind, options_.port) ? options_.port : -1);
    if (r->port <= 0) throw std::runtime_error("cannot listen on " + options_.bind + ":" + std::to_string(options_.port));
    RaiseListenBacklog(r->port);
    running_ = std::move(r);
    // BaseUrl needs the real port, which Port reports only once running_ is set.
    if (options_.publicUrl.empty()) running_->api->SetPublicUrl(BaseUrl());

    Running* run = running_.get();
    run->listener = std::thread([run] {
        run->http->listen_after_bind();
        run->listenerEnded = true;
    });
    run->sweeper = std::thread([run] {
        std::unique_lock lock(run->sweepMutex);
        // wait_for gives false when the interval has passed, which runs a round, and true once
        // `stopping` is set, which ends the loop. The lock is held during the round, so Stop waits
        // for it to finish.
        for (int round = 1; !run->sweepWake.wait_for(lock, kHousekeepingInterval, [run] { return run->stopping; });
             ++round) {
            try {
                run->store->Housekeeping();
                if (round % kTicketSweepEvery == 0) run->store->DeleteExpiredTickets(UnixNow());
            } catch (const std::exception& e) {
                // Logged and tried again next round; an exception leaving the thread would end the
                // process.
                slog::Error("housekeeping_failed", {{"what", e.what()}});
            }
        }
    });
    // A stop that came before the accept loop ran would be lost: wait for it to run.
    while (!run->http->is_running() && !run->listenerEnded) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    run->api->SetReady(true);
    slog::Info("started", {{"address", Address()}, {"schema", std::to_string(run->store->SchemaVersion())}});
}

void Server::Stop() {
    if (!running_) return;
    running_->api->SetReady(false);
    running_->http->stop();
    // The join returns after the HTTP server has finished its worker threads, so no handler uses
    // the Api or the store from here on.
    if (running_->listener.joinable()) running_->listener.join();
    {
        // Setting the flag under the mutex keeps it from falling between the sweeper's check and
        // its wait, where the wake-up would be lost.
        std::lock_guard lock(running_->sweepMutex);
        running_->stopping = true;
    }
    running_->sweepWake.notify_all();
    if (running_->sweeper.joinable()) running_->sweeper.join();
    running_.reset();  // the store closes last, after every handler has returned
    slog::Info("stopped");
}

int Server::Port() const { return running_ ? running_->port : 0; }

std::string Server::Address() const { return options_.bind + ":" + std::to_string(Port()); }

std::string Server::BaseUrl() const {
    // A wildcard address can be listened on but names no host to connect to, so the loopback
    // address takes its place.
    const std::string host = options_.bind == "0.0.0.0" || options_.bind == "::" ? "127.0.0.1" : options_.bind;
    return std::string(options_.Tls() ? "https://" : "http://") + host + ":" + std::to_string(Port());
}

}  // namespace sfserver
