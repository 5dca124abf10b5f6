// Accounts and what a hostile client cannot do, against a real server process.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "ServerProcess.h"
#include "SqliteStore.h"
#include "Tickets.h"
#include "Validation.h"
#include "support/EngineFixture.h"

namespace {
using nlohmann::json;

class ServerSafetyTest : public ::testing::Test {
protected:
    // The members depend on each other in this order: the server needs the folder and the client
    // needs the port. They are destroyed in reverse, so the server ends before its folder object.
    sftest::TempDir dir;
    sftest::ServerProcess server{dir.file("store.db"), {"--content", dir.file("content")}};
    sftest::ApiClient client{server.port()};
};

TEST_F(ServerSafetyTest, ANewDeviceGetsAnAccountAndTheSameIdTheSamePlayer) {
    const auto first = client.Post("/v1/login", json{{"customId", "device-a"}, {"createAccount", true}});
    ASSERT_EQ(first.status, 200);
    EXPECT_TRUE(first.body["newlyCreated"].get<bool>());
    EXPECT_EQ(first.body["sessionTicket"].get<std::string>().size(), 32u);

    // The same id with creation allowed must find the old account: same player, but a fresh ticket
    // for the new session.
    const auto again = client.Post("/v1/login", json{{"customId", "device-a"}, {"createAccount", true}});
    EXPECT_FALSE(again.body["newlyCreated"].get<bool>());
    EXPECT_EQ(again.body["playerId"], first.body["playerId"]);
    EXPECT_NE(again.body["sessionTicket"], first.body["sessionTicket"]);

    const auto other = client.Post("/v1/login", json{{"customId", "device-b"}, {"createAccount", true}});
    EXPECT_NE(other.body["playerId"], first.body["playerId"]);

    // Without `createAccount` an unknown id is not found, and no account is made for it.
    EXPECT_EQ(client.Post("/v1/login", json{{"customId", "device-c"}}).status, 404) << "creation was not allowed";
}

TEST_F(ServerSafetyTest, AnotherPlayersTicketWritesOnlyItsOwnData) {
    std::string alice;
    const std::string aliceTicket = client.Login("alice", &alice);
    const std::string bobTicket = client.Login("bob");
    // Alice's value is written first, so a write by Bob that landed on her account would show as a
    // changed value below.
    ASSERT_EQ(client.Post("/v1/publisher-data/update", json{{"key", "RKPlayerData"}, {"value", "alice's"}}, aliceTicket).status, 200);

    // Bob names Alice as the owner; the write still lands on Bob, the ticket's player.
    client.Post("/v1/publisher-data/update",
                json{{"key", "RKPlayerData"}, {"value", "bob's"}, {"playerId", alice}}, bobTicket);
    client.Post("/v1/display-name", json{{"displayName", "Mallory"}, {"playerId", alice}}, bobTicket);

    // Reading honours the `playerId` that writing ignores: Bob may look at Alice's data with his
    // own ticket, and that is how the test sees what she has.
    const auto data = client.Post("/v1/publisher-data", json{{"playerId", alice}}, bobTicket);
    EXPECT_EQ(data.body["data"]["RKPlayerData"]["value"], "alice's");
    const auto profile = client.Post("/v1/profile", json{{"playerId", alice}}, bobTicket);
    // Alice never set a name, so a name in her profile could only have come from Bob's request.
    EXPECT_FALSE(profile.body.contains("displayName"));
}

// Two tests walk through this list, one for tickets and one for malformed bodies. An operation
// that needs a ticket is covered by them only when it is added here.
const char* const kSignedInOperations[] = {
    "/v1/title-data", "/v1/profile", "/v1/publisher-data", "/v1/publisher-data/update", "/v1/display-name",
    "/v1/events", "/v1/content-url", "/v1/statistics", "/v1/leaderboard", "/v1/leaderboard/around",
};

TEST_F(ServerSafetyTest, EveryOperationRefusesAMissingForgedOrExpiredTicket) {
    std::string player;
    // The returned ticket is not needed; the login is there to create the player whose id the
    // expired ticket is saved under.
    client.Login("expiring", &player);
    // A ticket the store knows but whose time has passed, written beside the running server.
    const std::string expired = sfserver::tickets::NewTicket();
    {
        // A second store object on the file the server has open. The block closes it before the
        // requests begin.
        sfserver::SqliteStore store(dir.file("store.db"));
        // The store is given the hash, while the client later sends the ticket itself. The expiry
        // of 1000 is long past by any current clock.
        store.SaveTicket(sfserver::tickets::Hash(expired), *sfserver::validation::ParsePlayerName(player), 1000);
    }
    // It has the 32 hex digits of a real ticket, so it has to be refused because the store does
    // not know it, not because of its form.
    const std::string forged = "0123456789abcdef0123456789abcdef";
    for (const char* path : kSignedInOperations) {
        for (const std::string& ticket : {std::string(), forged, expired, std::string("not hex at all")}) {
            const auto r = client.Post(path, json{{"keys", json::array()}}, ticket);
            EXPECT_EQ(r.status, 401) << path << " with ticket \"" << ticket << "\"";
        }
    }
}

TEST_F(ServerSafetyTest, MalformedBodiesAreRefusedAndTheServerStaysUp) {
    const std::string ticket = client.Login("fuzzy");
    // Some of these are broken JSON, while "[1,2]" and the quoted text are valid JSON but not
    // objects. The 200 nested brackets try the parser's depth, and the last body holds bytes that
    // are not UTF-8.
    const std::string bodies[] = {"", "{", "[1,2]", "\"text\"", "{\"keys\":", "nul", "{\"a\":1}}",
                                  std::string(200, '[') + std::string(200, ']'), "{\"\xff\xfe\":1}"};
    for (const char* path : kSignedInOperations)
        for (const std::string& body : bodies) {
            // The ticket is valid, so the refusal must be 400 for the body and not 401.
            const auto r = client.Post(path, body, ticket);
            EXPECT_EQ(r.status, 400) << path << " with body " << body.substr(0, 20);
        }
    // Here the JSON is a proper object, but the id is a number. Passing a std::string selects the
    // overload that sends the text as it stands instead of encoding it again.
    EXPECT_EQ(client.Post("/v1/login", std::string("{\"customId\":7}")).status, 400);
    EXPECT_EQ(client.Get("/v1/health").status, 200);
}

// A body without a length would be read until the client closes; a client that keeps the
// connection open would hold a listener thread for the whole read timeout. It is refused before
// it is read, with the length-required status, and the server goes on answering.
TEST_F(ServerSafetyTest, ABodyWithoutALengthIsRefusedWithoutWaitingForTheClientToClose) {
    // A plain socket is used because the HTTP client would add the length header by itself.
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    timeval safetyNet{30, 0};  // only so that a fault fails the test instead of hanging it
    setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &safetyNet, sizeof safetyNet);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(server.port()));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(s, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    const std::string request =
        "POST /v1/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n\r\n"
        R"({"customId":"no-length","createAccount":true})";
    // MSG_NOSIGNAL turns a connection closed by the server into a failed send; otherwise the
    // signal would end the whole test process.
    ASSERT_EQ(send(s, request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
    // The zero fill, with one byte left out of the recv below, keeps the text terminated whatever
    // arrives.
    char answer[256] = {};
    // Nothing has been closed or shut down on this side, so an answer here shows that the server
    // did not wait for the end of the body.
    const ssize_t n = recv(s, answer, sizeof answer - 1, 0);
    close(s);
    ASSERT_GT(n, 0) << "no answer while the connection stayed open";
    EXPECT_EQ(std::string(answer).rfind("HTTP/1.1 411", 0), 0u) << answer;
    EXPECT_EQ(client.Post("/v1/login", json{{"customId", "device-a"}, {"createAccount", true}}).status, 200);
}

TEST_F(ServerSafetyTest, OversizeBodiesNamesAndValuesAreRefused) {
    const std::string ticket = client.Login("big");
    // The values are 102400 and 20480 characters long. Both must get 413, unlike the badly formed
    // fields below, which get 400.
    const json huge = {{"key", "RKPlayerData"}, {"value", std::string(100 * 1024, 'x')}};
    EXPECT_EQ(client.Post("/v1/publisher-data/update", huge, ticket).status, 413);
    const json bigValue = {{"key", "RKPlayerData"}, {"value", std::string(20 * 1024, 'x')}};
    EXPECT_EQ(client.Post("/v1/publisher-data/update", bigValue, ticket).status, 413);

    // One request and the status it must get; the table mixes refusals with names that have to be
    // accepted.
    struct Case {
        const char* path;
        json body;
        int status;
    };
    // The accepted names mark the near side of the rule. The Chinese one has 25 characters but
    // takes 75 bytes in UTF-8, so a limit of 25 must not be counted in bytes, and trailing spaces
    // alone are no reason to refuse "ab   ". A tab inside a name is.
    const Case cases[] = {
        {"/v1/display-name", {{"displayName", std::string(10000, 'n')}}, 400},
        {"/v1/display-name", {{"displayName", ""}}, 400},
        {"/v1/display-name", {{"displayName", "tab\there"}}, 400},
        {"/v1/display-name", {{"displayName", "二十五个字二十五个字二十五个字二十五个字二十五个字"}}, 200},
        {"/v1/display-name", {{"displayName", "ab   "}}, 200},
        {"/v1/publisher-data/update", {{"key", std::string(65, 'k')}, {"value", "v"}}, 400},
        {"/v1/publisher-data/update", {{"key", "a key"}, {"value", "v"}}, 400},
        {"/v1/events", {{"eventName", "x'; DROP TABLE players; --"}}, 400},
        {"/v1/title-data", {{"keys", json::array({"a", 5})}}, 400},
        {"/v1/leaderboard", {{"statisticName", "Kills"}, {"maxResultsCount", 101}}, 400},
        {"/v1/leaderboard", {{"statisticName", "Kills"}, {"startPosition", -1}}, 400},
    };
    for (const Case& c : cases)
        EXPECT_EQ(client.Post(c.path, c.body, ticket).status, c.status) << c.path << " " << c.body.dump().substr(0, 60);
    // Login takes no ticket, so the overlong id of 101 characters is checked apart from the table.
    EXPECT_EQ(client.Post("/v1/login", json{{"customId", std::string(101, 'd')}, {"createAccount", true}}).status, 400);
}

TEST_F(ServerSafetyTest, StatisticsOutsideZeroTo32BitsAreRefused) {
    const std::string ticket = client.Login("counter");
    // 2147483648 is one above the largest accepted value. The last number fits only an unsigned
    // 64-bit integer and would turn into -1 if it were converted to a signed one. The fraction,
    // the text and the null must not be rounded or converted into a count.
    const json refused[] = {-5, 1LL << 40, 2147483648LL, 1.5, "7", nullptr, 18446744073709551615ULL};
    for (const json& value : refused) {
        // The extra pair of braces makes `statistics` an array holding one object, as the
        // operation expects.
        const json body = {{"statistics", {{{"statisticName", "Kills"}, {"value", value}}}}};
        EXPECT_EQ(client.Post("/v1/statistics", body, ticket).status, 400) << value.dump();
    }
    // The upper edge itself, 2147483647, is still allowed.
    const json largest = {{"statistics", {{{"statisticName", "Kills"}, {"value", 2147483647}}}}};
    EXPECT_EQ(client.Post("/v1/statistics", largest, ticket).status, 200);
}

TEST_F(ServerSafetyTest, FileKeysCannotLeaveTheContentFolder) {
    namespace fs = std::filesystem;
    const std::string ticket = client.Login("downloader");
    // The files are created after the server has started, so it has to find them on disk when
    // asked.
    fs::create_directories(dir.file("content/icons"));
    std::ofstream(dir.file("content/icons/game.png")) << "picture";
    std::ofstream(dir.file("secret.txt")) << "secret";
    // The link's own key is well formed and lies inside the folder; only following it shows that
    // the target is outside.
    fs::create_symlink(dir.file("secret.txt"), dir.file("content/icons/link.png"));

    const auto ok = client.Post("/v1/content-url", json{{"key", "icons/game.png"}, {"method", "GET"}}, ticket);
    ASSERT_EQ(ok.status, 200);
    const std::string url = ok.body["url"];
    EXPECT_EQ(url, server.url() + "/v1/content/icons/game.png");
    // The server's address is cut off because the client takes a path. The content is not JSON, so
    // Get hands it back as plain text.
    EXPECT_EQ(client.Get(url.substr(server.url().size())).body, "picture");

    // These keys are refused for their form alone with 400, even "icons//game.png", which a file
    // system would resolve to the existing picture. A well-formed key that leads to nothing usable
    // gets 404 instead.
    for (const char* key : {"../secret.txt", "icons/../../secret.txt", "/etc/passwd", "icons//game.png", ".",
                            "icons/./game.png", "icons\\..\\x", ""}) {
        EXPECT_EQ(client.Post("/v1/content-url", json{{"key", key}}, ticket).status, 400) << key;
    }
    EXPECT_EQ(client.Post("/v1/content-url", json{{"key", "icons/link.png"}}, ticket).status, 404)
        << "a link leading outside the folder";
    EXPECT_EQ(client.Post("/v1/content-url", json{{"key", "icons/missing.png"}}, ticket).status, 404);
    // These requests skip the operation that hands out addresses, so the download path has to make
    // its own check. Any answer will do as long as it is not the file's content.
    EXPECT_NE(client.Get("/v1/content/../secret.txt").body, "secret");
    EXPECT_NE(client.Get("/v1/content/icons/link.png").body, "secret");
}

TEST_F(ServerSafetyTest, ALoginFloodFromOneAddressIsLimitedAndTheServerStaysUp) {
    constexpr int kLogins = 10000, kThreads = 8;
    std::atomic<int> accepted{0}, limited{0}, unanswered{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            sftest::ApiClient flood(server.port());
            // Thread t takes the numbers t, t+8, t+16 and so on, so the threads share the 10000
            // ids without using one twice.
            for (int i = t; i < kLogins; i += kThreads) {
                const auto r = flood.Post("/v1/login", json{{"customId", "flood" + std::to_string(i)}, {"createAccount", true}});
                // Any other status, including 0 for a lost connection, counts as unanswered, and
                // the test allows none of those.
                if (r.status == 200) ++accepted;
                else if (r.status == 429) ++limited;
                else ++unanswered;
            }
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(unanswered, 0);
    // More than 9000 of the 10000 logins must be turned away, while the check after it shows that
    // the limit does not shut out everyone.
    EXPECT_GT(limited, kLogins * 9 / 10);
    EXPECT_GT(accepted, 0);
    EXPECT_EQ(client.Get("/v1/health").status, 200);
}

TEST_F(ServerSafetyTest, ABannedPlayerLosesItsSessionAndCannotLogIn) {
    std::string player;
    const std::string ticket = client.Login("cheater", &player);
    // The ban is made by a separate process on the same store file, so the running server has to
    // notice a change it did not make itself.
    const int code = system((sftest::BuiltExecutable("sevenfront-server") + " --db " + dir.file("store.db") +
                             " admin ban " + player + " > /dev/null")
                                .c_str());
    ASSERT_EQ(code, 0);
    // The old ticket is now as good as unknown, hence 401. The login below is recognised but
    // forbidden, hence 403.
    EXPECT_EQ(client.Post("/v1/events", json{{"eventName", "Hello"}}, ticket).status, 401);
    EXPECT_EQ(client.Post("/v1/login", json{{"customId", "cheater"}, {"createAccount", true}}).status, 403);
}

}  // namespace
