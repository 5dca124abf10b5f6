// Writes the seven arena scenes into <content>/Scenes/.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "ArenaLayout.h"
#include "MapThemes.h"
#include "SceneWriter.h"

// Themes are laid out, serialised and written one at a time, so a run that stops with 1 leaves the
// scenes before it already replaced; 2 means wrong arguments.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sf_mapgen <content folder>\n");
        return 2;
    }
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / "Scenes";
    std::filesystem::create_directories(dir);
    for (const auto& theme : mapgen::Themes()) {
        const auto layout = mapgen::LayOut(theme);
        std::ofstream out(dir / (theme.scene + ".json"), std::ios::trunc);
        out << mapgen::SceneJson(theme, layout) << "\n";
        // A file that failed to open is caught here too, since the stream stays in its failed
        // state through the write above.
        if (!out) {
            std::fprintf(stderr, "sf_mapgen: cannot write %s\n", theme.scene.c_str());
            return 1;
        }
        std::printf("%s: %zu blocks, %zu spawn points, %zu cover points\n", theme.scene.c_str(), layout.blocks.size(),
                    layout.spawnPoints.size(), layout.coverPoints.size());
    }
    return 0;
}
