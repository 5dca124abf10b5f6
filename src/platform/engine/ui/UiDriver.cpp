/*
 * Turns object names into screen points and queues pointer, text and key input for them through
 * UiInput. Calls by name go through CenterOf, which finds the object, applies pending layouts and
 * converts the centre of its rect to pixels. Queued input takes effect only when the event system
 * processes its queue, so a caller that needs the result at once calls Flush. Dump reads the
 * interface back from the raycaster's draw list.
 */
#include "platform/engine/ui/UiDriver.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiInput.h"
#include "platform/engine/ui/UiRaycaster.h"
#include "platform/engine/ui/UiScreen.h"

namespace sf {
std::string UiDriver::PathOf(const GameObject* o) {
    std::string path = o->Name();
    for (const Transform* t = o->transform().Parent(); t; t = t->Parent()) path = t->gameObject()->Name() + "/" + path;
    return path;
}

GameObject* UiDriver::FindObject(const std::string& nameOrPath) {
    const size_t slash = nameOrPath.find('/');
    if (slash == std::string::npos) return Engine::Get().Find(nameOrPath);
    // For "Root/Child/Leaf" the engine finds "Root", and "Child/Leaf" is then looked up below it.
    GameObject* root = Engine::Get().Find(nameOrPath.substr(0, slash));
    Transform* t = root ? root->transform().Find(nameOrPath.substr(slash + 1)) : nullptr;
    // The root's lookup says nothing about the state of its descendants, so the leaf's own
    // activity is checked here.
    return t && t->gameObject()->ActiveInHierarchy() ? t->gameObject() : nullptr;
}

bool UiDriver::CenterOf(const std::string& nameOrPath, Vector2& screenPoint) {
    GameObject* o = FindObject(nameOrPath);
    RectTransform* rt = o ? o->GetComponent<RectTransform>() : nullptr;
    if (!rt) return false;
    // Without this, a layout change still pending would leave the rect, and so the touch, at its
    // old place.
    LayoutGroup::RebuildAll();
    screenPoint = UiScreen::CanvasToScreen(rt->WorldCenter());
    return true;
}

bool UiDriver::Press(const std::string& objectName, int pointerId) {
    Vector2 p;
    if (!CenterOf(objectName, p)) return false;
    UiInput::PointerDown(pointerId, p);
    UiInput::PointerUp(pointerId, p);
    return true;
}

bool UiDriver::Down(const std::string& objectName, int pointerId) {
    Vector2 p;
    if (!CenterOf(objectName, p)) return false;
    UiInput::PointerDown(pointerId, p);
    return true;
}

bool UiDriver::Up(const std::string& objectName, int pointerId) {
    Vector2 p;
    if (!CenterOf(objectName, p)) return false;
    UiInput::PointerUp(pointerId, p);
    return true;
}

void UiDriver::Drag(Vector2 from, Vector2 to, int steps, int pointerId) {
    // At least one step, so the division below never has a zero divisor and a move always reaches
    // the target.
    steps = std::max(steps, 1);
    UiInput::PointerDown(pointerId, from);
    // Counting from 1 skips the start point: 5 steps from x = 0 to x = 100 move to 20, 40, 60, 80
    // and 100.
    for (int i = 1; i <= steps; ++i)
        UiInput::PointerMove(pointerId, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    UiInput::PointerUp(pointerId, to);
}

bool UiDriver::Drag(const std::string& fromObject, const std::string& toObject, int steps, int pointerId) {
    Vector2 from, to;
    // Both ends are resolved before anything is queued, so a missing target cannot leave a pointer
    // held down.
    if (!CenterOf(fromObject, from) || !CenterOf(toObject, to)) return false;
    Drag(from, to, steps, pointerId);
    return true;
}

void UiDriver::Move(Vector2 to, int pointerId) { UiInput::PointerMove(pointerId, to); }

void UiDriver::Type(const std::string& utf8, bool pressReturn) {
    UiInput::TextInput(utf8);
    if (pressReturn) UiInput::KeyDown(UiKey::Return);
}

void UiDriver::Flush() { EventSystem::Get().ProcessQueue(); }

std::string UiDriver::Dump() {
    LayoutGroup::RebuildAll();
    std::string out;
    for (Graphic* g : UiRaycaster::DrawList()) {
        auto* text = dynamic_cast<Text*>(g);
        // Fully transparent text is left out, as it is in the draw list but cannot be seen.
        if (!text || text->text.empty() || text->DrawColor().a <= 0) continue;
        out += PathOf(text->gameObject()) + ": " + text->text + "\n";
    }
    return out;
}

}  // namespace sf
