#pragma once
// The game's one connection to its backend: set up at start (to a --backend address or to the
// server the game runs inside itself), absent when the game plays offline.
#include <chrono>
#include <memory>

#include "platform/backend/BackendClient.h"

namespace sf::backend {

// On the way out the game keeps delivering answers this long, so what the run did reaches the server.
inline constexpr std::chrono::milliseconds kWayOutLimit{5000};

BackendClient* GameBackend();  // null: offline
void SetGameBackend(std::unique_ptr<BackendClient> client);
// Delivers what is in flight (and what its handlers send) for up to `limit`, then closes.
void CloseGameBackend(std::chrono::milliseconds limit = kWayOutLimit);

}  // namespace sf::backend
