#pragma once
// Where the player put the on-screen controls: for each control (by object name) how far it was
// moved from the place the level gives it, its size as a factor and its opacity. Kept in the
// settings store under a key of this device, so a layout arranged on a phone never follows the
// player to a tablet with a cloud save. A control the layout does not name keeps its defaults.
#include <map>
#include <string>

#include "platform/engine/Math.h"

struct ControlPlacement {
    sf::Vector2 offset{0, 0};  // reference pixels from the level's own place
    float scale = 1.0f;
    float opacity = 1.0f;
    bool operator==(const ControlPlacement&) const = default;
};

class TouchLayout {
public:
    static constexpr const char* kKeyPrefix = "TouchLayout_";
    static constexpr float kMinScale = 0.6f;
    static constexpr float kMaxScale = 1.6f;
    static constexpr float kMinOpacity = 0.2f;

    std::map<std::string, ControlPlacement> placements;

    // The placement of a control; the default when the layout does not name it.
    ControlPlacement Of(const std::string& control) const;

    // The stored layout of this device; empty when none was stored or the stored text is broken.
    static TouchLayout Load();
    void Save() const;
    // Forgets the stored layout: every control back where the level puts it.
    static void Clear();
    static std::string StoreKey();

    std::string ToJson() const;
    // Unreadable text reads as the empty layout; figures out of range are brought into it.
    static TouchLayout FromJson(const std::string& text);
};
