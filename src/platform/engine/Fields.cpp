/*
 * Reads typed values out of one parsed JSON node. Each getter first looks the key up through a
 * shared helper, which treats a missing key, a null value and a node that is not an object alike
 * as absent. A value of the wrong kind then leaves the caller's variable as it was. A Fields holds
 * only a pointer, so the JSON must outlive it and whatever Child and List hand out from it.
 */
#include "platform/engine/Fields.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

namespace sf {
namespace {
// A whole number from any JSON number: one beyond int's range reads as the nearest end.
int ClampedInt(double d) {
    // The clamp comes before the cast, since converting a double outside int's range is undefined.
    // 3000000000 gives 2147483647, and 2.9 gives 2.
    return static_cast<int>(std::clamp(d, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}
const nlohmann::json& EmptyObject() {
    // Static because Child hands out a Fields that keeps pointing at it.
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}
const nlohmann::json* Member(const nlohmann::json* node, std::string_view key) {
    if (!node->is_object()) return nullptr;
    auto it = node->find(key);
    return it == node->end() || it->is_null() ? nullptr : &*it;
}
// Takes null, so callers can pass a lookup's result straight in. An array longer than n passes
// too.
bool Numbers(const nlohmann::json* v, size_t n) {
    if (!v || !v->is_array() || v->size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (!(*v)[i].is_number()) return false;
    return true;
}
}  // namespace

Fields::Fields(const nlohmann::json& node) : node_(&node) {}

bool Fields::Has(std::string_view key) const { return Member(node_, key) != nullptr; }

void Fields::Get(std::string_view key, float& out) const {
    if (auto* v = Member(node_, key); v && v->is_number()) out = v->get<float>();
}
void Fields::Get(std::string_view key, int& out) const {
    // Read as a double first, so that an oversized number reaches the clamp intact.
    if (auto* v = Member(node_, key); v && v->is_number()) out = ClampedInt(v->get<double>());
    else if (v && v->is_boolean()) out = v->get<bool>() ? 1 : 0;
}
void Fields::Get(std::string_view key, bool& out) const {
    if (auto* v = Member(node_, key); v && v->is_boolean()) out = v->get<bool>();
    else if (v && v->is_number()) out = v->get<double>() != 0;
}
void Fields::Get(std::string_view key, std::string& out) const {
    if (auto* v = Member(node_, key); v && v->is_string()) out = v->get<std::string>();
}
void Fields::Get(std::string_view key, Vector2& out) const {
    if (auto* v = Member(node_, key); Numbers(v, 2)) out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
}
void Fields::Get(std::string_view key, Vector3& out) const {
    if (auto* v = Member(node_, key); Numbers(v, 3))
        out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
}
void Fields::Get(std::string_view key, Vector4& out) const {
    auto* v = Member(node_, key);
    if (!Numbers(v, 3)) return;
    // Three numbers get a fourth of 1: [0.2, 0.4, 0.6] reads as (0.2, 0.4, 0.6, 1).
    out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(), v->size() > 3 ? (*v)[3].get<float>() : 1.0f};
}
void Fields::Get(std::string_view key, Quaternion& out) const {
    Vector3 e;
    if (auto* v = Member(node_, key); Numbers(v, 3)) {
        Get(key, e);
        out = Euler(e);
    }
}
void Fields::Get(std::string_view key, std::vector<std::string>& out) const {
    auto* v = Member(node_, key);
    if (!v || !v->is_array()) return;
    // Cleared only once the value is known to be an array: an absent key keeps the defaults, while
    // [] empties the list. Elements of another kind are dropped, so later ones move up: ["a", 5,
    // "b"] gives two entries.
    out.clear();
    for (const auto& e : *v)
        if (e.is_string()) out.push_back(e.get<std::string>());
}
void Fields::Get(std::string_view key, std::vector<float>& out) const {
    auto* v = Member(node_, key);
    if (!v || !v->is_array()) return;
    out.clear();
    for (const auto& e : *v)
        if (e.is_number()) out.push_back(e.get<float>());
}
void Fields::Get(std::string_view key, std::vector<int>& out) const {
    auto* v = Member(node_, key);
    if (!v || !v->is_array()) return;
    out.clear();
    for (const auto& e : *v)
        if (e.is_number()) out.push_back(ClampedInt(e.get<double>()));
}
void Fields::Get(std::string_view key, std::vector<Vector3>& out) const {
    auto* v = Member(node_, key);
    if (!v || !v->is_array()) return;
    out.clear();
    for (const auto& e : *v)
        if (Numbers(&e, 3)) out.push_back({e[0].get<float>(), e[1].get<float>(), e[2].get<float>()});
}

Fields Fields::Child(std::string_view key) const {
    auto* v = Member(node_, key);
    // An absent record reads as an empty one, so callers can chain reads without a null check and
    // keep their defaults.
    return Fields(v && v->is_object() ? *v : EmptyObject());
}

std::vector<Fields> Fields::List(std::string_view key) const {
    std::vector<Fields> out;
    if (auto* v = Member(node_, key); v && v->is_array())
        for (const auto& e : *v) out.emplace_back(e);
    return out;
}

}  // namespace sf
