/*
 * Stands in for a platform's social service with a sign-in flag held in memory and a JSON file of
 * best scores. ReportScore reads the whole file, changes one entry and writes it all back.
 * LoadMyScore and LoadScores read the file afresh and pass the board through Ranked, so ranks are
 * worked out on each call and not stored.
 */
#include "platform/social/SocialGames.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/Log.h"
#include "platform/engine/Os.h"

namespace sf::social {
namespace {
constexpr const char* kScoresFile = "/social-scores.json";
constexpr const char* kDesktopUser = "DesktopPlayer";
bool authenticated = false;

std::string ScoresPath() { return sf::os::DataFolder() + kScoresFile; }

// { board: { user: best score } }; a file that does not read is an empty record.
nlohmann::json ReadScores() {
    std::ifstream in(ScoresPath());
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, bad or empty text gives a discarded value, which is not an
    // object and so falls to the empty record below.
    nlohmann::json scores = nlohmann::json::parse(text.str(), nullptr, false);
    return scores.is_object() ? scores : nlohmann::json::object();
}

void WriteScores(const nlohmann::json& scores) {
    const std::string path = ScoresPath();
    const std::string partial = path + ".partial";
    {
        // The inner scope closes the stream before the rename. If the stream has already failed,
        // the return leaves the old scores file in place.
        std::ofstream out(partial, std::ios::trunc);
        out << scores.dump();
        if (!out) return;
    }
    std::rename(partial.c_str(), path.c_str());
}

// Entries that are not whole numbers are left out. Ties keep the board's key order and still get
// separate ranks: 50, 50 and 30 rank 1, 2 and 3.
std::vector<Score> Ranked(const nlohmann::json& board) {
    std::vector<Score> out;
    if (!board.is_object()) return out;
    for (const auto& [user, value] : board.items())
        if (value.is_number_integer()) out.push_back({user, value.get<long long>(), 0});
    std::stable_sort(out.begin(), out.end(), [](const Score& a, const Score& b) { return a.value > b.value; });
    for (std::size_t i = 0; i < out.size(); ++i) out[i].rank = static_cast<int>(i) + 1;
    return out;
}
}  // namespace

bool IsAuthenticated() { return authenticated; }

std::string LocalUserName() {
    const char* user = std::getenv("USER");
    // An unset and an empty USER both fall back to the fixed name.
    return user && *user ? user : kDesktopUser;
}

void Authenticate(const std::function<void(bool)>& done) {
    authenticated = true;
    if (done) done(true);
}

void SignOut() { authenticated = false; }

bool IsNetworkAvailable() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool any = false;
    // Stops at the first match. An interface entry may have no address, hence the null test.
    for (ifaddrs* a = list; a && !any; a = a->ifa_next)
        any = a->ifa_addr && (a->ifa_flags & IFF_UP) && !(a->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return any;
}

void ShowLeaderboardUI() { sf::log::Info("The desktop has no platform leaderboard screen"); }

void ReportScore(const std::string& boardId, long long score, const std::function<void(bool)>& done) {
    if (!authenticated) {
        if (done) done(false);
        return;
    }
    nlohmann::json scores = ReadScores();
    // Indexing adds a missing board as null, which the next line turns into an object. The
    // reference points into scores, so edits reach the file.
    nlohmann::json& board = scores[boardId];
    if (!board.is_object()) board = nlohmann::json::object();
    const std::string user = LocalUserName();
    // Only a better score replaces the old: after 40, a 30 changes nothing and a 55 is stored. The
    // contains test comes first because indexing would insert the user.
    if (!board.contains(user) || !board[user].is_number_integer() || board[user].get<long long>() < score)
        board[user] = score;
    WriteScores(scores);
    if (done) done(true);
}

void LoadMyScore(const std::string& boardId, const std::function<void(std::optional<Score>)>& done) {
    if (!done) return;
    const nlohmann::json scores = ReadScores();
    for (const Score& s : Ranked(scores.value(boardId, nlohmann::json::object())))
        if (s.userName == LocalUserName()) return done(s);
    done(std::nullopt);
}

// The desktop keeps no friends and no dates: every scope reads the same board.
void LoadScores(const std::string& boardId, int from, int count, TimeScope, UserScope,
                const std::function<void(std::vector<Score>)>& done) {
    if (!done) return;
    const std::vector<Score> all = Ranked(ReadScores().value(boardId, nlohmann::json::object()));
    std::vector<Score> out;
    // Ranks start at 1, so from 3 and count 2 give ranks 3 and 4. A range past the end gives an
    // empty list.
    for (const Score& s : all)
        if (s.rank >= from && static_cast<int>(out.size()) < count) out.push_back(s);
    done(out);
}

}  // namespace sf::social
