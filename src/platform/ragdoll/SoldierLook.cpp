/*
 * Turns a look template into bone colours and gear nodes, then builds that gear on a character's
 * bones. Load finds the template, FromJson sorts it into the two tables, and BoneColor and AddGear
 * look bones up by name.
 */
#include "platform/ragdoll/SoldierLook.h"

#include "platform/engine/Asset.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace sf::ragdoll {

namespace {

// Covers the whole subtree, since one gear node may build several nested objects.
void SetLayerOfTree(Transform& t, int layer) {
    t.gameObject()->SetLayer(layer);
    for (size_t i = 0; i < t.ChildCount(); ++i) SetLayerOfTree(*t.GetChild(i), layer);
}

}  // namespace

std::optional<SoldierLook> SoldierLook::Load(const std::string& path) {
    if (path.empty()) return std::nullopt;
    auto prefab = Resources::Load<Prefab>(path);
    if (!prefab) {
        log::Error("Missing soldier look " + path);
        return std::nullopt;
    }
    return FromJson(prefab->Json());
}

SoldierLook SoldierLook::FromJson(const nlohmann::json& doc) {
    SoldierLook look;
    // Sections of the wrong shape are skipped, so a bad document gives a look without colours or
    // gear.
    if (!doc.is_object()) return look;
    if (auto bones = doc.find("bones"); bones != doc.end() && bones->is_object()) {
        const Fields colors(*bones);
        for (const auto& [bone, value] : bones->items()) {
            Color c{1, 1, 1, 1};
            colors.Get(bone, c);
            look.colors_[bone] = c;
        }
    }
    if (auto parts = doc.find("parts"); parts != doc.end() && parts->is_object()) look.parts_ = *parts;
    return look;
}

std::optional<Color> SoldierLook::BoneColor(const std::string& bone) const {
    auto it = colors_.find(bone);
    if (it == colors_.end()) return std::nullopt;
    return it->second;
}

void SoldierLook::AddGear(GameObject* bone, float heightScale) const {
    auto it = parts_.find(bone->Name());
    if (it == parts_.end() || !it->is_array()) return;
    for (const auto& node : *it) {
        GameObject* gear = InstantiateNode(node, &bone->transform());
        if (!gear) continue;
        Transform& t = gear->transform();
        // Nodes are laid out for the reference height, so offset and size shrink together: at
        // scale 0.9 a helmet 0.20 above the bone sits at 0.18.
        t.SetLocalPosition(t.LocalPosition() * heightScale);
        t.SetLocalScale(t.LocalScale() * heightScale);
        // Done after the build, so the bone's layer replaces whatever the nodes set.
        SetLayerOfTree(t, bone->Layer());
    }
}

}  // namespace sf::ragdoll
