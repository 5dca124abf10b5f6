/*
 * Turns a name into its event by scanning a small compile-time table from the top and comparing
 * whole strings, case included.
 */
#include "game/foundation/EventNames.h"

#include <array>
#include <utility>

namespace {
// The size is written out and must follow the entries: too small fails to compile, while too large
// pads the table with empty names paired with the zero value, NONE, which an empty search text
// would then match.
constexpr std::array<std::pair<std::string_view, Events>, 19> kNames{{
    {"ENEMYDIE", Events::ENEMYDIE},
    {"TIMEUP", Events::TIMEUP},
    {"MONEYUSED", Events::MONEYUSED},
    {"MONEYCHANGED", Events::MONEYCHANGED},
    {"GAMERESTART", Events::GAMERESTART},
    {"MAINMENU", Events::MAINMENU},
    {"BACKTOSTART", Events::BACKTOSTART},
    {"GAMENEXT", Events::GAMENEXT},
    {"INTERSTITIALCLOSED", Events::INTERSTITIALCLOSED},
    {"GAMEFINISH", Events::GAMEFINISH},
    {"GAMEPAUSE", Events::GAMEPAUSE},
    {"GAMECONTINUE", Events::GAMECONTINUE},
    {"GAMESTART", Events::GAMESTART},
    {"USEMEDIKIT", Events::USEMEDIKIT},
    {"VIDEOCLOSED", Events::VIDEOCLOSED},
    {"GAMEQUIT", Events::GAMEQUIT},
    {"GAMEMORE", Events::GAMEMORE},
    {"GAMERATE", Events::GAMERATE},
    {"DOUBLEREWARD", Events::DOUBLEREWARD},
}};
}  // namespace

std::optional<Events> EventFromName(std::string_view name) {
    for (const auto& [eventName, event] : kNames)
        if (eventName == name) return event;
    return std::nullopt;
}
