// Which object a touch lands on.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/UiRaycaster.h"

namespace {
using sf::UiRaycaster;
using sf::Vector2;

class RaycastTest : public uitest::UiTest {
protected:
    std::string HitAt(Vector2 canvasPoint) {
        sf::GameObject* o = UiRaycaster::Raycast(Screen(canvasPoint));
        return o ? o->Name() : "";
    }
};

TEST_F(RaycastTest, LaterSiblingsAndChildrenAreInFront) {
    sf::GameObject* canvas = MakeCanvas("Canvas");
    sf::GameObject* back = MakeBox("Back", canvas, {200, 200}, {200, 200});
    MakeBox("Front", canvas, {250, 200}, {200, 200});
    MakeBox("Child", back, {20, 20}, {40, 40});  // (100..140) inside Back, clear of Front
    EXPECT_EQ(HitAt({120, 200}), "Back");   // only Back there
    EXPECT_EQ(HitAt({200, 200}), "Front");  // overlap: the later sibling
    // Back's child draws after Back but before Front (Front is a later sibling of its parent).
    EXPECT_EQ(HitAt({120, 120}), "Child");
    back->transform().SetAsLastSibling();
    EXPECT_EQ(HitAt({200, 200}), "Back");
    EXPECT_EQ(HitAt({400, 200}), "");
}

TEST_F(RaycastTest, HigherSortingOrderWinsOverCreationOrder) {
    sf::GameObject* top = MakeCanvas("TopCanvas", 10);
    sf::GameObject* bottom = MakeCanvas("BottomCanvas", 0);  // created later, drawn behind
    MakeBox("Dialog", top, {300, 300}, {200, 200});
    MakeBox("Backdrop", bottom, {300, 300}, {600, 600});
    EXPECT_EQ(HitAt({300, 300}), "Dialog");
    EXPECT_EQ(HitAt({500, 500}), "Backdrop");

    // A nested canvas that overrides sorting jumps in front; one that does not keeps its parent's order.
    sf::GameObject* popup = MakeBox("Popup", bottom, {300, 300}, {100, 100});
    auto* nested = popup->AddComponent<sf::Canvas>();
    EXPECT_EQ(HitAt({300, 300}), "Dialog");
    nested->overrideSorting = true;
    nested->sortingOrder = 99;
    EXPECT_EQ(HitAt({300, 300}), "Popup");
    EXPECT_EQ(nested->EffectiveSortingOrder(), 99);
}

TEST_F(RaycastTest, SkipsInactiveNonTargetsGroupsThatLetThroughAndClippedParts) {
    sf::GameObject* canvas = MakeCanvas("Canvas");
    MakeBox("Under", canvas, {300, 300}, {400, 400});
    sf::GameObject* hidden = MakeBox("Hidden", canvas, {300, 300}, {50, 50});
    sf::GameObject* overlay = MakeBox("Overlay", canvas, {300, 300}, {100, 100});
    sf::GameObject* faded = MakeBox("Faded", canvas, {400, 300}, {50, 50});
    sf::GameObject* view = MakeBox("View", canvas, {300, 450}, {100, 40});
    MakeBox("Row", view, {50, 40}, {100, 80});  // 430..510: sticks out above the view (430..470)
    hidden->SetActive(false);
    overlay->GetComponent<sf::Image>()->raycastTarget = false;
    faded->AddComponent<sf::CanvasGroup>()->blocksRaycasts = false;
    view->AddComponent<sf::RectMask2D>();

    EXPECT_EQ(HitAt({300, 300}), "Under");
    EXPECT_EQ(HitAt({400, 300}), "Under");
    EXPECT_EQ(HitAt({300, 445}), "Row");
    EXPECT_EQ(HitAt({300, 490}), "Under");  // the row's part outside the view is clipped away
    hidden->SetActive(true);
    EXPECT_EQ(HitAt({300, 300}), "Hidden");
}

TEST_F(RaycastTest, DrawListIsBackToFrontAcrossCanvases) {
    sf::GameObject* hud = MakeCanvas("Hud", 5);
    sf::GameObject* world = MakeCanvas("World", 0);
    MakeBox("A", hud, {10, 10}, {5, 5});
    MakeBox("B", world, {10, 10}, {5, 5});
    MakeBox("C", world, {10, 10}, {5, 5});
    std::vector<std::string> names;
    for (sf::Graphic* g : UiRaycaster::DrawList()) names.push_back(g->gameObject()->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"B", "C", "A"}));
}

}  // namespace
