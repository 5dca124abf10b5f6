// Leaderboard answers as the client reads them: numbers an int cannot hold are a bad answer,
// not a wrapped rank or score.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/BackendAnswers.h"

namespace {
using namespace sf::backend;

Outcome<std::vector<LeaderboardRow>> Rows(const std::string& position, const std::string& value) {
    const RawAnswer answer{200, "", R"({"rows":[{"playerId":"A","position":)" + position + R"(,"value":)" + value + "}]}"};
    return Decode<std::vector<LeaderboardRow>>(answer, RowsOf);
}

TEST(BackendAnswers, LeaderboardNumbersAnIntCannotHoldAreABadAnswer) {
    const auto good = Rows("3", "-2147483648");
    ASSERT_TRUE(good.ok());
    EXPECT_EQ(good.value->at(0).position, 3);
    EXPECT_EQ(good.value->at(0).value, -2147483648);

    const struct { const char* position; const char* value; } bad[] = {
        {"1e300", "5"}, {"0", "-1e300"}, {"2.5", "5"}, {"0", "2147483648"}, {"18446744073709551615", "1"}, {"\"1\"", "1"}};
    for (const auto& b : bad) {
        const auto out = Rows(b.position, b.value);
        EXPECT_FALSE(out.ok()) << b.position << " " << b.value;
        EXPECT_EQ(out.error.code, "bad_answer") << b.position << " " << b.value;
    }
}

}  // namespace
