#pragma once
// Small interface scenes for the UI tests: a canvas, boxes on it, and a component that writes
// down every pointer event it gets.
#include <string>
#include <vector>

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiScreen.h"
#include "support/EngineFixture.h"

namespace uitest {

// Every event as "object:kind", in arrival order, shared by all recorders of a test.
class Recorder : public sf::Component,
                 public sf::IPointerDownHandler,
                 public sf::IPointerUpHandler,
                 public sf::IPointerEnterHandler,
                 public sf::IPointerExitHandler,
                 public sf::IPointerClickHandler,
                 public sf::IBeginDragHandler,
                 public sf::IDragHandler,
                 public sf::IEndDragHandler {
public:
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(sf::PointerEventData& d) override { Note("down", d); }
    void OnPointerUp(sf::PointerEventData& d) override { Note("up", d); }
    void OnPointerEnter(sf::PointerEventData& d) override { Note("enter", d); }
    void OnPointerExit(sf::PointerEventData& d) override { Note("exit", d); }
    void OnPointerClick(sf::PointerEventData& d) override { Note("click", d); }
    void OnBeginDrag(sf::PointerEventData& d) override { Note("begindrag", d); }
    void OnDrag(sf::PointerEventData& d) override { Note("drag", d); }
    void OnEndDrag(sf::PointerEventData& d) override { Note("enddrag", d); }

private:
    void Note(const char* kind, const sf::PointerEventData& d) {
        std::string entry = gameObject()->Name() + ":" + kind;
        if (d.pointerId != 0) entry += "#" + std::to_string(d.pointerId);
        log_->push_back(entry);
    }
    std::vector<std::string>* log_;
};

class UiTest : public sftest::EngineTest {
protected:
    sf::GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        sf::GameObject* o = sf::CreateObject(name);
        o->AddComponent<sf::RectTransform>();
        o->AddComponent<sf::Canvas>()->sortingOrder = sortingOrder;
        return o;
    }
    // A box centred at `center` (canvas pixels from the parent's lower-left corner) with an
    // image that takes touches.
    sf::GameObject* MakeBox(const std::string& name, sf::GameObject* parent, sf::Vector2 center, sf::Vector2 size) {
        sf::GameObject* o = sf::CreateObject(name, &parent->transform());
        auto* rt = o->AddComponent<sf::RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(center);
        o->AddComponent<sf::Image>();
        return o;
    }
    Recorder* Record(sf::GameObject* o) { return o->AddComponent<Recorder>(&events); }
    static sf::Vector2 Screen(sf::Vector2 canvasPoint) { return sf::UiScreen::CanvasToScreen(canvasPoint); }

    std::vector<std::string> events;
};

}  // namespace uitest
