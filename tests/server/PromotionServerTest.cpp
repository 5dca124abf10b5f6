// The promotion server: Basic credentials from the server's environment, the version rule, and
// the operator command that sets the list.
#include <gtest/gtest.h>
#include <httplib.h>

#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ServerProcess.h"
#include "support/EngineFixture.h"

namespace {
using nlohmann::json;

// All tests here post to this one path, and the server is expected to check credentials before it
// looks at the version.
constexpr const char* kPath = "/api/v1.0/promotionconfig";
constexpr const char* kUser = "promo-client";
constexpr const char* kPassword = "s3cret-Pass-7781";
// Base64 of "promo-client:s3cret-Pass-7781".
constexpr const char* kGoodHeader = "Basic cHEziS5lA2vqKS84OnMzY3JldC1QYXNzLTc3ODE=";

// The version 3 here is repeated by hand in the test of current callers, so the two must change
// together.
const char* kConfig = R"({"version":3,"itemlist":[{"platform":"android","name":"Harbor Run","promotiontext":"",
"url":"market://details?id=com.sevenfront.harborrun","iconurl":"http://127.0.0.1/icon.png","icontext":"",
"lang":"en","promotionimageurl":""}]})";

// A file that cannot be opened reads as empty text. A search that expects to find nothing would
// then pass, so callers should also look for something that must be there.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The command goes through the shell, which splits on spaces, so neither the store path nor the
// file paths in `words` may contain any. The result is the command's exit code, or -1 when it did
// not exit normally.
int RunAdmin(const std::string& db, const std::string& words) {
    const std::string cmd =
        sftest::BuiltExecutable("sevenfront-server") + " --db " + db + " admin " + words + " >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class PromotionServerTest : public ::testing::Test {
protected:
    static std::string Credentials() { return std::string(kUser) + ":" + kPassword; }
    // The order matters: the list is stored before the server starts, and the credentials are set
    // before the fork because a child takes its environment from the parent at that moment. They
    // are removed right after, so that processes started later in this test process do not inherit
    // them.
    void SetUp() override {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the admin command reads it.
        std::ofstream(dir.file("config.json")) << kConfig;
        ASSERT_EQ(RunAdmin(db, "promotion-set " + dir.file("config.json")), 0);
        setenv("SF_PROMOTION_CREDENTIALS", Credentials().c_str(), 1);
        server = std::make_unique<sftest::ServerProcess>(db, std::vector<std::string>{"--log-level", "info"}, log);
        unsetenv("SF_PROMOTION_CREDENTIALS");
    }
    // An empty `authorization` sends no such header at all, which is a different request from one
    // with an empty value. Each call uses a new client, so no connection is carried from one
    // attempt to the next.
    httplib::Result Ask(const std::string& authorization, int version) {
        httplib::Client http("127.0.0.1", server->port());
        httplib::Headers headers{{"HttpMethod", "POST"}};
        if (!authorization.empty()) headers.emplace("Authorization", authorization);
        const json body{{"platform", "android"}, {"version", version}, {"bundleid", "com.sevenfront.game"},
                        {"configname", "测试config1"}};
        return http.Post(kPath, headers, body.dump(), "application/json");
    }

    // `dir` comes first because the paths below are built from it. Destruction runs in reverse, so
    // the server is stopped before the folder object goes.
    sftest::TempDir dir;
    std::string db = dir.file("store.db");
    std::string log = dir.file("server.log");
    std::unique_ptr<sftest::ServerProcess> server;
};

TEST_F(PromotionServerTest, WrongOrMissingCredentialsGet401AndNoList) {
    const std::string refused[] = {
        "",                                                   // none
        "Basic cHEziS5lA2vqKS84Ondyb25n",                     // promo-client:wrong
        "Basic b3RoZXI6czNjcmV0LVBhc3MtNzc4MQ==",             // other:s3cret-Pass-7781
        "Basic cHEziS5lA2vqKS84OnMzY3JldC1QYXNzLTc3ODE",      // the right pair, padding cut
        "basic cHEziS5lA2vqKS84OnMzY3JldC1QYXNzLTc3ODE=",     // the scheme misspelt
        std::string("Bearer ") + kPassword,
        std::string(kGoodHeader) + "A",                      // the right pair and more
    };
    for (const std::string& header : refused) {
        const auto answer = Ask(header, 0);
        // The result holds no response when the exchange itself failed, so this must be checked
        // before it is dereferenced.
        ASSERT_TRUE(answer) << header;
        EXPECT_EQ(answer->status, 401) << header;
        EXPECT_EQ(answer->body.find("itemlist"), std::string::npos) << header;
    }
}

TEST_F(PromotionServerTest, NewCallersGetTheListAndCurrentOnesAnEmptyOne) {
    // A caller at version 0 is behind the stored 3 and gets the whole list. Parsed values are
    // compared, so key order and spacing in the answer do not matter.
    const auto fresh = Ask(kGoodHeader, 0);
    ASSERT_TRUE(fresh);
    ASSERT_EQ(fresh->status, 200);
    EXPECT_EQ(json::parse(fresh->body), json::parse(kConfig));

    // At version 3 the caller is up to date: the answer repeats the version with an empty array,
    // not a missing field.
    const auto current = Ask(kGoodHeader, 3);
    ASSERT_TRUE(current);
    EXPECT_EQ(json::parse(current->body), (json{{"version", 3}, {"itemlist", json::array()}}));
}

TEST_F(PromotionServerTest, CredentialsNeverReachTheLog) {
    Ask(kGoodHeader, 0);
    Ask("Basic cHEziS5lA2vqKS84Ondyb25n", 0);
    // Stop waits for the process to end, so nothing more can be written to the log when it is
    // read.
    server->Stop(SIGTERM);
    const std::string text = ReadAll(log);
    // This also proves that the log was written and read; without it the searches below would pass
    // on an empty file.
    EXPECT_NE(text.find("promotion_unauthorized"), std::string::npos) << "the refusal is logged";
    // The second text is the beginning of the encoded pair in both requests above, so it catches a
    // logged header from the accepted call as well as from the refused one.
    for (const char* secret : {kPassword, "cHEziS5lA2vqKS84"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
}

TEST(PromotionServerWithoutCredentials, AdmitsNobody) {
    sftest::TempDir dir;
    // The variable may be set in the environment the tests were started from, and the server would
    // inherit it.
    unsetenv("SF_PROMOTION_CREDENTIALS");
    sftest::ServerProcess server(dir.file("store.db"));
    httplib::Client http("127.0.0.1", server.port());
    for (const char* header : {"Basic Og==", kGoodHeader}) {  // ":" and the test pair
        const auto answer = http.Post(kPath, {{"Authorization", header}}, "{}", "application/json");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 401) << header;
    }
}

TEST(PromotionOperator, RefusesAListThatIsNotOne) {
    sftest::TempDir dir;
    // Each entry fails for a different reason: no JSON, no version, a version given as text, an
    // item whose name is a number, and an item list that is an object.
    const std::string bad[] = {"not json", R"({"itemlist":[]})", R"({"version":"3","itemlist":[]})",
                               R"({"version":1,"itemlist":[{"name":5}]})", R"({"version":1,"itemlist":{}})"};
    for (const std::string& text : bad) {
        std::ofstream(dir.file("bad.json")) << text;
        EXPECT_NE(RunAdmin(dir.file("store.db"), "promotion-set " + dir.file("bad.json")), 0) << text;
    }
}
}  // namespace
