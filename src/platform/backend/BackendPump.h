#pragma once
// Runs the backend clients' answers on the main thread at the start of each frame.
#include "platform/engine/EngineSystem.h"

namespace sf::backend {

class BackendClient;

class BackendPump : public EngineSystem {
public:
    // Main thread. A client is pumped from its first call until it is destroyed.
    static void Register(BackendClient* client);
    static void Unregister(BackendClient* client);

    void BeginFrame() override;
};

}  // namespace sf::backend
