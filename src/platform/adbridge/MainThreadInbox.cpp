#include "platform/adbridge/MainThreadInbox.h"

#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "platform/adbridge/BridgeWorker.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace sf::adbridge {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<MainThreadInbox::Work> work;
};

// Never destroyed: the bridge's thread may still post while the process exits.
Queue& SharedQueue() {
    static Queue* queue = new Queue;
    return *queue;
}

}  // namespace

MainThreadInbox::~MainThreadInbox() {
    Queue& q = SharedQueue();
    std::lock_guard lock(q.mutex);
    q.work.clear();
}

void MainThreadInbox::Post(Work work) {
    Queue& q = SharedQueue();
    std::lock_guard lock(q.mutex);
    q.work.push_back(std::move(work));
}

void MainThreadInbox::Ensure() { Engine::Get().GetSystem<MainThreadInbox>(); }

// Bridges on frame time answer what this frame's step has made due before the inbox is read.
void MainThreadInbox::BeginFrame() {
    BridgeWorker::AdvanceGameClocks(Engine::Get().GetClock().unscaledDeltaTime);
    Drain();
}

void MainThreadInbox::Drain() {
    std::vector<Work> ready;
    {
        Queue& q = SharedQueue();
        std::lock_guard lock(q.mutex);
        ready.swap(q.work);
    }
    for (Work& work : ready) {
        try {
            work();
        } catch (const std::exception& e) {
            log::Error(std::string("ad bridge main-thread work failed: ") + e.what());
        }
    }
}

}  // namespace sf::adbridge
