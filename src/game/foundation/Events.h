#pragma once
// The numbers of the flow events that buttons send over the tween library's numbered
// dispatcher. The values are fixed: buttons in the scenes are configured with them.
#include <cstdint>

enum class Events : std::int32_t {
    NONE = 0,
    ENEMYDIE = 1,
    TIMEUP = 2,
    MONEYUSED = 3,
    MONEYCHANGED = 4,
    GAMERESTART = 5,
    MAINMENU = 6,
    BACKTOSTART = 7,
    GAMENEXT = 8,
    INTERSTITIALCLOSED = 9,
    GAMEFINISH = 10,
    GAMEPAUSE = 11,
    GAMECONTINUE = 12,
    GAMESTART = 13,
    USEMEDIKIT = 14,
    VIDEOCLOSED = 15,
    GAMEQUIT = 16,
    GAMEMORE = 17,
    GAMERATE = 18,
    DOUBLEREWARD = 19,
};

// The number the dispatcher carries for a flow event.
constexpr std::int32_t EventNumber(Events event) { return static_cast<std::int32_t>(event); }
