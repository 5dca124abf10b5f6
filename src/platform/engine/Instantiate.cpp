/*
 * Turns template JSON into a tree of live objects in two passes. Build walks the nodes
 * recursively, creating objects, applying their values and adding components and children, with
 * each new object marked as building so that nothing wakes early. Finish clears the marks and
 * refreshes the root, which runs the lifecycle calls, parents before children. The list of built
 * objects ties the passes together, so each outermost Build needs its Finish.
 */
#include "platform/engine/Instantiate.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace sf {
namespace {
// Children and prefab references both count towards this, so a template that names itself stops
// instead of recursing forever. The root is depth 0; depth 16 is still built and 17 is refused.
constexpr int kMaxTemplateDepth = 16;

// Three numbers, or the fallback for anything else a damaged or downloaded file may hold.
Vector3 Vec3Of(const nlohmann::json& j, Vector3 fallback) {
    if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number()) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

// Touches only what the node states. A node that refers to a prefab can therefore override single
// values, as the prefab's own were applied before.
void ApplyObjectValues(GameObject* o, const nlohmann::json& node) {
    if (node.contains("name") && node["name"].is_string()) o->SetName(node["name"].get<std::string>());
    if (node.contains("tag") && node["tag"].is_string()) o->SetTag(node["tag"].get<std::string>());
    // Read through Fields so that a number beyond int's range is clamped.
    if (node.contains("layer") && node["layer"].is_number()) o->SetLayer(Fields(node).Int("layer", o->Layer()));
    Transform& t = o->transform();
    if (node.contains("position")) t.SetLocalPosition(Vec3Of(node["position"], t.LocalPosition()));
    if (node.contains("rotation")) t.SetLocalRotation(Euler(Vec3Of(node["rotation"], vec::Zero)));
    if (node.contains("scale")) {
        const auto& s = node["scale"];
        t.SetLocalScale(s.is_number() ? Vector3(s.get<float>()) : Vec3Of(s, t.LocalScale()));
    }
}

}  // namespace

// GameObject names this class as a friend, which opens the building and active flags to both
// passes.
class TemplateBuilder {
public:
    static GameObject* Build(const nlohmann::json& node, Transform* parent, std::vector<GameObject*>& built, int depth);
    static GameObject* Finish(GameObject* root, std::vector<GameObject*>& built) {
        if (!root) return nullptr;
        // Wake the finished tree in hierarchy order (nothing happens if it is inactive).
        for (GameObject* o : built) {
            o->building_ = false;
            // The refresh stops at an object whose flag already has the right value. Starting from
            // false makes each object that should be active count as changed; under an inactive
            // parent nothing changes and nothing wakes.
            o->activeInHierarchy_ = false;
        }
        root->RefreshActiveInHierarchy();
        return root;
    }
};

// Builds one node and its subtree with lifecycle calls held back; collects every object built.
GameObject* TemplateBuilder::Build(const nlohmann::json& node, Transform* parent, std::vector<GameObject*>& built,
                                   int depth) {
    if (!node.is_object()) return nullptr;
    if (depth > kMaxTemplateDepth) {
        log::Error("Template nesting is too deep");
        return nullptr;
    }
    GameObject* o = nullptr;
    if (node.contains("prefab") && node["prefab"].is_string()) {
        const std::string path = node["prefab"].get<std::string>();
        auto prefab = Resources::Load<Prefab>(path);
        if (!prefab) {
            log::Error("Missing template " + path);
            return nullptr;
        }
        // The result is the prefab's root, already marked and listed. This node's components and
        // children are added to those the prefab brought.
        o = Build(prefab->Json(), parent, built, depth + 1);
        if (!o) return nullptr;
    } else {
        o = Engine::Get().CreateObject(Fields(node).String("name", "GameObject"));
        // Must be set before components are added, or AddComponent would wake them at once, before
        // their fields are loaded.
        o->building_ = true;
        built.push_back(o);
        if (parent) o->transform().SetParent(parent, false);
    }
    ApplyObjectValues(o, node);
    // Written directly, as SetActive would refresh the hierarchy in the middle of the build;
    // Finish settles it for the whole tree.
    if (node.contains("active") && node["active"].is_boolean()) o->activeSelf_ = node["active"].get<bool>();

    if (auto it = node.find("components"); it != node.end() && it->is_array()) {
        for (const auto& c : *it) {
            const std::string type = Fields(c).String("type");
            auto component = ComponentRegistry::Instance().Create(type);
            if (!component) continue;
            // Set before waking, so a disabled component gets Awake but no OnEnable from Finish.
            if (c.contains("enabled") && c["enabled"].is_boolean()) component->SetEnabled(c["enabled"].get<bool>());
            Component* raw = o->AddComponent(std::move(component));
            try {
                ComponentRegistry::Load(*raw, Fields(c));
            } catch (const std::exception& e) {
                // A failed load does not stop the build: the component stays, with whatever fields
                // it had read by then.
                log::Error("Fields of " + type + " on " + o->Name() + ": " + e.what());
            }
        }
    }
    // A child that cannot be built is left out, and its siblings still follow.
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (const auto& child : *it) Build(child, &o->transform(), built, depth + 1);
    return o;
}


GameObject* InstantiateNode(const nlohmann::json& node, Transform* parent) {
    std::vector<GameObject*> built;
    GameObject* root = TemplateBuilder::Build(node, parent, built, 0);
    return TemplateBuilder::Finish(root, built);
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) { return InstantiateNode(prefab.Json(), parent); }

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    std::vector<GameObject*> built;
    GameObject* root = TemplateBuilder::Build(prefab.Json(), parent, built, 0);
    if (root) {
        // Placed between the two passes, so Awake and OnEnable already see the final position and
        // rotation instead of the template's.
        root->transform().SetPosition(position);
        root->transform().SetRotation(rotation);
    }
    return TemplateBuilder::Finish(root, built);
}

}  // namespace sf
