/*
 * Drives the window stack controller through pushes, pops, replacements and a clear, and checks
 * the result from several sides. The probe windows of MenuScene append each notification to one
 * shared journal, Place tells which layer holds a panel and whether it is closed, and windowStack
 * gives the order the controller believes in. TakeJournal empties the journal as it reads it, so a
 * test calls it once after its preparation and then sees just the notifications of the step under
 * test. The last tests go below the controller to the window cache and to windows that cannot be
 * made.
 */
#include <gtest/gtest.h>

#include "MenuScene.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"

namespace menutest {
namespace {

using Journal = std::vector<std::string>;
using Types = std::vector<UIType>;

class WindowStackTest : public MenuScene {};

// Notifications come in a fixed order. On a push the old top gets exit before the new window gets
// enable, and on a pop the closing window gets disable before the uncovered one gets enter. A
// window that was merely covered never gets a second enable, so work that must run at each return
// belongs in enter.
TEST_F(WindowStackTest, PushCoversThePreviousWindowAndPopUncoversItWithoutEnablingItAgain) {
    ui->Push(UIType::StartGame);
    ui->Push(UIType::MapChoosePlane);
    EXPECT_EQ(TakeJournal(), (Journal{"StartGame enable", "StartGame exit", "MapChoosePlane enable"}));
    EXPECT_EQ(Place(UIType::StartGame), "UIRootBack") << "the covered window stays visible behind";
    // The scene gives UIRootBack one child of its own, the background, at index 0. A covered panel
    // at index 1 is therefore drawn over that background; at index 0 it would be hidden behind it.
    EXPECT_EQ(Cached(UIType::StartGame)->uiWindowPanel->transform()->GetSiblingIndex(), 1)
        << "right above the back layer's background";
    EXPECT_EQ(Place(UIType::MapChoosePlane), "UIRootFront");
    EXPECT_EQ(ui->GetCurrentUIType(), UIType::MapChoosePlane);

    // A pop deactivates the panel and leaves it under its layer, which is why Place reports it as
    // closed and not as missing. The covered window moves from the back layer to the front one
    // again.
    ui->Pop();
    EXPECT_EQ(TakeJournal(), (Journal{"MapChoosePlane disable", "StartGame enter"}));
    EXPECT_EQ(Place(UIType::MapChoosePlane), "UIRootFront closed");
    EXPECT_EQ(Place(UIType::StartGame), "UIRootFront");
    EXPECT_EQ(Stack("UIRootFront"), Types{UIType::StartGame});
    EXPECT_EQ(Stack("UIRootBack"), Types{});
    EXPECT_EQ(ui->GetCurrentUIType(), UIType::StartGame);

    ui->Pop();
    EXPECT_EQ(TakeJournal(), Journal{"StartGame disable"});
    EXPECT_EQ(ui->GetCurrentUIType(), UIType::UnKnown) << "an empty stack has no window on top";
    ui->Pop();  // nothing left to pop
    EXPECT_EQ(TakeJournal(), Journal{});
}

// A type appears at most once on the stack, so pushing it again unwinds to it.
TEST_F(WindowStackTest, PushingAWindowAlreadyOnTheStackPopsBackToIt) {
    ui->Push(UIType::StartGame);
    ui->Push(UIType::MapChoosePlane);
    ui->Push(UIType::Setting);
    TakeJournal();

    // The windows above are popped one at a time, not dropped together. MapChoosePlane is
    // uncovered when Setting goes and closed right after, so it hears enter and then disable
    // although the player never gets to use it.
    ui->Push(UIType::StartGame);
    EXPECT_EQ(TakeJournal(), (Journal{"Setting disable", "MapChoosePlane enter", "MapChoosePlane disable",
                                      "StartGame enter"}));
    EXPECT_EQ(ui->windowStack, Types{UIType::StartGame});
    EXPECT_EQ(Place(UIType::StartGame), "UIRootFront");
    EXPECT_EQ(Stack("UIRootBack"), Types{});

    ui->PopTo(UIType::Loading);  // not on the stack: pushed
    EXPECT_EQ(ui->windowStack, (Types{UIType::StartGame, UIType::Loading}));
}

// Clear empties the controller's list but neither closes nor moves the windows. The lobby stays
// active in the front layer and is no longer the stack's concern.
TEST_F(WindowStackTest, AfterClearTheNextPushMovesNothingToTheBackLayer) {
    ui->Push(UIType::MapChoosePlane);
    ui->Clear();
    EXPECT_EQ(ui->GetCurrentUIType(), UIType::UnKnown);
    TakeJournal();

    ui->Push(UIType::Setting);
    EXPECT_EQ(TakeJournal(), Journal{"Setting enable"}) << "the lobby is not told it was covered";
    EXPECT_EQ(Place(UIType::MapChoosePlane), "UIRootFront");
    EXPECT_EQ(Place(UIType::Setting), "UIRootFront");
    // The lobby's panel still holds index 0 of the front layer, so the new panel at index 1 is
    // drawn over it.
    EXPECT_EQ(Cached(UIType::Setting)->uiWindowPanel->transform()->GetSiblingIndex(), 1) << "in front of the lobby";
    EXPECT_EQ(Stack("UIRootBack"), Types{});
    EXPECT_EQ(ui->windowStack, Types{UIType::Setting});

    ui->Pop();  // closing the window leaves the lobby where it was
    EXPECT_EQ(TakeJournal(), Journal{"Setting disable"});
    EXPECT_EQ(Place(UIType::MapChoosePlane), "UIRootFront");
}

// The window underneath stays covered during a replace. StartGame remains in the back layer and
// hears no enter, which a pop followed by a push would have sent it.
TEST_F(WindowStackTest, ReplaceSwapsTheTopWindow) {
    ui->Push(UIType::StartGame);
    ui->Push(UIType::MapChoosePlane);
    TakeJournal();
    ui->Replace(UIType::Setting);
    EXPECT_EQ(TakeJournal(), (Journal{"MapChoosePlane disable", "Setting enable"}));
    EXPECT_EQ(ui->windowStack, (Types{UIType::StartGame, UIType::Setting}));
    EXPECT_EQ(Place(UIType::Setting), "UIRootFront");
    EXPECT_EQ(Place(UIType::StartGame), "UIRootBack");
}

// In the help layer a covered window stays in UIRootHelp and does not move to a back layer. Going
// back to it sends no enter either, so the journal holds just the disable of the window that
// closed.
TEST_F(WindowStackTest, TheHelpLayerKeepsItsOwnStack) {
    ui->Push(UIType::MapChoosePlane);
    ui->HttpPush(UIType::MoreGame);
    ui->HttpPush(UIType::Setting);
    EXPECT_EQ(Place(UIType::MoreGame), "UIRootHelp");
    EXPECT_EQ(Place(UIType::Setting), "UIRootHelp");
    EXPECT_EQ(ui->GetCurrentHTTPUIType(), UIType::Setting);
    EXPECT_EQ(ui->GetCurrentUIType(), UIType::MapChoosePlane);
    TakeJournal();

    ui->HttpPush(UIType::MoreGame);  // already there: back to it
    EXPECT_EQ(TakeJournal(), Journal{"Setting disable"});
    EXPECT_EQ(ui->GetCurrentHTTPUIType(), UIType::MoreGame);

    ui->HttpPop();
    EXPECT_EQ(TakeJournal(), Journal{"MoreGame disable"});
    EXPECT_EQ(Place(UIType::MoreGame), "UIRootHelp closed");
    EXPECT_EQ(ui->GetCurrentHTTPUIType(), UIType::UnKnown);
    EXPECT_EQ(Place(UIType::MapChoosePlane), "UIRootFront") << "the main stack is untouched";
}

TEST_F(WindowStackTest, LayersSetTheirCanvases) {
    sf::Transform* backgroundObject = sf::Find("UIRootBack")->transform().Find("UIRootBackBackground");
    ASSERT_NE(backgroundObject, nullptr);
    const auto* background = backgroundObject->gameObject()->GetComponent<sf::Canvas>();
    EXPECT_TRUE(background->overrideSorting);
    EXPECT_EQ(background->sortingOrder, 99);
    const auto* front = sf::Find("UIRootFront")->GetComponent<sf::Canvas>();
    EXPECT_EQ(front->renderMode, sf::RenderMode::ScreenSpaceOverlay);
    // The front canvas starts as an overlay, and the first push turns it to camera space.
    ui->Push(UIType::StartGame);
    EXPECT_EQ(front->renderMode, sf::RenderMode::ScreenSpaceCamera);
    // The covered windows' background shows only while a window is covered.
    EXPECT_FALSE(backgroundObject->gameObject()->ActiveSelf());
    ui->Push(UIType::Setting);
    EXPECT_TRUE(backgroundObject->gameObject()->ActiveSelf());
    ui->Pop();
    EXPECT_FALSE(backgroundObject->gameObject()->ActiveSelf());
}

// GetWindow makes a window without putting it on a stack, and a second call returns the cached
// one. Window and panel point at each other, and the window is a child of its panel, so moving or
// closing the panel carries the window along.
TEST_F(WindowStackTest, WindowsAreMadeOnceInsideTheirPanelAndRemadeAfterTheirSceneCloses) {
    UIWindowManager& manager = UIWindowManager::GetInstance();
    UIBaseWindow* window = manager.GetWindow(UIType::Setting);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(manager.GetWindow(UIType::Setting), window);
    EXPECT_EQ(window->gameObject()->Name(), "Setting");
    EXPECT_EQ(window->UIType(), UIType::Setting);
    UIWindowPanel* panel = window->uiWindowPanel.Get();
    EXPECT_EQ(panel->gameObject()->Name(), "SettingPanel");
    EXPECT_EQ(panel->uiwindow.Get(), window);
    EXPECT_EQ(window->transform()->Parent(), panel->transform());
    ASSERT_TRUE(panel->bgImage);
    panel->HideBg();
    EXPECT_FALSE(panel->bgImage->Enabled());
    panel->ShowBg();
    EXPECT_TRUE(panel->bgImage->Enabled());

    ui->Push(UIType::Setting);
    // The reference tests false once its object is destroyed, which shows that the unload reached
    // a window still on the stack. The fixture's ui pointer must not be used from here on, as the
    // controller is destroyed too.
    sf::Ref<UIBaseWindow> old = window;
    engine().UnloadSceneObjects();
    EXPECT_FALSE(old);
    EXPECT_EQ(UIMainController::GetInstance(), nullptr) << "the controller goes with its scene";

    // The cache outlives the scene, so the manager has to notice that its entry is dead and build
    // both window and panel again.
    UIBaseWindow* fresh = manager.GetWindow(UIType::Setting);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->gameObject()->Name(), "Setting");
    EXPECT_EQ(fresh->uiWindowPanel->gameObject()->Name(), "SettingPanel");
}

TEST_F(WindowStackTest, AWindowThatCannotBeMadeLeavesTheStackAsItWas) {
    ui->Push(UIType::MapChoosePlane);
    TakeJournal();
    // The capture has to exist before the push, because the failed template load is logged during
    // it.
    sf::log::Capture log;
    ui->Push(UIType::GameMenu);  // no screen of the game has this window: there is no template
    EXPECT_TRUE(log.Contains("UIInterface/GameMenu"));
    EXPECT_EQ(TakeJournal(), Journal{}) << "the lobby is not covered by a window that is not there";
    EXPECT_EQ(ui->windowStack, Types{UIType::MapChoosePlane});
    EXPECT_EQ(Place(UIType::MapChoosePlane), "UIRootFront");
    ui->HttpPush(UIType::UnKnown);
    EXPECT_EQ(ui->GetCurrentHTTPUIType(), UIType::UnKnown);
}

}  // namespace
}  // namespace menutest
