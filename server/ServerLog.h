#pragma once
// Structured log lines on stderr, one JSON object each: {"ts":..., "level":..., "event":..., ...}.
// Callers pass only what may be seen: tickets, keys and passwords never reach a log call.
#include <initializer_list>
#include <string>
#include <utility>

namespace sfserver::slog {

enum class Level { Info = 0, Warn = 1, Error = 2 };

void SetLevel(Level level);
bool Enabled(Level level);
using Field = std::pair<const char*, std::string>;
void Write(Level level, const char* event, std::initializer_list<Field> fields = {});

inline void Info(const char* event, std::initializer_list<Field> fields = {}) { Write(Level::Info, event, fields); }
inline void Warn(const char* event, std::initializer_list<Field> fields = {}) { Write(Level::Warn, event, fields); }
inline void Error(const char* event, std::initializer_list<Field> fields = {}) { Write(Level::Error, event, fields); }

}  // namespace sfserver::slog
