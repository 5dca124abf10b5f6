/*
 * Turns scene names into built scenes, directly or through an operation that callers can poll.
 * Both load calls fetch the SceneSystem, whose constructor hands the engine the switcher it needs.
 * A direct load then requests the switch straight away, while an asynchronous one is advanced by
 * EndFrame until it requests the same switch. Switch closes the old scene, builds the new one,
 * informs the engine's systems and completes the operation that asked for it.
 */
#include "platform/engine/SceneManager.h"

#include <nlohmann/json.hpp>

#include <map>

#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace sf {
namespace {
// Being local to the function, the map is constructed on first use, so a registration made during
// static initialization still finds it ready.
std::map<std::string, std::function<void()>>& Builders() {
    static std::map<std::string, std::function<void()>> builders;
    return builders;
}
// Progress goes 0, 0.3, 0.6, 0.9 over three frame ends; the fourth requests the switch.
constexpr float kLoadStep = 0.3f;
constexpr float kActivationHold = 0.9f;
}  // namespace

// Drives loading: asynchronous progress at the end of each frame, and the switch itself.
class SceneSystem : public EngineSystem {
public:
    SceneSystem() {
        Engine::Get().SetSceneSwitcher([this](const std::string& name) { Switch(name); });
    }

    // One operation is tracked at a time: queueing another replaces it, and the replaced one's
    // progress stays where it was.
    void Queue(std::shared_ptr<AsyncOperation> op) { pending_ = std::move(op); }

    void EndFrame() override {
        // Once the switch is requested, the operation waits for Switch to finish it; without this
        // test the request would be repeated each frame.
        if (!pending_ || pending_->switchRequested_) return;
        if (pending_->progress_ < kActivationHold) {
            // The first step reads the scene's file, so activation later costs only the build.
            if (pending_->progress_ == 0) Resources::Load("Scenes/" + pending_->scene_);
            pending_->progress_ = std::min(kActivationHold, pending_->progress_ + kLoadStep);
            return;
        }
        // Read anew each frame, so a caller can hold the scene at 0.9 and release it later.
        if (pending_->allowSceneActivation) {
            pending_->switchRequested_ = true;
            Engine::Get().RequestSceneSwitch(pending_->scene_);
        }
    }

    void Switch(const std::string& name) {
        Engine& engine = Engine::Get();
        engine.CloseActiveScene();
        engine.SetActiveSceneName(name);
        Build(name);
        // Loops over a copy, so a system added by a callback cannot invalidate the iteration.
        for (EngineSystem* s : std::vector<EngineSystem*>(engine.Systems())) s->OnSceneLoaded(name);
        // A direct load of another scene leaves a pending operation alone: one for "rk2" at 0.6
        // keeps loading after a switch to "Start".
        if (pending_ && pending_->scene_ == name && pending_->switchRequested_) {
            pending_->progress_ = 1.0f;
            pending_->done_ = true;
            pending_.reset();
        }
        log::Info("Scene loaded: " + name);
    }

private:
    static void Build(const std::string& name) {
        auto& builders = Builders();
        // A name registered with an empty builder falls through to the scene file.
        if (auto it = builders.find(name); it != builders.end() && it->second) {
            it->second();
            return;
        }
        auto scene = Resources::Load<Prefab>("Scenes/" + name);
        if (!scene) {
            // A registered name with neither builder nor file is accepted as an empty scene; just
            // an unregistered one is an error.
            if (builders.find(name) == builders.end()) log::Error("Scene " + name + " is not in the build");
            return;
        }
        const auto& json = scene->Json();
        if (auto it = json.find("objects"); it != json.end() && it->is_array())
            for (const auto& node : *it) InstantiateNode(node);
        // A scene's file is built once per visit: kept in the cache, its text and tree (a megabyte
        // and more for an arena) would stay for the whole run.
        Resources::Forget("Scenes/" + name);
    }

    std::shared_ptr<AsyncOperation> pending_;
};

void SceneManager::Register(const std::string& name, std::function<void()> builder) {
    // Registering a name again replaces its builder.
    Builders()[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) {
    return Builders().count(name) > 0 || !Resources::Locate("Scenes/" + name).empty();
}

void SceneManager::LoadScene(const std::string& name) {
    Engine::Get().GetSystem<SceneSystem>();
    Engine::Get().RequestSceneSwitch(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = name;
    Engine::Get().GetSystem<SceneSystem>().Queue(op);
    return op;
}

std::string SceneManager::GetActiveSceneName() { return Engine::Get().ActiveSceneName(); }

}  // namespace sf
