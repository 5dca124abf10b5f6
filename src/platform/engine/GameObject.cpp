#include "platform/engine/GameObject.h"

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"

namespace sf {

namespace {
std::uint64_t nextCreationOrder = 0;
}

GameObject::GameObject(std::string name) : name_(std::move(name)), creationOrder_(nextCreationOrder++) {}

GameObject::~GameObject() {
    // Children are deleted by the engine in the same sweep; just unhook the links.
    transform_.DetachFromParent();
    for (Transform* child : transform_.children_) {
        child->parent_ = nullptr;
        child->Touch();
    }
    transform_.children_.clear();
}

bool GameObject::ComponentGone(const Component* c) { return c->destroying_ || c->destroyed_; }

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    components_.push_back(std::move(component));
    emptyPhases_ = 0;  // the new one may have work in any phase
    if (!building_ && activeInHierarchy_ && !destroying_) {
        raw->CallAwake();
        if (raw->enabled_ && activeInHierarchy_) raw->CallOnEnable();
    }
    return raw;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    // First settle the flags of the whole subtree, then run the lifecycle calls in
    // hierarchy order, so a script that looks at its children sees the new state.
    std::vector<GameObject*> changed;
    const Transform* parent = transform_.Parent();
    CollectChanged(this, parent ? parent->gameObject()->activeInHierarchy_ : true, changed);
    for (GameObject* o : changed) {
        if (o->building_ || o->destroying_) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (o->activeInHierarchy_) {
                c->CallAwake();
                if (c->enabled_ && o->activeInHierarchy_) c->CallOnEnable();
            } else {
                c->CallOnDisable();
            }
        }
    }
}

void GameObject::CollectChanged(GameObject* o, bool parentActive, std::vector<GameObject*>& changed) {
    const bool now = o->activeSelf_ && parentActive;
    if (now == o->activeInHierarchy_) return;  // children follow their parent: nothing below changes
    o->activeInHierarchy_ = now;
    changed.push_back(o);
    for (Transform* child : o->transform_.Children()) CollectChanged(child->gameObject(), now, changed);
}

bool GameObject::SendMessage(std::string_view name, const std::any& argument, bool requireReceiver) {
    bool handled = false;
    if (activeInHierarchy_ && !destroying_) {
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (ComponentGone(c)) continue;
            try {
                handled = c->OnMessage(name, argument) || handled;
            } catch (const std::exception& e) {
                log::Error(std::string("Message ") + std::string(name) + " failed: " + e.what());
            }
        }
    }
    if (!handled && requireReceiver)
        log::Error("SendMessage " + std::string(name) + " has no receiver on " + name_);
    return handled;
}

}  // namespace sf
