#pragma once
// A bridge the tests drive by hand: it records requests and, like the phone library, calls back
// from a thread of its own.
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/adbridge/AdBridge.h"

namespace sftest {

class FakeAdBridge : public sf::adbridge::AdBridge {
public:
    struct Request {
        std::string call;  // "showAd", "removeAd", "checkAdEnable"
        std::string placement;
        std::shared_ptr<sf::adbridge::AdCallback> callback;
    };

    void showAd(const std::string& placement, std::shared_ptr<sf::adbridge::AdCallback> cb) override {
        requests.push_back({"showAd", placement, std::move(cb)});
    }
    void removeAd(const std::string& placement) override { requests.push_back({"removeAd", placement, nullptr}); }
    void checkAdEnable(const std::string& placement, std::shared_ptr<sf::adbridge::AdCallback> cb) override {
        requests.push_back({"checkAdEnable", placement, std::move(cb)});
    }

    // Calls `answer` with the last request's callback on a new thread and waits for it.
    template <class Fn>
    void AnswerFromOwnThread(Fn answer) {
        auto cb = requests.back().callback;
        std::thread bridgeThread([cb, answer] { answer(*cb); });
        bridgeThread.join();
    }

    int Count(const std::string& call, const std::string& placement) const {
        int n = 0;
        for (const Request& r : requests) n += r.call == call && r.placement == placement;
        return n;
    }

    std::vector<Request> requests;
};

// Installs a fake bridge for the length of a test.
class FakeBridgeScope {
public:
    FakeBridgeScope() : bridge(std::make_shared<FakeAdBridge>()) { sf::adbridge::AdBridge::SetInstance(bridge); }
    ~FakeBridgeScope() { sf::adbridge::AdBridge::SetInstance(nullptr); }
    std::shared_ptr<FakeAdBridge> bridge;
};

}  // namespace sftest
