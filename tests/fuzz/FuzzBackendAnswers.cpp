// The backend's answers as the game's client reads them: the first byte picks the call (login,
// title data, profile, publisher data, leaderboard) and the status, the rest is the body.
// Any crash, sanitizer report or exception out of a reader is a finding.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "platform/backend/BackendAnswers.h"

using namespace sf::backend;
using nlohmann::json;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const RawAnswer answer{data[0] & 0x80 ? 400 : 200, "", std::string(reinterpret_cast<const char*>(data + 1), size - 1)};
    switch (data[0] % 5) {
        case 0: (void)Decode<LoginResult>(answer, LoginOf); break;
        case 1: (void)Decode<TextMap>(answer, [](const json& b) { return Texts(b.at("data")); }); break;
        case 2: (void)Decode<PlayerProfile>(answer, [](const json& b) { return ProfileOf(b, "player"); }); break;
        case 3: (void)Decode<TextMap>(answer, PublisherDataOf); break;
        default: (void)Decode<std::vector<LeaderboardRow>>(answer, RowsOf); break;
    }
    return 0;
}
