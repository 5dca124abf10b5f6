#pragma once
// The content folder of a fuzz target over content files: a fresh temporary folder searched
// before the game's own content (so a fuzzed file can name the game's real templates), with
// every component the game registers. Made once, on first use.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/RegisterAll.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace sffuzz {

// `subfolder` is made inside it ("Fuzz", "Scenes").
inline const std::string& ContentFolder(const std::string& subfolder) {
    static const std::string folder = [&] {
        char pattern[] = "/tmp/sf-fuzz-content-XXXXXX";
        std::string made = mkdtemp(pattern);
        std::filesystem::create_directories(made + "/" + subfolder);
        sf::log::SetQuiet(true);
        std::vector<std::string> dirs{made};
        for (const auto& dir : sf::Resources::ContentDirs()) dirs.push_back(dir);
        sf::Resources::SetContentDirs(dirs);
        sfapp::RegisterAllComponents();
        return made;
    }();
    return folder;
}

}  // namespace sffuzz
