#pragma once
// Null-safe setters for the elements of a window or panel, found by a child path relative to
// the parent ("NameBg/Name"). Each does nothing when the parent, the child or the component it
// needs is missing.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Asset.h"

namespace sf {
class GameObject;
class RectTransform;
class Text;
}  // namespace sf

class CommonUtils {
public:
    static void SetChildText(sf::GameObject* parent, const std::string& child, const std::string& text);
    static void SetText(sf::GameObject* obj, const std::string& text);
    // Nothing for an empty texture or child path.
    static void SetChildRawImage(sf::GameObject* parent, const std::string& child,
                                 const std::shared_ptr<sf::Texture>& texture);
    static void SetChildActive(sf::GameObject* parent, const std::string& child, bool isActive);
    // Makes the child's button interactable or not.
    static void SetChildButtonActive(sf::GameObject* parent, const std::string& child, bool b);
    // Sets the first slider at or below the child.
    static void SetChildSliderValue(sf::GameObject* parent, const std::string& child, float value);
    // Registers `action` on the child's button exactly once: the action is known by (target,
    // key), taken off the button first and then added again.
    static void SetChildButtonCallBack(sf::GameObject* parent, const std::string& child, const void* target,
                                       const std::string& key, std::function<void()> action);
    // Gives `to` the parent, anchored position, anchors and pivot of `from`.
    static void CopyRectTransfrom(sf::RectTransform* from, sf::RectTransform* to);
    // Whether the device reports any network.
    static bool IsNetworkOk();

private:
    static sf::GameObject* Child(sf::GameObject* parent, const std::string& child);
};
