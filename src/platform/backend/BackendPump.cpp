#include "platform/backend/BackendPump.h"

#include <algorithm>
#include <vector>

#include "platform/backend/BackendClient.h"
#include "platform/engine/Engine.h"

namespace sf::backend {
namespace {
// Main thread only, like everything that touches it.
std::vector<BackendClient*>& Clients() {
    static std::vector<BackendClient*> clients;
    return clients;
}
}  // namespace

void BackendPump::Register(BackendClient* client) {
    Engine::Get().GetSystem<BackendPump>();  // again after an engine reset
    auto& clients = Clients();
    if (std::find(clients.begin(), clients.end(), client) == clients.end()) clients.push_back(client);
}

void BackendPump::Unregister(BackendClient* client) { std::erase(Clients(), client); }

void BackendPump::BeginFrame() {
    // A callback may destroy a client or create one: walk a copy, skip the ones gone since.
    const std::vector<BackendClient*> now = Clients();
    for (BackendClient* client : now)
        if (std::find(Clients().begin(), Clients().end(), client) != Clients().end()) client->DeliverAnswers();
}

}  // namespace sf::backend
