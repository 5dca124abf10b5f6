// The cloud save end to end, with real game processes against one sevenfront-server: progress
// made in one data folder comes back in a fresh one with the same device identifier (a
// reinstall), a different identifier is a new player, and a run without the backend keeps its
// progress and uploads it at the next run online.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>

#include "ServerProcess.h"
#include "platform/engine/store/Prefs.h"
#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace {

class CloudProgressTest : public ::testing::Test {
protected:
    sftest::TempDir dir;
    sftest::ServerProcess server{dir.file("store.db"), {"--content", dir.file("content")}};

    sftest::GameResult Run(const std::string& folder, const std::string& backend, const std::string& device,
                           const std::string& script) {
        return sftest::RunGame("--headless --seed 1 --ads nofill --data-dir " + folder + " --backend " + backend +
                                   " --device-id " + device + " --script " + script,
                               sftest::GameStream::Stderr);
    }
    static std::string Script(const std::string& name) {
        return std::string(SF_TEST_SOURCE_DIR) + "/tests/scripts/" + name + ".txt";
    }
    // A script that waits for the login and the merge, then checks the archive. A headless run
    // steps game time far faster than real time, so the wait is long in game seconds.
    std::string CheckScript(const std::string& name, const std::vector<std::pair<std::string, std::string>>& prefs) {
        const std::string path = dir.file(name + ".txt");
        std::ofstream out(path);
        out << "wait-until Button_Play visible\nwait 60\n";
        for (const auto& [key, value] : prefs) out << "expect pref " << key << " " << value << "\n";
        return path;
    }
    struct Progress {
        int money = 0;
        int map1 = 0;
        std::string weapon;
    };
    static Progress Read(const std::string& folder) {
        sf::Prefs::Open(folder);
        Progress p{sf::Prefs::GetInt("PlayerMoney", 0), sf::Prefs::GetInt("ChooseMapBtn1", 0), sf::Prefs::GetString("weapon")};
        sf::Prefs::Close();
        return p;
    }
    // Ownership of a weapon bought in the shop, as the archive keeps it.
    static void OwnThirdWeapon(const std::string& folder) {
        sf::Prefs::Open(folder);
        sf::Prefs::SetString("weapon", "11100");
        sf::Prefs::Close();
    }
    // The cloud record the server holds for a device, read by another player (once the game
    // processes are done, so logging in as the device ends no session of theirs).
    std::optional<nlohmann::json> CloudRecordOf(const std::string& device) {
        sftest::ApiClient api(server.port());
        std::string id;
        api.Login(device, &id);
        const sftest::Reply reply = api.Post("/v1/publisher-data", nlohmann::json{{"playerId", id}}, api.Login("observer"));
        if (reply.status != 200 || !reply.body["data"].contains("RKPlayerData")) return std::nullopt;
        return nlohmann::json::parse(reply.body["data"]["RKPlayerData"]["value"].get<std::string>());
    }
    static std::string LogOf(const std::string& folder) {
        std::ifstream in(folder + "/sevenfront.log");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(CloudProgressTest, AReinstallWithTheSameDeviceGetsItsProgressBackAndAnotherDeviceStartsFresh) {
    const std::string a = dir.file("install-a"), b = dir.file("install-b"), other = dir.file("other");
    OwnThirdWeapon(a);
    const sftest::GameResult first = Run(a, server.url(), "phone-1", Script("online_first_level"));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const Progress made = Read(a);
    ASSERT_GT(made.money, 0);
    ASSERT_EQ(made.map1, 2);

    const sftest::GameResult back = Run(b, server.url(), "phone-1",
                                        CheckScript("back", {{"PlayerMoney", std::to_string(made.money)},
                                                             {"ChooseMapBtn1", "2"},
                                                             // as the game keeps it: one per weapon of its list
                                                             {"weapon", "1110000000"}}));
    EXPECT_EQ(back.exitCode, 0) << back.output;

    const sftest::GameResult fresh = Run(other, server.url(), "phone-2", CheckScript("fresh", {}));
    EXPECT_EQ(fresh.exitCode, 0) << fresh.output;
    EXPECT_EQ(Read(other).money, 0);
    EXPECT_EQ(Read(other).map1, 0);  // never set: the fresh default
    const auto record = CloudRecordOf("phone-2");
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)["PlayerMoney"], 0);
    EXPECT_EQ((*record)["PlayerMapLevel"], "1,1,1,1,1,1,1");
}

TEST_F(CloudProgressTest, OfflineTheGamePlaysAndTheNextRunOnlineUploadsTheProgress) {
    const std::string folder = dir.file("offline");
    const sftest::GameResult offline = Run(folder, "off", "phone-3", Script("online_first_level"));
    ASSERT_EQ(offline.exitCode, 0) << offline.output;
    EXPECT_NE(LogOf(folder).find("Cannot Upload Data"), std::string::npos);
    const Progress made = Read(folder);
    ASSERT_EQ(made.map1, 2);

    const sftest::GameResult online = Run(folder, server.url(), "phone-3", CheckScript("online", {}));
    ASSERT_EQ(online.exitCode, 0) << online.output;

    const auto record = CloudRecordOf("phone-3");
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)["PlayerMoney"], made.money);
    EXPECT_EQ((*record)["PlayerMapLevel"].get<std::string>().substr(0, 2), "2,");
}

}  // namespace
