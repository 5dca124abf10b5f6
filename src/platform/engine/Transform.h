#pragma once
// Position, rotation and scale of an object, relative to its parent, and its ordered children.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace sf {

class GameObject;

class Transform : public Lifetime {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }

    // Local values, relative to the parent.
    const Vector3& LocalPosition() const { return localPosition_; }
    const Quaternion& LocalRotation() const { return localRotation_; }
    const Vector3& LocalScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& p) { Assign(localPosition_, p); }
    void SetLocalRotation(const Quaternion& r) { Assign(localRotation_, glm::normalize(r)); }
    void SetLocalScale(const Vector3& s) { Assign(localScale_, s); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Euler(degrees)); }
    Vector3 LocalEulerAngles() const { return EulerAngles(localRotation_); }

    // World values.
    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 LossyScale() const;
    void SetPosition(const Vector3& world);
    void SetRotation(const Quaternion& world);
    Vector3 EulerAnglesWorld() const { return EulerAngles(Rotation()); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& r) {
        SetPosition(p);
        SetRotation(r);
    }

    Vector3 Forward() const { return Rotation() * vec::Forward; }
    Vector3 Right() const { return Rotation() * vec::Right; }
    Vector3 Up() const { return Rotation() * vec::Up; }
    void LookAt(const Vector3& worldTarget, const Vector3& up = vec::Up);
    void Translate(const Vector3& worldDelta) { SetPosition(Position() + worldDelta); }
    void Rotate(const Vector3& localEulerDegrees) { SetLocalRotation(localRotation_ * Euler(localEulerDegrees)); }

    Matrix4 LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return glm::inverse(Rotation()) * world; }

    // Hierarchy. Children keep their order; SetParent appends at the end.
    Transform* Parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root();
    size_t ChildCount() const { return children_.size(); }
    Transform* GetChild(size_t index) const { return children_.at(index); }
    const std::vector<Transform*>& Children() const { return children_; }
    // A direct child by name, or a path of names separated by "/" ("NameBg/Name").
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    // Bumped whenever any transform anywhere changes, so physics can skip re-reading poses
    // when nothing has moved since its last look.
    static std::uint64_t ChangeEpoch() { return changeEpoch_; }
    // Whether this transform or one of its parents changed after ChangeEpoch() answered
    // `epoch`, that is whether the world pose may differ from what it was then.
    bool ChangedSince(std::uint64_t epoch) const {
        for (const Transform* t = this; t; t = t->parent_)
            if (t->changeStamp_ > epoch) return true;
        return false;
    }
    // The transforms changed since the last ForgetChanged(), each listed once, in no set order.
    // Physics reads it so that a query after a few moves updates what moved, not every collider
    // in the scene.
    static const std::vector<Transform*>& Changed() { return changed_; }
    static void ForgetChanged();
    bool InChangedList() const { return changedIndex_ != kNotListed; }

private:
    friend class GameObject;
    friend class Engine;
    void DetachFromParent();
    // Setting the very value a transform holds is no change: an animation holding a pose sets
    // every bone each frame, and physics need not look at them again. Compared bit for bit, so
    // that -0 stays -0.
    template <class V>
    void Assign(V& field, const V& value) {
        if (std::memcmp(&field, &value, sizeof(V)) == 0) return;
        field = value;
        Touch();
    }
    void Touch() {
        changeStamp_ = ++changeEpoch_;
        if (changedIndex_ == kNotListed) {
            changedIndex_ = changed_.size();
            changed_.push_back(this);
        }
    }
    static constexpr size_t kNotListed = ~size_t{0};

    GameObject* owner_;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    inline static std::uint64_t changeEpoch_ = 0;
    std::uint64_t changeStamp_ = ++changeEpoch_;  // the epoch of this transform's last change
    inline static std::vector<Transform*> changed_;
    size_t changedIndex_ = kNotListed;  // where this transform sits in changed_
};

}  // namespace sf
