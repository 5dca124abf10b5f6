#pragma once
// The engine log: every line goes to stderr and, once a data folder is known, to
// "sevenfront.log" inside it. Tests can capture lines to check what the game reported.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sf::log {

enum class Level { Info, Warning, Error };

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(Level level, std::string_view message);

// Sends the log to a file as well (appending). An empty path stops file output.
void SetFile(const std::string& path);
// Silences stderr output (the file and captures still receive every line).
void SetQuiet(bool quiet);

// Collects every line written while it lives; used by tests.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    size_t Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    friend void Write(Level, std::string_view);
    std::vector<std::string> lines_;
    Capture* previous_ = nullptr;
};

}  // namespace sf::log
