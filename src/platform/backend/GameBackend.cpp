/*
 * Holds the single client pointer in a function-local static, shared by the accessor, the setter
 * and the closing step.
 */
#include "platform/backend/GameBackend.h"

#include "platform/engine/Log.h"

namespace sf::backend {
namespace {
std::unique_ptr<BackendClient>& Current() {
    static std::unique_ptr<BackendClient> client;
    return client;
}
}  // namespace

BackendClient* GameBackend() { return Current().get(); }

void SetGameBackend(std::unique_ptr<BackendClient> client) { Current() = std::move(client); }

void CloseGameBackend(std::chrono::milliseconds limit) {
    auto& client = Current();
    if (!client) return;
    // The client stays current during this, so a callback that asks GameBackend() still gets it
    // and can send more.
    client->Settle(limit);
    if (client->InFlight() > 0)
        log::Warning("Leaving with " + std::to_string(client->InFlight()) + " backend answers undelivered");
    client.reset();
}

}  // namespace sf::backend
