#pragma once
// A scene script: a component on an object, called by the engine when it is created, enabled,
// every frame, on contact and when disabled.
#include <any>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace sf {

class GameObject;
class Transform;
class Collider;
class Fields;
struct Collision;

class Component : public Lifetime {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return started_; }

    // The type name the component registry knows this component by (empty for code-only ones).
    const std::string& TypeName() const { return typeName_; }

    // Timed routines run by this component; they end when it is disabled or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Template shortcuts onto the owning object.
    template <class T>
    T* GetComponent() const;

protected:
    friend class GameObject;
    friend class Engine;
    friend class ComponentRegistry;

    // Field values from a template or scene file, applied before Awake.
    virtual void Load(const Fields&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The engine calls these on every live script each frame; a script without its own is
    // marked the first time the empty one runs, and not called for it again.
    virtual void FixedUpdate() { emptyPhases_ |= kNoFixedUpdate; }
    virtual void Update() { emptyPhases_ |= kNoUpdate; }
    virtual void LateUpdate() { emptyPhases_ |= kNoLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}
    // A message sent by name (GameObject::SendMessage). Answer true when handled.
    virtual bool OnMessage(std::string_view, const std::any&) { return false; }

public:
    // Entry points the engine and the physics stand-in call; they honour the lifecycle rules.
    void NotifyTriggerEnter(Collider& other);
    void NotifyTriggerExit(Collider& other);
    void NotifyCollisionEnter(const Collision& collision);

private:
    void CallAwake();
    void CallOnEnable();
    void CallOnDisable();
    void CallOnDestroy();

    GameObject* owner_ = nullptr;
    std::string typeName_;
    bool enabled_ = true;
    bool awakened_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable is still due
    bool started_ = false;
    static constexpr std::uint8_t kNoFixedUpdate = 1, kNoUpdate = 2, kNoLateUpdate = 4;
    std::uint8_t emptyPhases_ = 0;
    bool destroying_ = false;
    bool destroyed_ = false;
};

}  // namespace sf

#include "platform/engine/GameObject.h"

template <class T>
T* sf::Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}
