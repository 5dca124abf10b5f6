// A scene file as a whole ("Scenes/<name>", {"objects": [...]}) loaded through the scene
// manager the way the game changes scenes: the running scene closes, the file is read, every
// object is built with every component the game registers, the engine's systems hear of the
// new scene, and it runs a few frames. A second load replaces it, as the next scene change
// would. Any crash, sanitizer report or hang is a finding, and so is a load after which the
// engine does not name the scene as the active one.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "fuzz/FuzzContentFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"

namespace {
constexpr const char* kScene = "FuzzScene";
constexpr int kFrames = 3;

const std::string& SceneFile() {
    static const std::string file = sffuzz::ContentFolder("Scenes") + "/Scenes/" + kScene + ".json";
    return file;
}

void LoadAndRun() {
    sf::SceneManager::LoadScene(kScene);
    for (int i = 0; i < kFrames; ++i) sf::Engine::Get().Step(0.02f);
    if (sf::SceneManager::GetActiveSceneName() != kScene) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(SceneFile(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    sf::Resources::ClearCache();
    LoadAndRun();
    LoadAndRun();
    // Nothing stays alive for the process's exit (see FuzzTemplate.cpp).
    sf::Engine::Reset();
    return 0;
}
