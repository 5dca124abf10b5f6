// The backend client against a real server: answers on the main thread through the frame loop,
// failures that say what went wrong, the ticket forgotten on request, the way out.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "ServerProcess.h"
#include "platform/backend/BackendClient.h"
#include "support/EngineFixture.h"

namespace {
using namespace sf::backend;
using namespace std::chrono_literals;

class BackendClientTest : public sftest::EngineTest {
protected:
    sftest::TempDir dir;
    // Declared before `client`, whose options need the running server's address; members are
    // destroyed in reverse, so the client goes while the server still stands.
    sftest::ServerProcess server{dir.file("store.db"), {"--content", dir.file("content")}};
    BackendClient client{{server.url(), 5000ms}};

    // Steps frames until `done` holds (a bounded number of them, with a pause between).
    template <class Pred>
    bool FramesUntil(Pred done) {
        // At most 1000 rounds with a 5 ms pause each, so a wait that fails takes at least 5
        // seconds. `done` is asked before every frame, so no frame is stepped once it holds.
        for (int i = 0; i < 1000 && !done(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(5ms);
        }
        return done();
    }
    // Sends a login and steps frames until the answer is in, so the caller can go on as if the
    // call were synchronous. A failed login is recorded as a test failure and yields an empty
    // result.
    LoginResult LogIn(const std::string& device) {
        std::optional<Outcome<LoginResult>> got;
        client.LoginWithCustomId(device, true, [&](const auto& o) { got = o; });
        EXPECT_TRUE(FramesUntil([&] { return got.has_value(); }));
        EXPECT_TRUE(got && got->ok()) << (got ? got->error.code : "no answer");
        return got && got->ok() ? *got->value : LoginResult{};
    }
};

TEST_F(BackendClientTest, AnswersArriveOnTheMainThreadThroughTheFrameLoop) {
    std::optional<std::thread::id> deliveredOn;
    client.LoginWithCustomId("device", true, [&](const Outcome<LoginResult>& o) {
        EXPECT_TRUE(o.ok());
        deliveredOn = std::this_thread::get_id();
    });
    // No frame has been stepped yet, so the call must still count as open; it drops to 0 once the
    // answer has been delivered.
    EXPECT_EQ(client.InFlight(), 1u);
    ASSERT_TRUE(FramesUntil([&] { return deliveredOn.has_value(); }));
    // The test's own thread steps the frames, so it is the one the handler must have run on.
    EXPECT_EQ(*deliveredOn, std::this_thread::get_id());
    EXPECT_TRUE(client.IsLoggedIn());
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(BackendClientTest, ASessionReadsBackWhatItWrote) {
    const LoginResult me = LogIn("device");
    EXPECT_TRUE(me.newlyCreated);
    // Each of the three handlers adds 1 only for a success, so reaching 3 means that every write
    // went through; one refusal leaves the count at 2 and the wait runs out.
    int answers = 0;
    client.UpdateUserPublisherData("HeadSpriteIndex", "3", [&](const Outcome<Done>& o) { answers += o.ok(); });
    client.UpdateUserTitleDisplayName("Player1234", [&](const Outcome<std::string>& o) {
        answers += o.ok() && *o.value == "Player1234";
    });
    client.UpdatePlayerStatistics({{"GlobalKillLeaderboard_MaxNum", 12}}, [&](const Outcome<Done>& o) { answers += o.ok(); });
    // The reads below are sent only once all writes are answered; sent earlier, they could reach
    // the server before the data they look for.
    ASSERT_TRUE(FramesUntil([&] { return answers == 3; }));

    std::optional<Outcome<TextMap>> data;
    std::optional<Outcome<PlayerProfile>> profile;
    std::optional<Outcome<std::vector<LeaderboardRow>>> own, top;
    client.GetUserPublisherData(me.playerId, [&](const auto& o) { data = o; });
    client.GetPlayerProfile(me.playerId, [&](const auto& o) { profile = o; });
    client.GetLeaderboardAroundPlayer("GlobalKillLeaderboard_MaxNum", "", 1, [&](const auto& o) { own = o; });
    client.GetLeaderboard("GlobalKillLeaderboard_MaxNum", 0, 100, [&](const auto& o) { top = o; });
    ASSERT_TRUE(FramesUntil([&] { return data && profile && own && top; }));

    EXPECT_EQ(data->value->at("HeadSpriteIndex"), "3");
    EXPECT_EQ(profile->value->displayName, "Player1234");
    EXPECT_TRUE(profile->value->locations.empty()) << "loopback has no country";
    ASSERT_EQ(own->value->size(), 1u);
    // Positions count from 0, so the only player on the board stands at 0, not 1.
    EXPECT_EQ(own->value->at(0).position, 0);
    EXPECT_EQ(own->value->at(0).value, 12);
    ASSERT_EQ(top->value->size(), 1u);
    EXPECT_EQ(top->value->at(0).displayName, "Player1234");
}

TEST_F(BackendClientTest, AServerRefusalNamesItsReason) {
    LogIn("device");
    std::optional<Outcome<std::string>> address, name;
    // Two refusals of different kinds are asked for at once: a file that is not there (404) and a
    // name of 10000 characters (400). Each answer must carry its own status.
    client.GetContentDownloadUrl("icons/missing.png", [&](const auto& o) { address = o; });
    client.UpdateUserTitleDisplayName(std::string(10000, 'x'), [&](const auto& o) { name = o; });
    ASSERT_TRUE(FramesUntil([&] { return address && name; }));
    EXPECT_EQ(address->error.status, 404);
    EXPECT_EQ(address->error.code, "not_found");
    EXPECT_EQ(name->error.status, 400);
}

TEST_F(BackendClientTest, ForgottenCredentialsAreNotSentAgain) {
    LogIn("device");
    client.ForgetAllCredentials();
    EXPECT_FALSE(client.IsLoggedIn());
    std::optional<Outcome<Done>> write;
    client.UpdateUserPublisherData("k", "v", [&](const auto& o) { write = o; });
    // A write made after the ticket is forgotten still gets its answer, an error with status 401,
    // so the caller is not left waiting.
    ASSERT_TRUE(FramesUntil([&] { return write.has_value(); }));
    EXPECT_EQ(write->error.status, 401);
    EXPECT_EQ(write->error.code, "unauthorized");
}

TEST_F(BackendClientTest, TheWayOutDeliversAnswersInFlightAndThoseTheirHandlersSend) {
    LogIn("device");
    bool first = false, second = false;
    client.UpdatePlayerStatistics({{"GlobalKillLeaderboard_MaxNum", 5}}, [&](const Outcome<Done>& o) {
        first = o.ok();
        // Sent from inside the first answer's handler, so it does not exist yet when Settle
        // starts; Settle has to go on until this one is delivered too.
        client.UpdateUserPublisherData("RKPlayerData", "{}", [&](const Outcome<Done>& again) { second = again.ok(); });
    });
    client.Settle(5000ms);  // no frames: the way out delivers by itself
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(client.InFlight(), 0u);
}

// The answers of a client that is gone are dropped; the other clients' still arrive.
TEST_F(BackendClientTest, AClientGoneBeforeItsAnswersNeverHearsThem) {
    bool goneHeard = false, otherHeard = false;
    auto gone = std::make_unique<BackendClient>(BackendClient::Options{server.url(), 5000ms});
    gone->LoginWithCustomId("device-a", true, [&](const auto&) { goneHeard = true; });
    client.LoginWithCustomId("device-b", true, [&](const auto&) { otherHeard = true; });
    // No frame has run since the login was sent, so its answer cannot have been delivered before
    // the client goes.
    gone.reset();
    ASSERT_TRUE(FramesUntil([&] { return otherHeard; }));
    LogIn("device-c");  // sent after the gone client's call was taken up, so that one is answered by now
    // A few more frames give a wrongly kept answer its chance to arrive; without them the flag
    // could be false merely because the test looked too early.
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_FALSE(goneHeard);
}

// A loopback socket that takes connections and never answers.
class SilentListener {
public:
    // The address is zeroed, so the port asked for is 0 and the system picks a free one, which
    // getsockname then reads back. Nobody calls accept: the system completes the connections in
    // the backlog by itself, so a client gets connected and then waits for a reply that never
    // comes.
    SilentListener() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(fd_, 8);
        socklen_t len = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
    }
    ~SilentListener() { close(fd_); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int fd_;
    int port_;
};

TEST_F(BackendClientTest, NoAnswerIsATimeoutAndNoServerIsUnreachable) {
    SilentListener silent;
    // The 300 ms limit is far below the 5 seconds or more that FramesUntil waits, so the timeout
    // is reported well before the test gives up.
    BackendClient slow({silent.url(), 300ms});
    std::optional<Outcome<LoginResult>> timedOut;
    slow.LoginWithCustomId("device", true, [&](const auto& o) { timedOut = o; });

    // The port was just in use by the server, so once that has stopped, connecting to it is
    // refused at once instead of hanging as with the silent listener.
    const int freePort = server.port();
    server.Stop(SIGTERM);
    BackendClient nobody({"http://127.0.0.1:" + std::to_string(freePort), 300ms});
    std::optional<Outcome<LoginResult>> refused;
    nobody.LoginWithCustomId("device", true, [&](const auto& o) { refused = o; });

    ASSERT_TRUE(FramesUntil([&] { return timedOut && refused; }));
    // No HTTP answer came in either case, so the status is 0 and only the code tells a timeout
    // from a refused connection.
    EXPECT_EQ(timedOut->error.status, 0);
    EXPECT_EQ(timedOut->error.code, "timeout");
    EXPECT_EQ(refused->error.status, 0);
    EXPECT_EQ(refused->error.code, "unreachable");
    EXPECT_FALSE(slow.IsLoggedIn());
}

}  // namespace
