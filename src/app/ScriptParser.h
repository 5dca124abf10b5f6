#pragma once
// The script driver's language: one step per line, '#' comment lines and blank lines ignored.
// The whole file is read before anything runs, so a typo on line 40 fails at once with its line
// instead of after a minute of play. Pure: text in, steps or one error line out.
//
//   press NAME | press A/NAME        tap the centre of the visible, interactable object
//   tap X Y                          a tap at a point in reference units (1334 x 750, y up)
//   drag X Y X2 Y2 SECONDS           a finger sliding from one point to the other
//   type TEXT                        text for the focused input field (rest of the line)
//   key back | key space             the phone's back key (Escape on the desktop), the space bar
//   wait SECONDS
//   wait-until NAME visible [TIMEOUT]
//   expect visible|hidden|on|off|enabled|disabled NAME
//   expect text NAME TEXT            (rest of the line)
//   expect pref KEY VALUE            (rest of the line)
//   expect at NAME X Y               the object's centre on the canvas (reference units, within 1)
//   expect size NAME W H             the object's size on the canvas (reference units, within 1)
//   expect on-screen NAME...         each object wholly on the screen
//   expect apart NAME...             no two of the objects overlapping
//   expect quit [TIMEOUT]            the game asks to end (the last step that can pass)
//   send EVENT                       a numbered flow event by name, e.g. GAMENEXT
//   screenshot FILE                  (windowed runs only)
//   play-level                       the bot plays the current level to its outcome
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/Events.h"

namespace sfapp {

struct ScriptStep {
    enum class Kind {
        Press, Tap, Drag, Type, Key, Wait, WaitUntilVisible,
        ExpectVisible, ExpectHidden, ExpectOn, ExpectOff, ExpectEnabled, ExpectDisabled, ExpectText, ExpectPref,
        ExpectAt, ExpectSize, ExpectOnScreen, ExpectApart,
        ExpectQuit,
        Send, Screenshot, PlayLevel
    };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string source;          // the line as written, for messages
    std::string name;            // object name or path, pref key, typed text or file
    std::string text;            // the expected text or pref value
    std::vector<float> numbers;  // points, seconds, timeout
    std::vector<std::string> names;  // the objects of on-screen and apart
    Events event = Events::NONE;
};

struct Script {
    std::string file;  // as named on the command line; failure lines start with it
    std::vector<ScriptStep> steps;
};

struct ScriptParse {
    Script script;
    std::string error;  // "FILE:LINE: SOURCE: what is wrong"; empty when the script is good
    bool ok() const { return error.empty(); }
};

inline constexpr float kDefaultWaitUntilTimeout = 10.0f;

ScriptParse ParseScript(std::string_view text, const std::string& file);
ScriptParse ParseScriptFile(const std::string& path);

// "FILE:LINE: SOURCE: problem", the one line a failed or malformed step reports.
std::string StepLine(const std::string& file, const ScriptStep& step, std::string_view problem);

}  // namespace sfapp
