#pragma once
// The game's online side against a real sevenfront-server on a loopback port: a fresh engine,
// the player's archive in a temporary folder, the game's backend client pointed at the server
// and a device identifier of the test's choosing. `api` talks to the same server directly, to
// lay out what another device or an older game version left there.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "ServerProcess.h"
#include "game/foundation/EventDispatcher.h"
#include "game/online/BackendManager.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/DeviceIdentity.h"
#include "platform/backend/GameBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/store/Prefs.h"
#include "support/EngineFixture.h"

namespace sftest {

class OnlineTest : public ::testing::Test {
protected:
    static constexpr const char* kDevice = "test-device-1";

    TempDir dir;
    ServerProcess server{dir.file("store.db"),
                        {"--content", dir.file("content"), "--login-rate", "100000", "--write-rate", "100000"}};
    ApiClient api{server.port()};

    void SetUp() override {
        sf::Engine::Reset();
        EventDispatcher::GetInstance().GetEventManagerInstance().Clear();
        sf::Prefs::Open(dir.file("data"));
        UseServer();
        sf::backend::SetDeviceIdOverride(kDevice);
    }
    void TearDown() override {
        sf::backend::SetGameBackend(nullptr);
        sf::backend::SetDeviceIdOverride("");
        sf::Engine::Reset();
        EventDispatcher::GetInstance().GetEventManagerInstance().Clear();
        sf::Prefs::Close();
    }

    void UseServer() {
        sf::backend::SetGameBackend(std::make_unique<sf::backend::BackendClient>(
            sf::backend::BackendClient::Options{server.url(), std::chrono::milliseconds(5000)}));
    }

    // Steps frames until `done` holds (a bounded number of them, with a pause between).
    template <class Pred>
    bool FramesUntil(Pred done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            sf::Engine::Get().Step(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // Steps until nothing the game sent is still unanswered.
    bool Settle() {
        return FramesUntil([] { return sf::backend::GameBackend()->InFlight() == 0; });
    }

    // A run's start: the manager logs in on its first frame and everything it asks is answered.
    BackendManager& StartRun() {
        BackendManager& manager = BackendManager::Ensure();
        EXPECT_TRUE(FramesUntil([&] { return manager.IsLoginedBackend(); }));
        EXPECT_TRUE(Settle());
        return manager;
    }
    // The next run of the game on the same archive: a new engine, client and manager.
    BackendManager& RestartRun() {
        sf::Engine::Reset();
        EventDispatcher::GetInstance().GetEventManagerInstance().Clear();
        UseServer();
        return StartRun();
    }

    // A device's player id. Logging in as the device ends the game's session of it, so the id is
    // looked up once, before the game logs in, and kept.
    std::string IdOf(const std::string& device) {
        auto& id = ids_[device];
        if (id.empty()) api.Login(device, &id);
        return id;
    }
    // What the server holds for a device, read by another player as any other client would.
    std::string Observer() {
        if (observerTicket_.empty()) observerTicket_ = api.Login("observer-device");
        return observerTicket_;
    }
    std::optional<std::string> PublisherValue(const std::string& device, const std::string& key) {
        const Reply reply = api.Post("/v1/publisher-data", nlohmann::json{{"playerId", IdOf(device)}}, Observer());
        if (reply.status != 200 || !reply.body["data"].contains(key)) return std::nullopt;
        return reply.body["data"][key]["value"].get<std::string>();
    }
    std::optional<nlohmann::json> CloudRecordOf(const std::string& device) {
        const auto text = PublisherValue(device, BackendManager::rkPlayerData);
        if (!text) return std::nullopt;
        return nlohmann::json::parse(*text);
    }
    std::string ServerName(const std::string& device) {
        const Reply reply = api.Post("/v1/profile", nlohmann::json{{"playerId", IdOf(device)}}, Observer());
        return reply.body.value("displayName", "");
    }
    // Writes as the device (before the game logs in as it).
    void WritePublisherValue(const std::string& device, const std::string& key, const std::string& value) {
        const std::string ticket = api.Login(device, &ids_[device]);
        ASSERT_EQ(api.Post("/v1/publisher-data/update",
                           nlohmann::json{{"key", key}, {"value", value}, {"permission", "public"}}, ticket)
                      .status,
                  200);
    }
    void WriteStatistic(const std::string& device, const std::string& name, int value) {
        const std::string ticket = api.Login(device, &ids_[device]);
        ASSERT_EQ(api.Post("/v1/statistics",
                           nlohmann::json{{"statistics", {{{"statisticName", name}, {"value", value}}}}}, ticket)
                      .status,
                  200);
    }
    std::optional<int> StatisticOf(const std::string& device, const std::string& name) {
        const Reply reply = api.Post(
            "/v1/leaderboard/around",
            nlohmann::json{{"statisticName", name}, {"playerId", IdOf(device)}, {"maxResultsCount", 1}}, Observer());
        if (reply.status != 200 || reply.body["rows"].empty()) return std::nullopt;
        return reply.body["rows"][0]["value"].get<int>();
    }

private:
    std::map<std::string, std::string> ids_;
    std::string observerTicket_;
};

}  // namespace sftest
