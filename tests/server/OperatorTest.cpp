// Operator commands against a running server's store, and HTTPS.
#include <gtest/gtest.h>
#include <httplib.h>

#include <signal.h>

#include <cstdio>
#include <fstream>

#include "ServerProcess.h"
#include "support/EngineFixture.h"

namespace {
using nlohmann::json;

struct Command {
    int exitCode;
    std::string output;
};

Command Admin(const std::string& db, const std::string& words) {
    // The line goes through a shell, so words is split at spaces and may hold several arguments.
    // Error output is merged into the captured text.
    const std::string cmd = sftest::BuiltExecutable("sevenfront-server") + " --db " + db + " admin " + words + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    const int status = pclose(pipe);
    // An exit status exists only if the process ended by itself; death by a signal is reported as
    // -1, which also passes the checks for a nonzero code.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

class OperatorTest : public ::testing::Test {
protected:
    sftest::TempDir dir;
    // Declared before the server, which takes it as its store. The server keeps running while the
    // admin commands work on the same file.
    std::string db = dir.file("store.db");
    sftest::ServerProcess server{db};
    sftest::ApiClient client{server.port()};
};

TEST_F(OperatorTest, TitleDataAndContentSetByTheOperatorReachThePlayers) {
    std::ofstream(dir.file("promo.json")) << R"({"ShowInterval":2,"AdContent":[]})";
    std::ofstream(dir.file("icon.png")) << "png bytes";
    ASSERT_EQ(Admin(db, "title-set HighlyPromotionMessages " + dir.file("promo.json")).exitCode, 0);
    ASSERT_EQ(Admin(db, "content-put promo/icon.png " + dir.file("icon.png")).exitCode, 0);
    // A key that climbs out of the content folder must be refused.
    EXPECT_NE(Admin(db, "content-put ../escape.png " + dir.file("icon.png")).exitCode, 0);

    const std::string ticket = client.Login("device");
    const auto title = client.Post("/v1/title-data", json{{"keys", {"HighlyPromotionMessages", "FacebookNativeAds"}}}, ticket);
    // Only the key that was set comes back; the other requested key is left out rather than
    // returned as null. The value is the file's text as a string, not parsed JSON.
    EXPECT_EQ(title.body["data"], (json{{"HighlyPromotionMessages", R"({"ShowInterval":2,"AdContent":[]})"}}));
    const auto address = client.Post("/v1/content-url", json{{"key", "promo/icon.png"}}, ticket);
    ASSERT_EQ(address.status, 200);
    // The download itself is made without passing a ticket, unlike the request for its address.
    EXPECT_EQ(client.Get("/v1/content/promo/icon.png").body, "png bytes");
}

TEST_F(OperatorTest, PlayersAndStatsShowWhatTheStoreHolds) {
    std::string id;
    client.Login("device-1", &id);
    client.Login("device-2");
    const Command players = Admin(db, "players");
    EXPECT_EQ(players.exitCode, 0);
    EXPECT_NE(players.output.find(id), std::string::npos);
    // The listing prints one line per player and no heading, so two logins give exactly two line
    // breaks.
    EXPECT_EQ(std::count(players.output.begin(), players.output.end(), '\n'), 2);
    EXPECT_NE(Admin(db, "stats").output.find("players 2"), std::string::npos);
    EXPECT_NE(Admin(db, "ban nobody").exitCode, 0);
    EXPECT_NE(Admin(db, "frobnicate").exitCode, 0);
}

TEST_F(OperatorTest, HealthAndReadinessAnswerWithoutATicket) {
    const auto health = client.Get("/v1/health");
    const auto ready = client.Get("/v1/ready");
    EXPECT_EQ(health.status, 200);
    EXPECT_EQ(ready.status, 200);
    EXPECT_EQ(ready.body["status"], "ready");
    // A known path with the wrong method answers 405, while an unknown path answers 404.
    EXPECT_EQ(client.Post("/v1/health", std::string("{}")).status, 405);
    EXPECT_EQ(client.Get("/v1/nothing-here").status, 404);
}

// A stop that arrives as soon as the port is announced must not be lost (it once was, when the
// accept loop had not begun yet).
TEST(ServerStop, ASigtermRightAfterTheStartStopsTheServer) {
    sftest::TempDir dir;
    // Losing the signal depends on timing, so one pass proves little; ten starts on the same store
    // give it more chances to show.
    for (int i = 0; i < 10; ++i) {
        sftest::ServerProcess server(dir.file("store.db"));
        EXPECT_EQ(server.Stop(SIGTERM), 0);
    }
}

TEST(ServerTls, ServesHttpsWithTheGivenCertificate) {
    sftest::TempDir dir;
    const std::string cert = dir.file("cert.pem"), key = dir.file("key.pem");
    // The -nodes option leaves the key unencrypted, so the server can load it without a
    // passphrase.
    const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -days 1 -keyout " + key +
                             " -out " + cert + " > /dev/null 2>&1";
    if (std::system(make.c_str()) != 0) GTEST_SKIP() << "openssl could not make a test certificate";
    sftest::ServerProcess server(dir.file("store.db"), {"--tls-cert", cert, "--tls-key", key});
    httplib::SSLClient https("127.0.0.1", server.port());
    https.enable_server_certificate_verification(false);  // a self-signed test certificate
    auto health = https.Get("/v1/health");
    // The result is empty when no response arrived, so it has to be tested before it is
    // dereferenced.
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    httplib::Client plain("127.0.0.1", server.port());
    // The port expects a TLS handshake, so a plain request must end without any HTTP response, not
    // merely with an error status.
    EXPECT_FALSE(plain.Get("/v1/health")) << "no plain HTTP on the TLS port";
}

}  // namespace
