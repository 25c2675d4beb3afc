/*
 * Tests the tracking-consent pieces: a system that never asks and continues at once, and a menu
 * component that shows and hides two panels. The menu is reached through a static instance, which
 * is set while its object lives and reads as null after the object is destroyed.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "services/video/IdfaConfirmationMenu.h"
#include "services/video/IdfaSystem.h"

namespace services::video {
namespace {

TEST(IdfaSystem, NeverAsksAndContinuesInsideTheCall) {
    IdfaSystem system;
    EXPECT_FALSE(system.ShouldShowMenu());
    for (const bool showPrevious : {true, false}) {
        int runs = 0;
        system.ShowMenu(showPrevious, [&] { ++runs; });
        // Checked right after the call, so the continuation must have run inside ShowMenu and
        // exactly once, whatever showPrevious says.
        EXPECT_EQ(runs, 1);
    }
    // A null continuation must be accepted.
    system.ShowMenu(true, nullptr);
}

TEST(IdfaConfirmationMenu, StartsHiddenSurvivesAndHidesItsPanelAgain) {
    platform::Engine engine;
    auto root = engine.world().CreateGameObject("Idfa");
    auto background = engine.world().CreateGameObject("Background", root);
    auto content = engine.world().CreateGameObject("Content", root);
    root->SetActive(false);  // as in a scene: fields are set before the component wakes
    auto menu = root->AddComponent<IdfaConfirmationMenu>();
    menu->background_ = background;
    menu->content_ = content;
    root->SetActive(true);
    engine.Step(0.016f);

    EXPECT_EQ(IdfaConfirmationMenu::Instance().Get(), menu);
    EXPECT_FALSE(background->activeSelf());
    int clicks = 0;
    menu->SetCallback([&] { ++clicks; });
    menu->OnButtonClicked();  // hidden: the button does nothing
    menu->Show();
    EXPECT_TRUE(content->activeSelf());
    menu->OnButtonClicked();
    // Of the two clicks, only the one made while the menu was shown counts.
    EXPECT_EQ(clicks, 1);

    // This new system is given no reference to the menu, yet its OnMenuOk has to hide the one that
    // is showing.
    IdfaSystem().OnMenuOk();
    EXPECT_FALSE(menu->IsShown());
    EXPECT_FALSE(content->activeSelf());

    engine.world().Destroy(*root);
    engine.Step(0.016f);
    // Read after a further step, so the destruction has been carried through by then.
    EXPECT_EQ(IdfaConfirmationMenu::Instance().Get(), nullptr);
}

}  // namespace
}  // namespace services::video
