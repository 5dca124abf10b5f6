#pragma once
// Work the bridge's thread hands to the main thread: what must touch the engine (placeholder
// ads, the privacy notice, quitting, the toast). Posting is safe from any thread; the inbox
// system runs everything posted at the start of the next frame, in posting order, after the
// bridges that wait on frame time have answered what that frame made due. Engine::Reset
// destroys the system and drops what was still waiting, since it belonged to the old world.
#include <functional>

#include "platform/engine/EngineSystem.h"

namespace sf::adbridge {

class MainThreadInbox : public EngineSystem {
public:
    using Work = std::function<void()>;

    ~MainThreadInbox() override;

    // Any thread.
    static void Post(Work work);
    // Main thread: makes sure the inbox system is there to be drained each frame.
    static void Ensure();

    void BeginFrame() override;
    // Runs what is waiting now (main thread).
    static void Drain();
};

}  // namespace sf::adbridge
