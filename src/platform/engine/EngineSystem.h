#pragma once
// A service the frame loop drives: input, physics, navigation, audio, the renderer.
// Systems are created on first use (Engine::GetSystem<T>()) and live until Engine::Reset().
#include <string>

namespace sf {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Lower runs first within each phase.
    virtual int Order() const { return 0; }
    virtual void BeginFrame() {}             // input
    virtual void FixedStep(float /*dt*/) {}  // after the scripts' FixedUpdate
    virtual void AfterUpdate() {}            // after Update and routines
    virtual void LateUpdate() {}             // after the scripts' LateUpdate
    virtual void Render() {}
    virtual void EndFrame() {}               // after deferred destruction
    virtual void OnSceneUnloaded(const std::string& /*scene*/) {}
    virtual void OnSceneLoaded(const std::string& /*scene*/) {}
};

}  // namespace sf
