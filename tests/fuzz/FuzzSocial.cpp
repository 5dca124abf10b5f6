// The social-games stand-in's score file ("social-scores.json" in the data folder) as a later
// run reads it back: the boards are loaded, the player's best is looked up, and a new score is
// reported over whatever the file held. Any crash or sanitizer report is a finding, and so are:
// a board not ranked best first from 1, a page longer than asked, and a reported score that
// does not come back as the player's own best.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Os.h"
#include "platform/social/SocialGames.h"

namespace {
// Two boards, as the game keeps lifetime kills and headshots.
constexpr const char* kBoards[] = {"kills", "headshots"};
constexpr int kPage = 10;
constexpr long long kReported = 1234;

const std::string& ScoresFile() {
    static const std::string file = [] {
        char pattern[] = "/tmp/sf-fuzz-social-XXXXXX";
        sf::log::SetQuiet(true);
        sf::os::SetDataFolder(mkdtemp(pattern));
        sf::social::Authenticate(nullptr);
        return sf::os::DataFolder() + "/social-scores.json";
    }();
    return file;
}

void CheckRanked(const std::vector<sf::social::Score>& scores, int from) {
    if (scores.size() > static_cast<std::size_t>(kPage)) std::abort();
    for (std::size_t i = 0; i < scores.size(); ++i) {
        if (scores[i].rank != from + static_cast<int>(i)) std::abort();
        if (i > 0 && scores[i - 1].value < scores[i].value) std::abort();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& file = ScoresFile();
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    for (const char* board : kBoards) {
        sf::social::LoadScores(board, 1, kPage, sf::social::TimeScope::AllTime, sf::social::UserScope::Global,
                               [](std::vector<sf::social::Score> s) { CheckRanked(s, 1); });
        sf::social::LoadMyScore(board, [](std::optional<sf::social::Score>) {});
    }
    bool reported = false;
    sf::social::ReportScore(kBoards[0], kReported, [&](bool ok) { reported = ok; });
    if (!reported) std::abort();
    std::optional<sf::social::Score> mine;
    sf::social::LoadMyScore(kBoards[0], [&](std::optional<sf::social::Score> s) { mine = s; });
    if (!mine || mine->value < kReported || mine->userName != sf::social::LocalUserName()) std::abort();
    return 0;
}
