#pragma once
// Builds live objects from templates. The whole tree is built first; then Awake and OnEnable
// run over it in hierarchy order, so scripts can find their children when they wake.
#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Asset.h"
#include "platform/engine/GameObject.h"

namespace sf {

GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// A template node given as JSON (scene files, tests).
GameObject* InstantiateNode(const nlohmann::json& node, Transform* parent = nullptr);

}  // namespace sf
