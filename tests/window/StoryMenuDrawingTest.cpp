// The story menu opened from the HUD over the returning player's salon, drawn off-screen: its panel above the
// HUD, a tile per story character with the first chapter's people as faces and the others as silhouettes,
// the story board's unknown page for a locked character and the portrait, name and description of an
// unlocked one, and nothing of it once closed. The frames are kept as "artefacts/game_story*.png".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/localization/Localization.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "salon/game/GameplayProbe.h"
#include "salon/rules/stories/StoryCharacterStaticModel.h"
#include "salon/rules/stories/StoryCharactersService.h"
#include "salon/ui/hud/VeskoMainMenu.h"
#include "salon/ui/menus/story/StoryMenuController.h"
#include "window/SalonScreensRig.h"
#include "window/ScreenPixels.h"

namespace platform::window {
namespace {

using namespace screenpixels;
using salon::ui::menus::story::CharacterElementWidget;
using salon::ui::menus::story::StoryMenuController;

// The authored colours: the panel, the board, the portrait's backdrop, a face's skin and the silhouette.
using screenpixels::kPanel;
constexpr Color32 kBoard{84, 51, 77, 255};
constexpr Color32 kPortraitBack{252, 237, 240, 255};
constexpr Color32 kSkin{247, 214, 186, 255};
constexpr Color32 kSilhouette{225, 215, 222, 255};

class StoryMenuDrawingTest : public SalonScreensRig {};

TEST_F(StoryMenuDrawingTest, TheStoryMenuDrawsItsCharactersAndTheSelectedOnesPageUntilClosed) {
    auto* hud = uiSystem->MainMenu<salon::ui::hud::VeskoMainMenu>();
    const auto controller = uiSystem->Controller<StoryMenuController>();
    ASSERT_TRUE(hud && controller && controller->menu);
    const auto container = gametest::GameContainer(*application);
    ASSERT_TRUE(container);
    const auto records =
        container->TryResolve<salon::rules::Secondary::IStoryCharactersStaticModelsService>();
    const auto characters = container->TryResolve<salon::rules::StoryCharactersService>();
    const auto localization = container->TryResolve<Localization>();
    ASSERT_TRUE(records && characters && localization);
    auto& menu = *controller->menu;
    auto& list = *menu.CharactersDisplayer();
    auto& board = *menu.CharacterStoryBoardWidget();

    hud->summaryStoryButton->onClick.Invoke();
    Frames(20);
    Draw("game_story.png");
    ASSERT_TRUE(menu.gameObject()->activeInHierarchy());
    EXPECT_GT(menu.gameObject()->GetComponent<ui::Canvas>()->sortingOrder, 99) << "above the HUD";
    const auto panelObject = menu.gameObject()->FindChild("Panel");
    ASSERT_TRUE(panelObject);
    const Rect panel = RectOf(panelObject);
    const platform::Screen& screen = application->engine().screen();
    EXPECT_TRUE(Inside(panel, Rect(0, 0, screen.width, screen.height), 1));
    EXPECT_TRUE(Near(target->Pixel({panel.xMin() + 6, panel.yMin() + 6}), kPanel, 4)) << "the panel's corner";

    // Every visible character of the game data, on the panel: the first chapter's two with their faces, the
    // others as silhouettes.
    const auto& elements = list.Elements();
    const auto visible = std::ranges::count_if(records->GetStaticModels(),
                                               [](const auto& record) { return record->isVisible; });
    ASSERT_EQ(elements.size(), static_cast<std::size_t>(visible));
    std::vector<std::string> unlocked;
    for (const auto& element : elements) {
        SCOPED_TRACE(element->StoryCharacterModel->id);
        EXPECT_TRUE(Inside(RectOf(element->gameObject()), panel, 1)) << "the tile lies on the panel";
        if (element->IsUnlocked()) {
            unlocked.push_back(element->StoryCharacterModel->id);
            EXPECT_GT(CountNear(*target, RectOf(element->unlockedCharacterImage), kSkin, 8), 300)
                << "its face";
        } else {
            EXPECT_GT(CountNear(*target, RectOf(element->lockedCharacterImage), kSilhouette, 8), 300)
                << "its silhouette";
        }
    }
    EXPECT_EQ(unlocked, (std::vector<std::string>{"GRANDPA", "MAYOR"}));

    // The first is the generic love interest, locked: the board shows the unknown page without a portrait.
    const Rect boardArea = RectOf(menu.characterStoryBoard);
    EXPECT_GT(Share(*target, boardArea, kBoard, 4), 0.3f);
    EXPECT_FALSE(board.characterFaceImage->gameObject()->activeInHierarchy());
    EXPECT_EQ(board.characterName->text, localization->Get("UNKNOWN_CHARACTER_NAME", "CHARACTERS"));

    // Tapping the grandpa turns the board to his page and marks him seen.
    CharacterElementWidget* grandpa = nullptr;
    for (const auto& element : elements)
        if (element->StoryCharacterModel->id == "GRANDPA") grandpa = element.Get();
    ASSERT_TRUE(grandpa);
    EXPECT_TRUE(grandpa->newCharacterAlertIcon->activeInHierarchy()) << "new until looked at";
    grandpa->CharacterButton()->onClick.Invoke();
    Frames(5);
    Draw("game_story_character.png");
    EXPECT_FALSE(grandpa->newCharacterAlertIcon->activeInHierarchy());
    EXPECT_FALSE(characters->IsNewStoryCharacterAvailable(*grandpa->StoryCharacterModel)) << "seen";
    EXPECT_GT(CountNear(*target, RectOf(board.characterFaceImage), kSkin, 8), 2000) << "his portrait";
    EXPECT_GT(CountNear(*target, RectOf(board.characterFaceImage->gameObject()->parent()), kPortraitBack, 8),
              500);
    for (const auto& label : {board.characterName, board.characterInfo}) {
        SCOPED_TRACE(label->gameObject()->name() + ": \"" + label->text + "\"");
        EXPECT_FALSE(label->text.empty());
        EXPECT_TRUE(Inside(RectOf(label), boardArea, 1));
        EXPECT_GT(CountNear(*target, RectOf(label), Color32{255, 255, 255, 255}, 60) +
                      CountNear(*target, RectOf(label), Color32{245, 230, 240, 255}, 60),
                  20)
            << "the text is written";
    }

    controller->menu->OnCloseButtonClicked();
    Frames(30);
    EXPECT_FALSE(menu.gameObject()->activeInHierarchy());
    Draw("game_story_closed.png");
    EXPECT_FALSE(Near(target->Pixel({panel.xMin() + 6, panel.yMin() + 6}), kPanel, 4)) << "the panel is gone";
}

}  // namespace
}  // namespace platform::window
