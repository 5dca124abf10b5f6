#pragma once
// What the player is told, once a run, when the settings store was not found as it was left: a
// damaged file put aside (and how much of it was read back), a read-only file, or no file at
// all. Shown as a floating tip when the menu first opens; nothing when the store opened normally.
#include <optional>
#include <string>

#include "platform/engine/store/SettingsDatabase.h"

class StoreNotice {
public:
    static constexpr const char* kRecoveredTerm = "Store/Recovered";
    static constexpr const char* kPartlyRecoveredTerm = "Store/PartlyRecovered";
    static constexpr const char* kStartedAfreshTerm = "Store/StartedAfresh";
    static constexpr const char* kReadOnlyTerm = "Store/ReadOnly";
    static constexpr const char* kNotKeptTerm = "Store/NotKept";

    // The term for an opening, none for a normal one.
    static std::optional<std::string> TermFor(sf::StoreOpening opening);
    // Shows the tip of the game-wide store's opening, the first time in a run only.
    static void ShowOnce();
    // A new run (tests).
    static void Reset();

private:
    static bool shown_;
};
