#pragma once
// An object in a scene: name, tag, layer, active flag, a transform and its components.
// Objects are created and owned by the Engine; hold Ref<GameObject> to keep a weak handle.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ComponentCast.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace sf {

class Component;

class GameObject : public Lifetime {
public:
    explicit GameObject(std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    // Objects made earlier answer smaller numbers (the engine keeps its list in this order).
    std::uint64_t CreationOrder() const { return creationOrder_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Activating wakes and enables the components of the whole subtree that became active;
    // deactivating disables them.
    void SetActive(bool active);

    // Destruction is deferred to the end of the frame; from now on the object gets no more
    // frame calls. IsDestroying() tells that it is on its way out.
    bool IsDestroying() const { return destroying_; }
    // Survives scene loads (and takes its children along).
    bool IsPersistent() const { return persistent_; }

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AddComponent(std::move(c));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !ComponentGone(c.get())) return t;
        return nullptr;
    }
    // The object's T, added first if it has none.
    template <class T>
    T* GetOrAddComponent() {
        if (T* existing = GetComponent<T>()) return existing;
        return AddComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        AppendComponents<T>(out);
        return out;
    }
    // GetComponents added to the end of `out`, for scans of many objects.
    template <class T>
    void AppendComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !ComponentGone(c.get())) out.push_back(t);
    }
    // Depth-first in child order, this object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.Children())
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->Parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }

    // Calls OnMessage(name, argument) on every component of this object. Logs an error when
    // `requireReceiver` is set and no component handled it. Answers whether one did.
    bool SendMessage(std::string_view name, const std::any& argument = {}, bool requireReceiver = false);

private:
    friend class Engine;
    friend class Component;
    friend class Transform;
    friend class TemplateBuilder;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        AppendComponents<T>(out);
        for (Transform* child : transform_.Children())
            child->gameObject()->CollectInChildren<T>(out, includeInactive);
    }
    static bool ComponentGone(const Component* c);
    void RefreshActiveInHierarchy();
    static void CollectChanged(GameObject* o, bool parentActive, std::vector<GameObject*>& changed);

    std::string name_;
    std::uint64_t creationOrder_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool persistent_ = false;
    bool dead_ = false;      // destroyed; deleted in the engine's next sweep
    bool building_ = false;  // being built from a template: lifecycle calls wait until it is complete
    std::uint8_t emptyPhases_ = 0;  // phases none of its components has anything to do in (Engine)
    Transform transform_{this};
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace sf
