#pragma once
// What a soldier wears, read from a look template (content/Game/SoldierLooks): the colour of
// each bone's body shape, and the gear drawn on the bones (helmet, vest, pack, hat) as template
// nodes, placed in the bone's space at the reference height. Gear has no collider: what is hit
// stays the bone's own shape.
//   {"bones": {"Head": [0.86, 0.66, 0.52], ...},
//    "parts": {"Head": [{"name": "Helmet", "position": [...], "scale": [...], "components": [...]}]}}
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/Math.h"

namespace sf {
class GameObject;
}

namespace sf::ragdoll {

class SoldierLook {
public:
    // The look at a template path; none when the path is empty or names no template.
    static std::optional<SoldierLook> Load(const std::string& path);
    static SoldierLook FromJson(const nlohmann::json& doc);

    // The colour of the bone's body shape, when the look names one.
    std::optional<Color> BoneColor(const std::string& bone) const;
    // Builds the bone's gear under it on the bone's layer, sized by `heightScale` (the
    // character's height over the reference 1.8 m).
    void AddGear(GameObject* bone, float heightScale) const;

private:
    std::map<std::string, Color, std::less<>> colors_;
    nlohmann::json parts_ = nlohmann::json::object();  // bone name -> list of template nodes
};

}  // namespace sf::ragdoll
