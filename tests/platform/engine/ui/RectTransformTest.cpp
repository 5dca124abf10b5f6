// Rect layout against the reference resolution and real screens.
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace {
using sf::RectTransform;
using sf::UiScreen;
using sf::Vector2;

// Checks the arithmetic that turns anchors, pivots, offsets and scale into canvas rectangles, and
// canvas units into screen pixels. Tests set the screen size, build objects under a canvas and
// compare corners worked out by hand. Rectangles are computed when asked for, so a new screen size
// or scale shows up without running a frame. The origin is at the lower left with y upward.
class RectTransformTest : public uitest::UiTest {};

void ExpectRect(const sf::UiRect& r, Vector2 min, Vector2 max) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, min.y, 1e-3f);
    EXPECT_NEAR(r.max.x, max.x, 1e-3f);
    EXPECT_NEAR(r.max.y, max.y, 1e-3f);
}

TEST_F(RectTransformTest, ScaleRuleExpandsTheCanvasAlongTheLongerSide) {
    struct Case {
        Vector2 screen;
        float scale;
        Vector2 canvas;
    };
    // The scale is the smaller of width / 1334 and height / 750, and the canvas is the screen
    // divided by it. For 667 x 500 the ratios are 0.5 and about 0.67, so the scale is 0.5 and the
    // canvas 1334 x 1000.
    const Case cases[] = {
        {{1334, 750}, 1.0f, {1334, 750}},
        {{2668, 1500}, 2.0f, {1334, 750}},
        {{2000, 750}, 1.0f, {2000, 750}},       // wider phone: more room left and right
        {{1334, 1000}, 1.0f, {1334, 1000}},     // taller tablet: more room above and below
        {{667, 500}, 0.5f, {1334, 1000}},
    };
    for (const Case& c : cases) {
        UiScreen::SetSize(c.screen.x, c.screen.y);
        EXPECT_FLOAT_EQ(UiScreen::ScaleFactor(), c.scale) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(UiScreen::CanvasSize().x, c.canvas.x, 1e-2f);
        EXPECT_NEAR(UiScreen::CanvasSize().y, c.canvas.y, 1e-2f);
    }
}

TEST_F(RectTransformTest, StretchedAndCornerAnchoredRectsFollowTheScreen) {
    sf::GameObject* canvas = MakeCanvas("Canvas");
    auto* bar = sf::CreateObject("TopBar", &canvas->transform())->AddComponent<RectTransform>();
    bar->anchorMin = {0, 1};
    bar->anchorMax = {1, 1};
    bar->pivot = {0.5f, 1};
    bar->sizeDelta = {-20, 80};  // 10 px in from each side, 80 high, on the top edge
    auto* corner = sf::CreateObject("Pause", &canvas->transform())->AddComponent<RectTransform>();
    // Equal anchors pin the rect to one point, so sizeDelta is its full size. With the pivot on
    // the same corner, the anchored position is the distance between the two corners.
    corner->anchorMin = corner->anchorMax = {1, 0};
    corner->pivot = {1, 0};
    corner->sizeDelta = {100, 50};
    corner->SetAnchoredPosition({-30, 20});

    // The anchors span the full width, so sizeDelta.x is added to it: 1334 - 20 = 1314, centred
    // from 10 to 1324. The pivot at the top hangs the 80 units down from 750.
    ExpectRect(bar->WorldRect(), {10, 670}, {1324, 750});
    ExpectRect(corner->WorldRect(), {1204, 20}, {1304, 70});

    UiScreen::SetSize(2000, 750);
    ExpectRect(bar->WorldRect(), {10, 670}, {1990, 750});
    // The right edge stays 30 from the screen's edge, now at 2000 - 30 = 1970, and the size does
    // not change.
    ExpectRect(corner->WorldRect(), {1870, 20}, {1970, 70});
}

TEST_F(RectTransformTest, OffsetsPivotAndScaleOfNestedRects) {
    sf::GameObject* canvas = MakeCanvas("Canvas");
    auto* panel = sf::CreateObject("Panel", &canvas->transform())->AddComponent<RectTransform>();
    panel->sizeDelta = {400, 200};  // centred in the canvas: (467,275)-(867,475)
    auto* fill = sf::CreateObject("Fill", panel->transform())->AddComponent<RectTransform>();
    fill->StretchToParent();
    fill->SetOffsetMin({10, 20});
    // The maximum offset is measured from the parent's upper-right corner, so negative values move
    // inward: 867 - 30 = 837 and 475 - 40 = 435.
    fill->SetOffsetMax({-30, -40});
    ExpectRect(fill->WorldRect(), {477, 295}, {837, 435});
    EXPECT_NEAR(fill->offsetMin().x, 10, 1e-4f);
    EXPECT_NEAR(fill->offsetMax().y, -40, 1e-4f);

    // Doubling the panel's scale doubles its children around the panel's pivot (its centre).
    panel->transform()->SetLocalScale({2, 2, 1});
    ExpectRect(panel->WorldRect(), {267, 175}, {1067, 575});
    // Each distance from the panel's centre (667, 375) doubles. The left edge goes from 477 to 667
    // - 2 x 190 = 287 and the top from 435 to 375 + 2 x 60 = 495.
    ExpectRect(fill->WorldRect(), {287, 215}, {1007, 495});
}

TEST_F(RectTransformTest, ScreenPointsMapToLocalPointsAndBack) {
    // At a scale of 2, pixels and canvas units differ, so a missing conversion cannot go
    // unnoticed.
    UiScreen::SetSize(2668, 1500);
    sf::GameObject* canvas = MakeCanvas("Canvas");
    auto* box = MakeBox("Box", canvas, {300, 200}, {100, 60})->GetComponent<RectTransform>();
    const Vector2 local = box->ScreenToLocal({640, 420});  // canvas (320, 210)
    // Local points are measured from the box's centre at (300, 200), so canvas (320, 210) becomes
    // (20, 10).
    EXPECT_NEAR(local.x, 20, 1e-3f);
    EXPECT_NEAR(local.y, 10, 1e-3f);
    const Vector2 back = box->LocalToScreen(local);
    EXPECT_NEAR(back.x, 640, 1e-3f);
    EXPECT_NEAR(back.y, 420, 1e-3f);
    EXPECT_TRUE(box->ContainsScreenPoint({600, 400}));
    // Pixel x 400 is canvas x 200, left of the box, which spans 250 to 350. Read as canvas units
    // it would miss as well, but the hit above at pixel 600 would not.
    EXPECT_FALSE(box->ContainsScreenPoint({400, 400}));
    // The window layer's top-left pixels flip to screen points.
    EXPECT_EQ(UiScreen::FromWindowPixels({10, 0}), Vector2(10, 1500));
}

}  // namespace
