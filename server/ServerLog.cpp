/*
 * Builds each log line as one JSON object and writes it to stderr if its level reaches the
 * threshold, which threads share through an atomic.
 */
#include "ServerLog.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace sfserver::slog {
namespace {
std::atomic<int> g_level{static_cast<int>(Level::Info)};
const char* Name(Level level) {
    switch (level) {
        case Level::Info: return "info";
        case Level::Warn: return "warn";
        case Level::Error: return "error";
    }
    return "info";
}
}  // namespace

void SetLevel(Level level) { g_level = static_cast<int>(level); }
bool Enabled(Level level) { return static_cast<int>(level) >= g_level.load(std::memory_order_relaxed); }

void Write(Level level, const char* event, std::initializer_list<Field> fields) {
    if (!Enabled(level)) return;
    nlohmann::ordered_json line;
    line["ts"] = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    line["level"] = Name(level);
    line["event"] = event;
    for (const auto& [key, value] : fields) line[key] = value;
    // Bytes that are not valid UTF-8 are replaced, because dump would otherwise throw on them. The
    // newline is part of the same buffer, so one fwrite call carries the whole line.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace sfserver::slog
