#pragma once
// Layer masks: bit n stands for layer n (0-31). Masks are plain ints like the game's fields.
#include <string>
#include <string_view>

namespace sf {

inline constexpr int kLayerCount = 32;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr int kAllLayers = -1;
// Every layer but "Ignore Raycast".
inline constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

struct LayerMask {
    static constexpr int Bit(int layer) { return static_cast<int>(1u << static_cast<unsigned>(layer)); }
    static constexpr bool Contains(int mask, int layer) {
        return layer >= 0 && layer < kLayerCount && (static_cast<unsigned>(mask) >> static_cast<unsigned>(layer)) & 1u;
    }
    // Layer names: the engine names layers 0, 1, 2, 4 and 5; packages name the others.
    static void SetLayerName(int layer, std::string name);
    static std::string LayerToName(int layer);
    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
};

}  // namespace sf
