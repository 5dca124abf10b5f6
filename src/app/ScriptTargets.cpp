/*
 * Finds the objects that a script names and reads their state from the live interface. FindTarget
 * turns a path into one active object or a reason why there is none; the other functions look at
 * such an object and keep nothing between calls. WhyNotPressable starts with WhyNotVisible, which
 * brings the layouts up to date before any rectangle is read. In the checks for visible, pressable
 * and placement, an empty answer means that all is well, and anything else is ready to go into a
 * failure line.
 */
#include "app/ScriptTargets.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UiDriver.h"
#include "platform/engine/ui/UiRaycaster.h"
#include "platform/engine/ui/UiScreen.h"

namespace sfapp {
namespace {

// The result always has at least one entry, so FindTarget may use back() freely: "Menu/Shop/Buy"
// gives three segments and "Buy" gives one.
std::vector<std::string> Segments(const std::string& path) {
    std::vector<std::string> segments;
    size_t at = 0;
    for (size_t slash; (slash = path.find('/', at)) != std::string::npos; at = slash + 1)
        segments.push_back(path.substr(at, slash - at));
    segments.push_back(path.substr(at));
    return segments;
}

// The ancestors named by the leading segments appear above the object, in that order.
bool Below(const sf::GameObject& object, const std::vector<std::string>& segments) {
    // Walks up from the object and matches the names from the nearest to the farthest, skipping
    // ancestors in between. For A/B/NAME under A > X > B, next goes from 2 to 1 at B, stays at X
    // and reaches 0 at A.
    size_t next = segments.size() - 1;  // the last segment names the object itself
    for (const sf::Transform* t = object.transform().Parent(); t && next > 0; t = t->Parent())
        if (t->gameObject()->Name() == segments[next - 1]) --next;
    return next == 0;
}

// An object does not count as its own ancestor, so the caller compares the two for equality
// itself.
bool IsAncestor(const sf::GameObject& ancestor, const sf::GameObject& object) {
    for (const sf::Transform* t = object.transform().Parent(); t; t = t->Parent())
        if (t->gameObject() == &ancestor) return true;
    return false;
}

bool OnScreen(const sf::UiRect& canvasRect) {
    const sf::UiRect screen{{0, 0}, sf::UiScreen::CanvasSize()};
    // Part of the rectangle is enough, but touching the edge is not: one from x -50 to 10 overlaps
    // by 10, one that ends at x 0 by nothing.
    const sf::Vector2 overlap = canvasRect.Intersect(screen).Size();
    return overlap.x > 0 && overlap.y > 0;
}

}  // namespace

Target FindTarget(const std::string& path) {
    const std::vector<std::string> segments = Segments(path);
    std::vector<sf::GameObject*> found;
    // Objects on their way out are skipped; otherwise an old one beside its replacement would make
    // the name ambiguous.
    for (const auto& o : sf::Engine::Get().Objects())
        if (!o->IsDestroying() && o->ActiveInHierarchy() && o->Name() == segments.back() && Below(*o, segments))
            found.push_back(o.get());
    if (found.size() == 1) return {found[0], {}};
    if (found.empty()) return {nullptr, "no active object " + path};
    std::string list;
    for (const sf::GameObject* o : found) list += (list.empty() ? "" : ", ") + sf::UiDriver::PathOf(o);
    const std::string problem = path + " is ambiguous: " + std::to_string(found.size()) + " objects (" + list +
                                "); narrow it with PARENT/" + segments.back();
    return {nullptr, problem, true};
}

std::string WhyNotVisible(const sf::GameObject& object) {
    if (sf::CanvasGroup::EffectiveAlpha(&object) <= 0) return "it is faded out";
    if (!object.GetComponent<sf::RectTransform>()) return {};
    // Layout groups may not have placed their children since the last change, and the rectangles
    // read below depend on that.
    sf::LayoutGroup::RebuildAll();
    bool drawn = false;
    for (const sf::Graphic* g : object.GetComponentsInChildren<sf::Graphic>()) {
        if (!g->Enabled() || g->DrawColor().a <= 0) continue;
        // Remembered so that an object drawn outside the screen gets a different reason from one
        // that draws nothing.
        drawn = true;
        if (OnScreen(g->WorldRect())) return {};
    }
    return drawn ? "it is off the screen" : "nothing of it is drawn";
}

std::string WhyNotPressable(const sf::GameObject& object, sf::Vector2& screenPoint) {
    if (std::string why = WhyNotVisible(object); !why.empty()) return why;
    const auto* rect = object.GetComponent<sf::RectTransform>();
    if (!rect) return "it is not part of the interface";
    if (const auto* control = object.GetComponent<sf::Selectable>(); control && !control->IsInteractable())
        return "it is not interactable";
    // Written only once the object is visible and interactable, and also when the touch turns out
    // to be blocked, so callers should use the point only after an empty answer.
    screenPoint = sf::UiScreen::CanvasToScreen(rect->WorldCenter());
    const sf::GameObject* hit = sf::UiRaycaster::Raycast(screenPoint);
    if (!hit) return "nothing at its centre takes a touch";
    // A touch on a part of the control, or on the control it is part of, reaches it.
    if (hit == &object || IsAncestor(object, *hit) || IsAncestor(*hit, object)) return {};
    return "it is covered by " + sf::UiDriver::PathOf(hit);
}

Reading ToggleOn(const sf::GameObject& object) {
    const auto* toggle = object.GetComponent<sf::Toggle>();
    if (!toggle) return {.problem = "it is not a toggle"};
    return {.value = toggle->isOn(), .text = toggle->isOn() ? "on" : "off"};
}

Reading Interactable(const sf::GameObject& object) {
    const auto* control = object.GetComponent<sf::Selectable>();
    if (!control) return {.problem = "it is not a control"};
    return {.value = control->IsInteractable(), .text = control->IsInteractable() ? "enabled" : "disabled"};
}

Reading ShownText(const sf::GameObject& object) {
    // The field is asked first because a Text found below it could be a different label from what
    // was typed.
    if (const auto* field = object.GetComponent<sf::InputField>()) return {.text = field->text()};
    if (const auto* text = object.GetComponentInChildren<sf::Text>()) return {.text = text->text};
    return {.problem = "it shows no text"};
}

std::string CheckRects(const std::vector<std::string>& paths, bool apart) {
    constexpr float kEdge = 0.5f;  // rounding at the screen's edge
    std::vector<sf::UiRect> rects;
    for (const std::string& path : paths) {
        const Target target = FindTarget(path);
        if (!target.object) return target.problem;
        const auto* rect = target.object->GetComponent<sf::RectTransform>();
        if (!rect) return path + " is not on the interface";
        rects.push_back(rect->WorldRect());
    }
    const sf::Vector2 canvas = sf::UiScreen::CanvasSize();
    for (size_t i = 0; i < rects.size(); ++i) {
        const sf::UiRect& r = rects[i];
        // The slack lets a rectangle at x -0.3 pass, while one at -0.6 leaves the screen.
        if (!apart && (r.min.x < -kEdge || r.min.y < -kEdge || r.max.x > canvas.x + kEdge || r.max.y > canvas.y + kEdge))
            return paths[i] + " leaves the screen";
        // Starting at i + 1 compares each pair once: for three paths 0-1, 0-2 and 1-2.
        for (size_t k = i + 1; apart && k < rects.size(); ++k) {
            const sf::UiRect both = r.Intersect(rects[k]);
            // Both sides of the overlap must exceed the slack, so neighbours that share a border,
            // say 0.3 wide and 100 high, count as apart.
            if (both.Width() > kEdge && both.Height() > kEdge) return paths[i] + " overlaps " + paths[k];
        }
    }
    return {};
}

Reading Placement(const sf::GameObject& object, bool at, sf::Vector2 wanted) {
    constexpr float kWithin = 1.0f;
    const auto* rect = object.GetComponent<sf::RectTransform>();
    if (!rect) return {.problem = "it is not on the interface"};
    const sf::UiRect r = rect->WorldRect();
    const sf::Vector2 seen = at ? r.Center() : r.Size();
    // Each axis is judged alone: for a wanted x of 200, 200.8 passes and 201.5 does not.
    if (std::abs(seen.x - wanted.x) <= kWithin && std::abs(seen.y - wanted.y) <= kWithin) return {};
    return {.text = std::string(at ? "it is at " : "its size is ") + std::to_string(seen.x) + " " + std::to_string(seen.y)};
}

}  // namespace sfapp
