#pragma once
// The field values of one component in a template or scene file. Get() leaves the target
// unchanged when the key is absent, so constructor defaults stand.
//
//   void Health::Load(const Fields& f) { f.Get("maxHealth", maxHealth); f.Get("ragdoll", ragdollPath); }
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace sf {

class Fields {
public:
    explicit Fields(const nlohmann::json& node);

    bool Has(std::string_view key) const;
    void Get(std::string_view key, float& out) const;
    void Get(std::string_view key, int& out) const;
    void Get(std::string_view key, bool& out) const;
    void Get(std::string_view key, std::string& out) const;
    void Get(std::string_view key, Vector2& out) const;
    void Get(std::string_view key, Vector3& out) const;
    void Get(std::string_view key, Vector4& out) const;  // colours: 3 or 4 numbers
    void Get(std::string_view key, Quaternion& out) const;  // Euler degrees
    void Get(std::string_view key, std::vector<std::string>& out) const;
    void Get(std::string_view key, std::vector<float>& out) const;
    void Get(std::string_view key, std::vector<int>& out) const;
    void Get(std::string_view key, std::vector<Vector3>& out) const;

    float Float(std::string_view key, float fallback) const { Get(key, fallback); return fallback; }
    int Int(std::string_view key, int fallback) const { Get(key, fallback); return fallback; }
    bool Bool(std::string_view key, bool fallback) const { Get(key, fallback); return fallback; }
    std::string String(std::string_view key, std::string fallback = {}) const { Get(key, fallback); return fallback; }
    Vector3 Vec3(std::string_view key, Vector3 fallback = vec::Zero) const { Get(key, fallback); return fallback; }

    // Nested records: an object member, or each element of an array member.
    Fields Child(std::string_view key) const;
    std::vector<Fields> List(std::string_view key) const;

    const nlohmann::json& Json() const { return *node_; }

private:
    const nlohmann::json* node_;
};

}  // namespace sf
