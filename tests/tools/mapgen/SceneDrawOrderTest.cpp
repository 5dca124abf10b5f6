// The order an arena's merged surfaces are written in is the order the game draws them: what
// stands on the ground first, then the perimeter walls, the ground last, so the depth test
// turns away the ground and wall pixels hidden behind nearer blocks before they are shaded.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ArenaLayout.h"
#include "MapThemes.h"
#include "SceneWriter.h"

namespace mapgen {
namespace {

using nlohmann::json;

bool Looks(const json& renderer, const std::string& texture, const Rgb& tint) {
    const json& c = renderer["color"];
    return renderer.value("texture", "") == texture && std::abs(c[0].get<float>() - tint.r) < 1e-5f &&
           std::abs(c[1].get<float>() - tint.g) < 1e-5f && std::abs(c[2].get<float>() - tint.b) < 1e-5f;
}

TEST(SceneDrawOrder, EveryArenaDrawsItsWallsThenItsGroundLast) {
    for (const MapTheme& theme : Themes()) {
        SCOPED_TRACE(theme.scene);
        const json scene = json::parse(SceneJson(theme, LayOut(theme)));
        std::vector<json> surfaces;
        for (const json& object : scene["objects"])
            for (const json& child : object.value("children", json::array()))
                if (child["name"].get<std::string>().rfind("Surface", 0) == 0) surfaces.push_back(child["components"][0]);
        ASSERT_GE(surfaces.size(), 3u);
        EXPECT_TRUE(Looks(surfaces.back(), theme.groundTexture, theme.groundTint)) << "the ground is not drawn last";
        EXPECT_TRUE(Looks(surfaces[surfaces.size() - 2], theme.wallTexture, theme.wallTint)) << "the walls are not drawn just before it";
    }
}

}  // namespace
}  // namespace mapgen
