// The dialog box over the returning player's salon, drawn off-screen: the speech bubble rises at the
// bottom with the speaker's name plate, the typed line and the portrait, above the HUD and below the cover,
// and nothing of it is drawn once it has closed. The frames are kept under "artefacts/".
#include <gtest/gtest.h>

#include <memory>

#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/window/OffscreenTarget.h"
#include "salon/game/LocalGameRig.h"
#include "salon/game/dialog/IDialogService.h"
#include "salon/ui/dialog/DialogPopup.h"
#include "window/SalonScreensRig.h"
#include "window/ScreenPixels.h"

namespace platform::window {
namespace {

using namespace screenpixels;
using salon::game::DialogData;
using salon::game::eDialogCharacterSide;
using salon::game::eDialogFaceType;

// The authored colours: the bubble's panel, the line's ink, the name plate.
constexpr Color32 kDialogPanel{255, 255, 255, 255};
using screenpixels::kInk;
constexpr Color32 kPlate{204, 84, 115, 255};

class DialogBoxDrawingTest : public SalonScreensRig {};

TEST_F(DialogBoxDrawingTest, ALineIsDrawnInItsBubbleWithNamePlateAndPortraitAndNothingOnceClosed) {
    const auto container = gametest::GameContainer(*application);
    ASSERT_NE(container, nullptr);
    const auto dialog = container->TryResolve<salon::game::IDialogService>();
    ASSERT_NE(dialog, nullptr);
    const auto popups = world().FindObjectsOfType<salon::ui::dialog::DialogPopup>(true);
    ASSERT_EQ(popups.size(), 1u);
    const auto popup = popups.front();
    Draw("game_dialog_before.png");

    DialogData line("MAINCHARACTER_ZEDQUARLOW_DESC", "CHARACTERS");
    line.faceType = eDialogFaceType::HAPPY;
    line.characterSide = eDialogCharacterSide::LEFT;
    int dismissed = 0;
    dialog->ShowDialog(line, [&dismissed] { ++dismissed; });
    Frames(240);  // the entrance, then the whole line typed
    Draw("game_dialog.png");

    const auto bubble = popup->currentWidget();
    ASSERT_TRUE(bubble);
    const Rect panel = RectOf(bubble->gameObject());
    ASSERT_GT(panel.width, 0);
    EXPECT_LT(panel.yMax(), target->height() / 2.0f) << "the bubble stands in the lower half";
    EXPECT_GT(Share(*target, panel, kDialogPanel, 3), 0.5f) << "the bubble's panel is drawn";
    const Rect message = RectOf(bubble->messageLabel);
    EXPECT_GT(CountNear(*target, message, kInk, 40), 50) << "the line is written in ink";
    const Rect plate = RectOf(bubble->leftNameParent);
    EXPECT_GT(Share(*target, plate, kPlate, 3), 0.3f) << "the speaker's name plate on the left";
    EXPECT_EQ(bubble->characterLeftName->text, "You");
    EXPECT_TRUE(popup->characterLeft->gameObject()->activeInHierarchy());
    EXPECT_EQ(popup->characterLeftImage->sprite, "protagonist_happy");

    // Over the HUD, under the cover.
    const auto canvas = popup->gameObject()->GetComponent<ui::Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_GT(canvas->sortingOrder, 100);
    EXPECT_LT(canvas->sortingOrder, 1000);

    dialog->HideDialog({});
    Frames(60);
    Draw("game_dialog_closed.png");
    EXPECT_FALSE(dialog->IsVisible());
    EXPECT_LT(Share(*target, panel, kDialogPanel, 3), 0.5f) << "the bubble is gone";
    EXPECT_EQ(dismissed, 0);
}

TEST_F(DialogBoxDrawingTest, AStoryCharacterSpeaksWithItsOwnPortraitOnTheRight) {
    const auto container = gametest::GameContainer(*application);
    ASSERT_NE(container, nullptr);
    const auto dialog = container->TryResolve<salon::game::IDialogService>();
    ASSERT_NE(dialog, nullptr);
    const auto popups = world().FindObjectsOfType<salon::ui::dialog::DialogPopup>(true);
    ASSERT_EQ(popups.size(), 1u);
    const auto popup = popups.front();

    DialogData line("GRANDPA_DESC", "CHARACTERS");
    line.characterType = salon::rules::eDialogCharacterType::GRANDPA;
    line.faceType = eDialogFaceType::NEUTRAL;
    line.characterSide = eDialogCharacterSide::RIGHT;
    dialog->ShowDialog(line, [] {});
    Frames(240);
    Draw("game_dialog_grandpa.png");

    EXPECT_TRUE(popup->characterRight->gameObject()->activeInHierarchy());
    EXPECT_FALSE(popup->characterLeft->gameObject()->activeInHierarchy());
    EXPECT_EQ(popup->characterRightImage->sprite, "grandpa_neutral");
    EXPECT_EQ(popup->characterRightBaseImage->sprite, "grandpa_base");
    // The grandfather's brown coat, not the protagonist's pink one; his white hair above it.
    constexpr Color32 kGrandpaCoat{130, 100, 70, 255};
    constexpr Color32 kProtagonistCoat{200, 85, 115, 255};
    constexpr Color32 kGrandpaHair{220, 220, 220, 255};
    const Rect body = RectOf(popup->characterRightBaseImage);
    const auto bubble = popup->currentWidget();
    ASSERT_TRUE(bubble);
    const Rect plate = RectOf(bubble->rightNameParent);
    ASSERT_GT(body.yMax(), plate.yMax());
    const Rect shown(body.xMin(), plate.yMax(), body.width, body.yMax() - plate.yMax());  // above the bubble
    EXPECT_GT(CountNear(*target, shown, kGrandpaCoat, 4), 2000) << "his body is drawn";
    EXPECT_EQ(CountNear(*target, shown, kProtagonistCoat, 4), 0);
    EXPECT_GT(CountNear(*target, RectOf(popup->characterRightImage), kGrandpaHair, 4), 100) << "his face";
}

}  // namespace
}  // namespace platform::window
