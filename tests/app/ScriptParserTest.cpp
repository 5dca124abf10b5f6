// The script language: every step as written reads into its kind and arguments, and every
// malformed line stops the whole file with its line number before anything runs.
#include <gtest/gtest.h>

#include "app/ScriptParser.h"

namespace {

using sfapp::ParseScript;
using Kind = sfapp::ScriptStep::Kind;

// One script line and the step it must become. Fields the step does not use are written as "" or
// {}, and they are compared as well, so a parser that puts an argument in the wrong field fails.
struct GoodLine {
    const char* line;
    Kind kind;
    const char* name;
    const char* text;
    std::vector<float> numbers;
};

// Parses each row as a whole script of one line without a final newline. The rows also fix how
// text is split: type drops the outer spaces but keeps the double space inside "Hello  world", and
// expect text takes the first word as the name and the rest, "Level 2 of 40", as the text. A
// timeout left out is stored as the default, so numbers is not empty for those steps. Events and
// name lists are not compared here; the tests for send and for on-screen and apart do that.
TEST(ScriptParser, EveryStepReadsItsArguments) {
    const GoodLine table[] = {
        {"press Button_Play", Kind::Press, "Button_Play", "", {}},
        {"press StartPlane/Button_Back", Kind::Press, "StartPlane/Button_Back", "", {}},
        {"tap 667 375", Kind::Tap, "", "", {667, 375}},
        {"drag 10 20.5 300 -4 0.25", Kind::Drag, "", "", {10, 20.5f, 300, -4, 0.25f}},
        {"type  Hello  world ", Kind::Type, "Hello  world", "", {}},
        {"key back", Kind::Key, "back", "", {}},
        {"key space", Kind::Key, "space", "", {}},
        {"wait 1.5", Kind::Wait, "", "", {1.5f}},
        {"wait-until Lobby visible", Kind::WaitUntilVisible, "Lobby", "", {sfapp::kDefaultWaitUntilTimeout}},
        {"wait-until Lobby visible 3", Kind::WaitUntilVisible, "Lobby", "", {3}},
        {"expect visible A/B", Kind::ExpectVisible, "A/B", "", {}},
        {"expect hidden Panel", Kind::ExpectHidden, "Panel", "", {}},
        {"expect on Toggle_Level2", Kind::ExpectOn, "Toggle_Level2", "", {}},
        {"expect off Toggle_Level3", Kind::ExpectOff, "Toggle_Level3", "", {}},
        {"expect enabled Button_Play", Kind::ExpectEnabled, "Button_Play", "", {}},
        {"expect disabled Toggle_Level40", Kind::ExpectDisabled, "Toggle_Level40", "", {}},
        {"expect text Title Level 2 of 40", Kind::ExpectText, "Title", "Level 2 of 40", {}},
        {"expect pref PlayerName Lone Wolf", Kind::ExpectPref, "PlayerName", "Lone Wolf", {}},
        {"screenshot out/lobby.png", Kind::Screenshot, "out/lobby.png", "", {}},
        {"play-level", Kind::PlayLevel, "", "", {}},
        {"expect quit", Kind::ExpectQuit, "", "", {sfapp::kDefaultWaitUntilTimeout}},
        {"expect quit 1.5", Kind::ExpectQuit, "", "", {1.5f}},
        {"expect at Controllers/Attack 750 150", Kind::ExpectAt, "Controllers/Attack", "", {750, 150}},
        {"expect size WalkController 420 420.5", Kind::ExpectSize, "WalkController", "", {420, 420.5f}},
    };
    for (const GoodLine& row : table) {
        // The first argument is the script's text itself; "s.txt" is only the name that errors
        // start with, and no such file has to exist.
        const sfapp::ScriptParse parse = ParseScript(row.line, "s.txt");
        ASSERT_TRUE(parse.ok()) << row.line << ": " << parse.error;
        // This must stop the test on failure, since steps[0] is read next.
        ASSERT_EQ(parse.script.steps.size(), 1u) << row.line;
        const sfapp::ScriptStep& step = parse.script.steps[0];
        EXPECT_EQ(step.kind, row.kind) << row.line;
        EXPECT_EQ(step.name, row.name) << row.line;
        EXPECT_EQ(step.text, row.text) << row.line;
        // Floats are compared exactly. That holds because the fractions in the table, such as 20.5
        // and 0.25, have exact binary forms; a row with 0.1 would need the f suffix to match.
        EXPECT_EQ(step.numbers, row.numbers) << row.line;
    }
}

TEST(ScriptParser, SendNamesAFlowEvent) {
    const sfapp::ScriptParse parse = ParseScript("send GAMENEXT\nsend GAMEPAUSE", "s.txt");
    ASSERT_TRUE(parse.ok()) << parse.error;
    // The event is stored as its enum value, so the name is looked up while parsing and a misspelt
    // one cannot wait until the step runs.
    EXPECT_EQ(parse.script.steps[0].event, Events::GAMENEXT);
    EXPECT_EQ(parse.script.steps[1].event, Events::GAMEPAUSE);
}

TEST(ScriptParser, CommentsAndBlankLinesAreSkippedButCounted) {
    const sfapp::ScriptParse parse = ParseScript("# the lobby\n\n   \n  press Button_Map\r\n# done\nwait 1\n", "s.txt");
    ASSERT_TRUE(parse.ok()) << parse.error;
    ASSERT_EQ(parse.script.steps.size(), 2u);
    EXPECT_EQ(parse.script.steps[0].line, 4);
    // The source kept for messages has lost its leading spaces and its carriage return.
    EXPECT_EQ(parse.script.steps[0].source, "press Button_Map");
    EXPECT_EQ(parse.script.steps[1].line, 6);
}

// One malformed line and the exact message for it, in the form file:line: source: reason. Changing
// the wording of a parser message means changing its row here.
struct BadLine {
    const char* line;
    const char* error;  // the whole line reported, for a script whose bad line is line 2
};

TEST(ScriptParser, AMalformedLineFailsWithItsLineAndWhy) {
    const BadLine table[] = {
        {"jump 3", "s.txt:2: jump 3: unknown step \"jump\""},
        {"expect quit soon", "s.txt:2: expect quit soon: malformed number \"soon\" (expect quit takes [TIMEOUT])"},
        {"press", "s.txt:2: press: press needs an object name"},
        {"press A B", "s.txt:2: press A B: press takes one object name"},
        {"expect on", "s.txt:2: expect on: expect on needs an object name"},
        {"expect text Title", "s.txt:2: expect text Title: expect text needs the text after NAME"},
        {"expect pref", "s.txt:2: expect pref: expect pref needs KEY VALUE"},
        {"expect at Attack 750", "s.txt:2: expect at Attack 750: expect at takes NAME X Y"},
        {"expect apart Attack", "s.txt:2: expect apart Attack: expect apart needs two names or more"},
        {"expect size Attack wide 3", "s.txt:2: expect size Attack wide 3: malformed number \"wide\" (expect size takes NAME W H)"},
        {"expect shiny Button_Play",
         "s.txt:2: expect shiny Button_Play: unknown expectation \"shiny\" (visible, hidden, on, off, enabled, "
         "disabled, text, pref, at, size, on-screen, apart or quit)"},
        {"expect", "s.txt:2: expect: expect needs what to expect"},
        {"wait soon", "s.txt:2: wait soon: malformed number \"soon\" (wait takes SECONDS)"},
        {"wait 1s", "s.txt:2: wait 1s: malformed number \"1s\" (wait takes SECONDS)"},
        {"wait -1", "s.txt:2: wait -1: a time cannot be negative: -1"},
        {"wait", "s.txt:2: wait: wait takes SECONDS"},
        {"tap 10", "s.txt:2: tap 10: tap takes X Y"},
        {"tap 10 nan", "s.txt:2: tap 10 nan: malformed number \"nan\" (tap takes X Y)"},
        {"drag 1 2 3 4", "s.txt:2: drag 1 2 3 4: drag takes X Y X2 Y2 SECONDS"},
        {"wait-until Lobby", "s.txt:2: wait-until Lobby: wait-until takes NAME visible [TIMEOUT]"},
        {"wait-until Lobby shown 3", "s.txt:2: wait-until Lobby shown 3: wait-until takes NAME visible [TIMEOUT]"},
        {"wait-until Lobby visible x",
         "s.txt:2: wait-until Lobby visible x: malformed number \"x\" (wait-until takes NAME visible [TIMEOUT])"},
        {"key home", "s.txt:2: key home: unknown key \"home\" (only back or space)"},
        {"send", "s.txt:2: send: send takes one event name, e.g. GAMENEXT"},
        {"send GAME_NEXT", "s.txt:2: send GAME_NEXT: unknown event \"GAME_NEXT\""},
        {"send NONE", "s.txt:2: send NONE: unknown event \"NONE\""},
        {"type", "s.txt:2: type: type needs the text to type"},
        {"screenshot", "s.txt:2: screenshot: screenshot needs a file name"},
        {"play-level now", "s.txt:2: play-level now: play-level takes no arguments"},
    };
    for (const BadLine& row : table) {
        const sfapp::ScriptParse parse = ParseScript(std::string("wait 1\n") + row.line + "\nwait 2\n", "s.txt");
        EXPECT_EQ(parse.error, row.error) << row.line;
        // The good "wait 1" before the bad line has to be dropped as well, so that a caller cannot
        // run the first part of a broken script.
        EXPECT_TRUE(parse.script.steps.empty()) << row.line << ": a bad script still has steps to run";
    }
}

TEST(ScriptParser, AFileThatCannotBeReadSaysSo) {
    // No line can be blamed here, so the message has the path and the reason but no line number.
    const sfapp::ScriptParse parse = sfapp::ParseScriptFile("/nonexistent/steps.txt");
    EXPECT_EQ(parse.error, "/nonexistent/steps.txt: the script cannot be read");
}

}  // namespace

namespace {

// These two expectations fill the list in names, in the order written, where the other object
// steps fill the single name. One name is enough for on-screen, while apart compares objects with
// each other and is refused with fewer than two, as the table of bad lines shows.
TEST(ScriptParser, OnScreenAndApartTakeEveryNameOnTheLine) {
    const sfapp::ScriptParse parse =
        sfapp::ParseScript("expect apart Controllers/Attack Jump Reload\nexpect on-screen Zoom\n", "s.txt");
    ASSERT_TRUE(parse.ok()) << parse.error;
    ASSERT_EQ(parse.script.steps.size(), 2u);
    EXPECT_EQ(parse.script.steps[0].kind, sfapp::ScriptStep::Kind::ExpectApart);
    EXPECT_EQ(parse.script.steps[0].names, (std::vector<std::string>{"Controllers/Attack", "Jump", "Reload"}));
    EXPECT_EQ(parse.script.steps[1].kind, sfapp::ScriptStep::Kind::ExpectOnScreen);
    EXPECT_EQ(parse.script.steps[1].names, (std::vector<std::string>{"Zoom"}));
}

}  // namespace
