// Content JSON: a template or scene node as a file in the content folders, loaded through
// Resources, built with every component the game registers (each reading its own fields), then
// stepped one frame. A base "prefab" it names is looked up among the game's real templates.
#include <cstdint>
#include <fstream>
#include <string>

#include "fuzz/FuzzContentFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& folder = sffuzz::ContentFolder("Fuzz");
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
