/*
 * Sends each message to stderr, to an optional file and to the current Capture. One mutex covers
 * writing and changing these targets, so lines from different threads do not mix. Captures nest
 * through previous_, and only the innermost receives lines, so they must end in reverse order of
 * their creation.
 */
#include "platform/engine/Log.h"

#include <cstdio>
#include <mutex>

namespace sf::log {
namespace {
std::mutex g_mutex;
FILE* g_file = nullptr;
bool g_quiet = false;
Capture* g_capture = nullptr;

const char* Prefix(Level level) {
    switch (level) {
        case Level::Info: return "[info] ";
        case Level::Warning: return "[warn] ";
        case Level::Error: return "[error] ";
    }
    return "";
}
}  // namespace

void Write(Level level, std::string_view message) {
    std::lock_guard lock(g_mutex);
    if (!g_quiet) {
        // The length is passed explicitly because a string_view need not end in a zero byte.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    }
    if (g_file) {
        std::fprintf(g_file, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
        // Flushed per line, so the file keeps what was logged before a crash.
        std::fflush(g_file);
    }
    // Stored without the prefix, and also when quiet, which silences only stderr.
    if (g_capture) g_capture->lines_.emplace_back(message);
}

void Info(std::string_view message) { Write(Level::Info, message); }
void Warning(std::string_view message) { Write(Level::Warning, message); }
void Error(std::string_view message) { Write(Level::Error, message); }

void SetFile(const std::string& path) {
    std::lock_guard lock(g_mutex);
    if (g_file) std::fclose(g_file);
    // An empty path turns file logging off, as does a file that cannot be opened.
    g_file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void SetQuiet(bool quiet) {
    std::lock_guard lock(g_mutex);
    g_quiet = quiet;
}

Capture::Capture() {
    std::lock_guard lock(g_mutex);
    previous_ = g_capture;
    g_capture = this;
}

Capture::~Capture() {
    std::lock_guard lock(g_mutex);
    g_capture = previous_;
}

bool Capture::Contains(std::string_view text) const { return Count(text) > 0; }

size_t Capture::Count(std::string_view text) const {
    // Counts matching lines, not occurrences: a line holding the text twice adds one.
    size_t n = 0;
    for (const auto& line : lines_)
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace sf::log
