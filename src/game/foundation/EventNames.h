#pragma once
// The flow events by the names they carry in Events.h, for tools that name them in text (the
// script driver's "send GAMENEXT").
#include <optional>
#include <string_view>

#include "game/foundation/Events.h"

// The event of that exact name (upper case, as declared); none for an unknown name or "NONE".
std::optional<Events> EventFromName(std::string_view name);
