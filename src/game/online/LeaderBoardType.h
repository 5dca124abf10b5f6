#pragma once
// Which board the leaderboard window shows.
#include <cstdint>

enum class LeaderBoardType : std::int32_t { Null = 0, HeadShot = 1, Kill = 2 };
