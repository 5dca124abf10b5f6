// Grid and line layouts, and content that sizes itself.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/VerticalLayoutGroup.h"

namespace {
using sf::RectTransform;
using sf::Vector2;

// Lays out small boxes under a panel with grid and vertical groups and checks where each child
// ends up on the canvas. A test configures the group, adds the children, and runs one frame, in
// which the layout replaces their positions. Canvas y grows upward, so rows further down have
// smaller y values and a child's upper edge is its max.y.
class LayoutTest : public uitest::UiTest {
protected:
    // A panel whose upper-left corner is at canvas (100, 700).
    sf::GameObject* Panel(Vector2 size) {
        sf::GameObject* canvas = MakeCanvas("Canvas");
        // MakeBox takes the centre, so the corner is converted: a 600 x 500 panel is centred at
        // (400, 450).
        sf::GameObject* panel = MakeBox("Panel", canvas, {100 + size.x / 2, 700 - size.y / 2}, size);
        return panel;
    }
    // Every child starts at the same spot with a size of 10 x 10, so any other position seen later
    // comes from the layout. The vector keeps creation order, which is also the sibling order at
    // first.
    std::vector<RectTransform*> Children(sf::GameObject* parent, int count) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < count; ++i)
            out.push_back(MakeBox("C" + std::to_string(i), parent, {0, 0}, {10, 10})->GetComponent<RectTransform>());
        return out;
    }
};

TEST_F(LayoutTest, GridPlacesSevenChildrenInThreeColumnsLeftToRightThenDown) {
    sf::GameObject* panel = Panel({600, 500});
    auto* grid = panel->AddComponent<sf::GridLayoutGroup>();
    grid->cellSize = {100, 80};
    grid->spacing = {10, 20};
    // Left padding 5 and top padding 7 put the first cell's upper-left corner at (105, 693).
    grid->padding = {5, 0, 7, 0};
    grid->constraint = sf::GridConstraint::FixedColumnCount;
    grid->constraintCount = 3;
    auto children = Children(panel, 7);
    children[2]->gameObject()->SetActive(false);  // inactive children take no cell
    Frames(1);
    // Columns advance by 100 + 10 = 110 and rows by 80 + 20 = 100, so the fourth active child
    // starts the second row at (105, 593).
    const Vector2 expectedUpperLeft[] = {{105, 693}, {215, 693}, {325, 693}, {105, 593}, {215, 593}, {325, 593}};
    // The child index and the cell index part ways at the inactive child: child 3 takes cell 2.
    for (size_t i = 0, cell = 0; i < children.size(); ++i) {
        if (i == 2) continue;
        const sf::UiRect r = children[i]->WorldRect();
        EXPECT_NEAR(r.min.x, expectedUpperLeft[cell].x, 1e-3f) << "child " << i;
        EXPECT_NEAR(r.max.y, expectedUpperLeft[cell].y, 1e-3f) << "child " << i;
        EXPECT_NEAR(r.Width(), 100, 1e-3f);
        EXPECT_NEAR(r.Height(), 80, 1e-3f);
        ++cell;
    }
    // Sibling order decides the cell.
    children[6]->transform()->SetAsFirstSibling();
    Frames(1);
    EXPECT_NEAR(children[6]->WorldRect().min.x, 105, 1e-3f);
    EXPECT_NEAR(children[6]->WorldRect().max.y, 693, 1e-3f);
    // The former first child is pushed into the second cell, 105 + 110 = 215.
    EXPECT_NEAR(children[0]->WorldRect().min.x, 215, 1e-3f);
}

TEST_F(LayoutTest, FlexibleGridFitsAsManyColumnsAsTheWidthAllows) {
    sf::GameObject* panel = Panel({350, 500});
    auto* grid = panel->AddComponent<sf::GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->spacing = {20, 0};
    EXPECT_EQ(grid->ColumnCount(10), 3);  // 3 x 100 + 2 x 20 = 340 fits in 350
    grid->spacing = {30, 0};
    // Three columns would now need 3 x 100 + 2 x 30 = 360, more than 350. The count is computed on
    // request, so no frame is needed.
    EXPECT_EQ(grid->ColumnCount(10), 2);
}

TEST_F(LayoutTest, VerticalListStacksChildrenAndTheFitterGrowsItsContent) {
    sf::GameObject* panel = Panel({300, 100});
    auto* list = panel->AddComponent<sf::VerticalLayoutGroup>();
    list->spacing = 5;
    list->childControlWidth = true;
    auto* fitter = panel->AddComponent<sf::ContentSizeFitter>();
    fitter->verticalFit = sf::FitMode::PreferredSize;
    auto children = Children(panel, 3);
    // The preferred height replaces this child's own 10, while its neighbours keep theirs.
    children[1]->gameObject()->AddComponent<sf::LayoutElement>()->preferredHeight = 40;
    Frames(1);
    // The content adds up to 70, so the fitter shrinks the panel from its initial height of 100.
    EXPECT_NEAR(panel->GetComponent<RectTransform>()->rect().Height(), 10 + 5 + 40 + 5 + 10, 1e-3f);
    // Read after the frame, because fitting the height can move the panel's top edge.
    const float top = panel->GetComponent<RectTransform>()->WorldRect().max.y;
    EXPECT_NEAR(children[0]->WorldRect().max.y, top, 1e-3f);
    EXPECT_NEAR(children[1]->WorldRect().max.y, top - 15, 1e-3f);
    // The third child starts below 10 + 5 + 40 + 5 = 60 units of content and spacing.
    EXPECT_NEAR(children[2]->WorldRect().max.y, top - 60, 1e-3f);
    // Controlling the width stretches the 10 wide child to the whole panel.
    EXPECT_NEAR(children[2]->WorldRect().Width(), 300, 1e-3f);
}

}  // namespace
