// Content JSON: a template or scene node as a file in the content folders, loaded through
// Resources, built with every component the game registers (each reading its own fields), then
// stepped one frame. A base "prefab" it names is looked up among the game's real templates.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/RegisterAll.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace {
const std::string& Folder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/sf-fuzz-content-XXXXXX";
        std::string made = mkdtemp(pattern);
        std::filesystem::create_directories(made + "/Fuzz");
        sf::log::SetQuiet(true);
        std::vector<std::string> dirs{made};
        for (const auto& dir : sf::Resources::ContentDirs()) dirs.push_back(dir);
        sf::Resources::SetContentDirs(dirs);
        sfapp::RegisterAllComponents();
        return made;
    }();
    return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& folder = Folder();
    std::ofstream(folder + "/Fuzz/Template.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    sf::Resources::ClearCache();
    if (const auto prefab = sf::Resources::Load<sf::Prefab>("Fuzz/Template")) {
        sf::Instantiate(*prefab, prefab->RootPosition(), prefab->RootRotation());
        sf::Engine::Get().Step(0.02f);
    }
    // Nothing stays alive for the process's exit, where the engine's static teardown would
    // run after the thread-local tables its components use are gone.
    sf::Engine::Reset();
    return 0;
}
