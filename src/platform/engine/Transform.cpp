/*
 * Stores local poses in a tree and works out world poses on demand by walking up the parents, so
 * moving a parent needs no update of its children. World setters convert into the parent's space
 * and store through Assign, which records real changes in the shared epoch and changed list.
 * Hierarchy edits keep parent pointers and child lists in step.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace sf {

Transform::~Transform() {
    if (changedIndex_ == kNotListed) return;
    // The last entry takes this one's place, so the list never holds a dead transform.
    Transform* last = changed_.back();
    // Removing B from [A, B, C] gives [A, C]. If this transform is itself last, the writes change
    // nothing and the pop removes it.
    changed_[changedIndex_] = last;
    last->changedIndex_ = changedIndex_;
    changed_.pop_back();
}

void Transform::ForgetChanged() {
    // The indices must be reset before the list empties, or Touch would take these transforms as
    // still listed. Their change stamps stay, so ChangedSince is unaffected.
    for (Transform* t : changed_) t->changedIndex_ = kNotListed;
    changed_.clear();
}

Matrix4 Transform::LocalToWorldMatrix() const {
    // Applied right to left: scale, then rotation, then translation, and the parents' matrices
    // last.
    Matrix4 local = glm::translate(Matrix4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(Matrix4(1.0f), localScale_);
    return parent_ ? parent_->LocalToWorldMatrix() * local : local;
}

Matrix4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

Vector3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

Vector3 Transform::LossyScale() const {
    // Multiplies scales axis by axis and ignores rotation, so under a rotated, unevenly scaled
    // parent it is an approximation.
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const Vector3& world) {
    Assign(localPosition_, parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const Quaternion& world) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    Assign(localRotation_, glm::normalize(parent_ ? glm::inverse(parent_->Rotation()) * world : world));
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& up) {
    const Vector3 d = worldTarget - Position();
    // A target within about 1e-6 units gives no usable direction, so the rotation is kept.
    if (glm::dot(d, d) > 1e-12f) SetRotation(LookRotation(d, up));
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(LocalToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(WorldToLocalMatrix() * Vector4(world, 1.0f));
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A transform counts as its own child here, which lets SetParent also refuse to parent a transform
// to itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    Touch();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // The change is marked explicitly because a new parent can alter the world pose while the
    // local values stay the same.
    Touch();
    // World values are read before detaching, while the old parent still contributes to them.
    const Vector3 worldPos = Position();
    const Quaternion worldRot = Rotation();
    const Vector3 worldScale = LossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Divides out the new parent's scale: world 6 under a parent of 2 is stored as 3. An axis
        // where the parent has 0 takes the world value undivided.
        const Vector3 ps = parent_ ? parent_->LossyScale() : vec::One;
        localScale_ = Vector3(ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                              ps.z != 0 ? worldScale.z / ps.z : worldScale.z);
    }
    owner_->RefreshActiveInHierarchy();
}

// An empty path returns this transform. For "NameBg/Name" the first pass matches "NameBg" and the
// second "Name". Among children of equal name the first is followed, with no return to try the
// others.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->owner_->Name() == name) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    // Removed first, so the index counts among the remaining siblings: moving A to 2 in [A, B, C]
    // gives [B, C, A].
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // The count is one past the last valid place, and SetSiblingIndex clamps it: with three
    // siblings, 3 becomes 2.
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

}  // namespace sf
