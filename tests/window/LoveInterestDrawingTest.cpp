// The love-interest menu opened as a cut-scene opens it, over the returning player's salon, drawn off-screen:
// the four candidates' faces in a row that does not scroll, nothing selected and the info hidden; a tapped
// candidate outlined with its portrait and name; the choice stored, the cut-scene's callback run and the
// menu gone. The frames are kept as "artefacts/game_loveinterest*.png".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/localization/Localization.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "salon/game/GameplayProbe.h"
#include "salon/game/root/ILoveInterestMenuOpener.h"
#include "salon/rules/stories/IStorySystem.h"
#include "salon/rules/stories/StoryCharacterStaticModel.h"
#include "salon/rules/stories/eLoveInterest.h"
#include "salon/ui/menus/loveinterest/LoveInterestMenuController.h"
#include "window/SalonScreensRig.h"
#include "window/ScreenPixels.h"

namespace platform::window {
namespace {

using namespace screenpixels;
using salon::ui::menus::loveinterest::LoveInterestCharacterWidget;
using salon::ui::menus::loveinterest::LoveInterestMenuController;

// The authored colours: the panel, the info board, a face's skin and the outline.
using screenpixels::kPanel;
constexpr Color32 kBoard{84, 51, 77, 255};
constexpr Color32 kSkin{247, 214, 186, 255};
// Counted inside a candidate's own rectangle, so the same colour elsewhere on the menu does not
// disturb the result.
constexpr Color32 kOutline{204, 84, 115, 255};

// Gives the suite its own name; the running application, the UI system, the target and the frame
// helpers come from the rig.
class LoveInterestDrawingTest : public SalonScreensRig {};

// Follows one choice from start to end in a single session: open, look, tap a candidate, confirm,
// close. Each stage relies on the state the one before it left.
TEST_F(LoveInterestDrawingTest, TheLoveInterestMenuDrawsItsCandidatesAndTheChosenOnesPortraitUntilChosen) {
    const auto controller = uiSystem->Controller<LoveInterestMenuController>();
    ASSERT_TRUE(controller && controller->menu);
    const auto container = gametest::GameContainer(*application);
    ASSERT_TRUE(container);
    const auto opener = container->TryResolve<salon::game::ILoveInterestMenuOpener>();
    // The cast turns the controller's pointer into one to the same interface before comparing, as
    // a base part may lie at another address than the whole object.
    ASSERT_EQ(opener.get(), static_cast<salon::game::ILoveInterestMenuOpener*>(controller.get()))
        << "the cut-scenes reach the menu through the game's port";
    const auto stories = container->TryResolve<salon::rules::IStorySystem>();
    const auto localization = container->TryResolve<Localization>();
    ASSERT_TRUE(stories && localization);
    // The stored choice starts at 0, so the value found after confirming must come from this run.
    ASSERT_EQ(stories->LoveInterest(), 0) << "none chosen yet";
    auto& menu = *controller->menu;
    auto& list = *menu.loveInterestCharacterDisplayerWidget;

    // Captured by reference in the callback, so the count can be read at any later point of the
    // test.
    int callbacks = 0;
    opener->ShowMenuWithHideCallback([&callbacks] { ++callbacks; });
    // The opening is given 20 frames before the picture is taken; the pixel checks below read that
    // picture and not the live scene.
    Frames(20);
    Draw("game_loveinterest.png");
    ASSERT_TRUE(menu.gameObject()->activeInHierarchy());
    EXPECT_GT(menu.gameObject()->GetComponent<ui::Canvas>()->sortingOrder, 99) << "above the HUD";
    const auto panelObject = menu.gameObject()->FindChild("Panel");
    ASSERT_TRUE(panelObject);
    const Rect panel = RectOf(panelObject);
    const platform::Screen& screen = application->engine().screen();
    EXPECT_TRUE(Inside(panel, Rect(0, 0, screen.width, screen.height), 1));
    // Six pixels in from both edges lies on the panel itself, clear of its border with the world.
    EXPECT_TRUE(Near(target->Pixel({panel.xMin() + 6, panel.yMin() + 6}), kPanel, 4)) << "the panel's corner";

    std::vector<std::string> candidates;
    // The scroll area's visible rectangle: a candidate reaching more than a pixel outside it would
    // need scrolling to be seen.
    const Rect row = RectOf(list.charactersScrollRect);
    for (const auto& element : list.Elements()) {
        SCOPED_TRACE(element->StoryCharacterModel->id);
        candidates.push_back(element->StoryCharacterModel->id);
        EXPECT_TRUE(Inside(RectOf(element->gameObject()), row, 1)) << "in view without scrolling";
        EXPECT_GT(CountNear(*target, RectOf(element->characterImage), kSkin, 8), 300) << "its face";
        // Zero is demanded here so that the outline pixels counted after the tap can be put down
        // to the selection.
        EXPECT_EQ(CountNear(*target, RectOf(element->gameObject()), kOutline, 8), 0) << "not outlined";
    }
    // Comparing whole vectors checks the order and the number of the candidates as well as their
    // ids.
    EXPECT_EQ(candidates, (std::vector<std::string>{"TOMAS", "BRUNO", "ELENA", "CLARA"}));
    EXPECT_FALSE(list.charactersScrollRect->enabled());
    EXPECT_FALSE(menu.characterInfo->activeInHierarchy());
    EXPECT_FALSE(menu.selectButton->Interactable());

    // Index 2 is the third candidate, ELENA in the order just checked.
    LoveInterestCharacterWidget& elena = *list.Elements().at(2);
    // Runs the button's listeners directly, without a touch passing through the input system.
    elena.characterButton->onClick.Invoke();
    Frames(5);
    Draw("game_loveinterest_selected.png");
    EXPECT_GT(CountNear(*target, RectOf(elena.gameObject()), kOutline, 8), 400) << "the outline";
    const Rect info = RectOf(menu.characterInfo);
    EXPECT_TRUE(Inside(info, panel, 1));
    // The portrait and the texts lie on the board, so about a third of its area in the plain
    // colour is enough.
    EXPECT_GT(Share(*target, info, kBoard, 4), 0.3f);
    // The portrait must show far more skin than the small face in the row, 2000 pixels against
    // 300.
    EXPECT_GT(CountNear(*target, RectOf(menu.characterFaceImage), kSkin, 8), 2000) << "her portrait";
    // The key is the candidate's id with "_NAME" added, looked up in the CHARACTERS table, so the
    // test holds in whatever language is loaded.
    EXPECT_EQ(menu.characterName->text, localization->Get("ELENA_NAME", "CHARACTERS"));
    EXPECT_GT(CountNear(*target, RectOf(menu.characterName), Color32{255, 255, 255, 255}, 60), 20)
        << "her name is written";
    EXPECT_TRUE(menu.selectButton->Interactable());

    menu.selectButton->onClick.Invoke();
    // Checked before another frame runs: the callback belongs to the click itself and does not
    // wait for the closing.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(stories->LoveInterest(), static_cast<int>(salon::rules::eLoveInterest::ELENA));
    Frames(30);
    EXPECT_FALSE(menu.gameObject()->activeInHierarchy());
    Draw("game_loveinterest_closed.png");
    // The panel's rectangle was copied while the menu was open, so the same pixel can be read
    // again now that the menu is inactive.
    EXPECT_FALSE(Near(target->Pixel({panel.xMin() + 6, panel.yMin() + 6}), kPanel, 4)) << "the panel is gone";
    // Counted a second time after the closing frames, so that hiding the menu cannot run the
    // callback twice.
    EXPECT_EQ(callbacks, 1);
}

}  // namespace
}  // namespace platform::window
