#include "app/NavMeshBake.h"

#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/nav/NavMeshCache.h"
#include "platform/engine/nav/NavWorld.h"

namespace sfapp {
namespace {
constexpr float kFixedStep = 0.02f;
}

int BakeNavMeshes(const std::string& contentDir) {
    sf::Engine& engine = sf::Engine::Get();
    sf::NavWorld::Get();  // there from the start, so each scene is baked as it loads
    // The scenes' own chatter goes to the log file only; failures are told on stderr.
    sf::log::SetQuiet(true);
    int failures = 0;
    for (const auto& scene : sf::Resources::LoadAll<sf::Prefab>("Scenes")) {
        const std::string& name = scene->Name();
        sf::SceneManager::LoadScene(name);
        engine.Step(kFixedStep);
        if (engine.ActiveSceneName() != name) {
            std::fprintf(stderr, "sevenfront: scene %s did not load for its navigation mesh\n", name.c_str());
            ++failures;
            continue;
        }
        if (!sf::NavWorld::Get().IsBaked()) continue;  // nothing walkable: nothing to keep
        const std::string file = contentDir + "/" + sf::BakedNavMeshPath(name);
        if (!sf::NavWorld::Get().SaveBake(file)) {
            std::fprintf(stderr, "sevenfront: cannot write %s\n", file.c_str());
            ++failures;
            continue;
        }
        sf::log::Info("Navigation mesh of scene " + name + " kept in " + file);
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace sfapp
