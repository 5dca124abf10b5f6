/*
 * Turns script text into a list of steps, or into one error line for the first bad step.
 * ParseScriptFile reads the file and hands its text to ParseScript, which trims each line, skips
 * blanks and comments and lets a StepReader fill one ScriptStep. The reader's methods share a
 * convention: an empty string means success, other text is the problem, and StepLine puts the
 * file, line and source before it. The words are views into the line being read, so whatever a
 * step keeps is copied into it.
 */
#include "app/ScriptParser.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#include "game/foundation/EventNames.h"

namespace sfapp {
namespace {

using Kind = ScriptStep::Kind;

// The carriage return counts as space, so lines ending in "\r\n" read the same as those ending in
// "\n".
constexpr std::string_view kSpace = " \t\r";
constexpr std::string_view kVisibleWord = "visible";
constexpr std::string_view kBackKey = "back";
constexpr std::string_view kSpaceKey = "space";

std::string_view Trim(std::string_view s) {
    const size_t begin = s.find_first_not_of(kSpace);
    if (begin == std::string_view::npos) return {};
    return s.substr(begin, s.find_last_not_of(kSpace) - begin + 1);
}

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    for (size_t at = line.find_first_not_of(kSpace); at != std::string_view::npos;
         at = line.find_first_not_of(kSpace, at)) {
        // The last word has no space after it; the search then gives npos, and the minimum turns
        // that into the end of the line.
        const size_t end = std::min(line.find_first_of(kSpace, at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// The line after its first `count` words, as written (inner spaces kept).
std::string_view RestAfter(std::string_view line, size_t count) {
    // Each round skips the spaces before a word, then the word itself. For "type  a  b" and a
    // count of 1, `at` stops at 4 and the trimmed rest is "a  b".
    size_t at = 0;
    for (size_t i = 0; i < count; ++i) {
        at = line.find_first_not_of(kSpace, at);
        at = line.find_first_of(kSpace, at);
        // The line ends with a counted word or before it, so nothing is left.
        if (at == std::string_view::npos) return {};
    }
    return Trim(line.substr(at));
}

std::optional<float> Number(std::string_view word) {
    float value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character that does not fit, so "3x" would pass as 3 without
    // the check on `end`. It also accepts "inf" and "nan", which the last test refuses.
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The expectations that name one object and nothing more.
constexpr std::array<std::pair<std::string_view, Kind>, 6> kObjectExpectations{{
    {"visible", Kind::ExpectVisible},
    {"hidden", Kind::ExpectHidden},
    {"on", Kind::ExpectOn},
    {"off", Kind::ExpectOff},
    {"enabled", Kind::ExpectEnabled},
    {"disabled", Kind::ExpectDisabled},
}};

// Reads one step's words into `step`; answers what is wrong, or nothing.
class StepReader {
public:
    StepReader(std::string_view line, ScriptStep& step) : line_(line), words_(Words(line)), step_(step) {}

    std::string Read() {
        // There is a first word because ParseScript passes only trimmed lines that are not empty.
        const std::string_view verb = words_[0];
        if (verb == "press") return Name("press", Kind::Press);
        if (verb == "tap") return Numbers("tap", "X Y", 2, 0, Kind::Tap);
        if (verb == "drag") return Numbers("drag", "X Y X2 Y2 SECONDS", 5, 1, Kind::Drag);
        if (verb == "type") return Rest("type", "the text to type", 1, Kind::Type, step_.name);
        if (verb == "key") return Key();
        if (verb == "wait") return Numbers("wait", "SECONDS", 1, 1, Kind::Wait);
        if (verb == "wait-until") return WaitUntil();
        if (verb == "expect") return Expect();
        if (verb == "send") return Send();
        if (verb == "screenshot") return Rest("screenshot", "a file name", 1, Kind::Screenshot, step_.name);
        if (verb == "play-level") return words_.size() == 1 ? Set(Kind::PlayLevel) : "play-level takes no arguments";
        return "unknown step \"" + std::string(verb) + "\"";
    }

private:
    std::string Set(Kind kind) {
        step_.kind = kind;
        return {};
    }

    // `what` NAME, where NAME is the word after the first `first` words.
    std::string Name(const std::string& what, Kind kind, size_t first = 1) {
        if (words_.size() <= first) return what + " needs an object name";
        // A name is a single word here, so one with a space inside is refused.
        if (words_.size() > first + 1) return what + " takes one object name";
        step_.name = words_[first];
        return Set(kind);
    }

    // verb N1 .. Nn; the last `times` of them are seconds and may not be negative.
    std::string Numbers(std::string_view verb, std::string_view shape, size_t count, size_t times, Kind kind) {
        const std::string usage = std::string(verb) + " takes " + std::string(shape);
        if (words_.size() != count + 1) return usage;
        for (size_t i = 1; i <= count; ++i) {
            const std::optional<float> n = Number(words_[i]);
            if (!n) return "malformed number \"" + std::string(words_[i]) + "\" (" + usage + ")";
            // For drag, with a count of 5 and 1 time, only the fifth number is checked; the
            // coordinates before it may be negative.
            if (i > count - times && *n < 0) return "a time cannot be negative: " + std::string(words_[i]);
            step_.numbers.push_back(*n);
        }
        return Set(kind);
    }

    // Takes the text from the line rather than from the words, so its inner spaces survive. `into`
    // is the field of the step that receives it.
    std::string Rest(std::string_view verb, std::string_view needs, size_t first, Kind kind, std::string& into) {
        const std::string_view rest = RestAfter(line_, first);
        if (rest.empty()) return std::string(verb) + " needs " + std::string(needs);
        into = rest;
        return Set(kind);
    }

    std::string Key() {
        if (words_.size() != 2) return "key takes one key name: back or space";
        if (words_[1] != kBackKey && words_[1] != kSpaceKey)
            return "unknown key \"" + std::string(words_[1]) + "\" (only back or space)";
        step_.name = words_[1];
        return Set(Kind::Key);
    }

    std::string WaitUntil() {
        const std::string usage = "wait-until takes NAME visible [TIMEOUT]";
        // The length is tested first, so words_[2] exists when it is compared.
        if (words_.size() < 3 || words_.size() > 4 || words_[2] != kVisibleWord) return usage;
        step_.name = words_[1];
        // The default goes in first and a given timeout replaces it, so a good step holds exactly
        // one number.
        step_.numbers.push_back(kDefaultWaitUntilTimeout);
        if (words_.size() == 4) {
            const std::optional<float> timeout = Number(words_[3]);
            if (!timeout) return "malformed number \"" + std::string(words_[3]) + "\" (" + usage + ")";
            if (*timeout < 0) return "a time cannot be negative: " + std::string(words_[3]);
            step_.numbers[0] = *timeout;
        }
        return Set(Kind::WaitUntilVisible);
    }

    std::string Expect() {
        if (words_.size() < 2) return "expect needs what to expect";
        const std::string_view what = words_[1];
        // These share one shape, so Name reads them all; the 2 skips "expect" and the expectation
        // word.
        for (const auto& [word, kind] : kObjectExpectations)
            if (what == word) return Name("expect " + std::string(what), kind, 2);
        if (what == "quit") return Quit();
        if (what == "at" || what == "size") return Placement(what == "at");
        if (what == "on-screen" || what == "apart") return Names(what == "apart");
        if (what == "text" || what == "pref") {
            const bool text = what == "text";
            if (words_.size() < 3) return text ? "expect text needs NAME TEXT" : "expect pref needs KEY VALUE";
            step_.name = words_[2];
            // Three words are skipped: "expect text Title Game  Over" gives the name "Title" and
            // the text "Game  Over".
            return Rest("expect " + std::string(what), text ? "the text after NAME" : "the value after KEY", 3,
                        text ? Kind::ExpectText : Kind::ExpectPref, step_.text);
        }
        return "unknown expectation \"" + std::string(what) +
               "\" (visible, hidden, on, off, enabled, disabled, text, pref, at, size, on-screen, apart or quit)";
    }

    // expect at NAME X Y / expect size NAME W H.
    std::string Placement(bool at) {
        const std::string usage = at ? "expect at takes NAME X Y" : "expect size takes NAME W H";
        if (words_.size() != 5) return usage;
        step_.name = words_[2];
        for (size_t i = 3; i < 5; ++i) {
            const std::optional<float> n = Number(words_[i]);
            if (!n) return "malformed number \"" + std::string(words_[i]) + "\" (" + usage + ")";
            step_.numbers.push_back(*n);
        }
        return Set(at ? Kind::ExpectAt : Kind::ExpectSize);
    }

    // expect on-screen NAME... / expect apart NAME NAME...
    std::string Names(bool apart) {
        // Overlap needs a pair, so apart asks for two names, four words in all with "expect
        // apart".
        const size_t least = apart ? 2 : 1;
        if (words_.size() < 2 + least) return apart ? "expect apart needs two names or more" : "expect on-screen needs a name";
        for (size_t i = 2; i < words_.size(); ++i) step_.names.emplace_back(words_[i]);
        return Set(apart ? Kind::ExpectApart : Kind::ExpectOnScreen);
    }

    // expect quit [TIMEOUT]: the game asks to end within the timeout.
    std::string Quit() {
        const std::string usage = "expect quit takes [TIMEOUT]";
        if (words_.size() > 3) return usage;
        step_.numbers.push_back(kDefaultWaitUntilTimeout);
        if (words_.size() == 3) {
            const std::optional<float> timeout = Number(words_[2]);
            if (!timeout) return "malformed number \"" + std::string(words_[2]) + "\" (" + usage + ")";
            if (*timeout < 0) return "a time cannot be negative: " + std::string(words_[2]);
            step_.numbers[0] = *timeout;
        }
        return Set(Kind::ExpectQuit);
    }

    std::string Send() {
        if (words_.size() != 2) return "send takes one event name, e.g. GAMENEXT";
        // The name is resolved while parsing, so an unknown event is an error before any step
        // runs.
        const std::optional<Events> event = EventFromName(words_[1]);
        if (!event) return "unknown event \"" + std::string(words_[1]) + "\"";
        step_.event = *event;
        return Set(Kind::Send);
    }

    std::string_view line_;
    std::vector<std::string_view> words_;
    // Belongs to the caller and is filled in place; after an error it may be half filled, and
    // ParseScript drops it.
    ScriptStep& step_;
};

}  // namespace

std::string StepLine(const std::string& file, const ScriptStep& step, std::string_view problem) {
    return file + ":" + std::to_string(step.line) + ": " + step.source + ": " + std::string(problem);
}

ScriptParse ParseScript(std::string_view text, const std::string& file) {
    ScriptParse parse;
    parse.script.file = file;
    int number = 0;
    std::istringstream lines{std::string(text)};
    for (std::string raw; std::getline(lines, raw);) {
        // Counted before blank and comment lines are skipped, so the number matches the line in
        // the file.
        ++number;
        const std::string_view line = Trim(raw);
        // Only a leading '#' makes a comment; in "type #1" it is part of the text.
        if (line.empty() || line.front() == '#') continue;
        ScriptStep step;
        step.line = number;
        step.source = line;
        if (std::string problem = StepReader(line, step).Read(); !problem.empty()) {
            parse.error = StepLine(file, step, problem);
            // The good steps before the bad one are dropped too, so a failed parse never hands
            // over part of a script.
            parse.script.steps.clear();
            return parse;
        }
        parse.script.steps.push_back(std::move(step));
    }
    // A text with only blank and comment lines ends here with no steps and no error, which counts
    // as good.
    return parse;
}

ScriptParse ParseScriptFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ScriptParse parse;
        // No line has been read yet, so this message has no line number or source, unlike those
        // from StepLine.
        parse.error = path + ": the script cannot be read";
        return parse;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseScript(text.str(), path);
}

}  // namespace sfapp
