#pragma once
// Checks on what a client sends: names, texts and file keys.
#include <optional>
#include <string>

#include "Store.h"

namespace sfserver::validation {

// Letters, digits and "_", 1 to limits::kNameChars.
bool IsName(const std::string& text);
// Letters, digits, "_", "." and "-", 1 to limits::kNameChars.
bool IsDataKey(const std::string& text);
// Printable ASCII without spaces, 1 to limits::kCustomIdChars.
bool IsCustomId(const std::string& text);
// 1 to limits::kDisplayNameChars code points, no control characters (the text is valid UTF-8).
bool IsDisplayName(const std::string& text);
// Relative path of "/"-separated parts of letters, digits, "_", "." and "-"; no part is "." or "..".
bool IsContentKey(const std::string& key);

// Players are named to clients by 16 hex digits, so the order of the names is the order of ids.
std::string PlayerName(PlayerId id);
std::optional<PlayerId> ParsePlayerName(const std::string& name);

}  // namespace sfserver::validation
