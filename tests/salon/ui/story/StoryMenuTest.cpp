// The story menu over the real story-character rules on a headless salon interface: the list of visible
// characters with icons, silhouettes and new badges, the story board of the selected one, the chosen love
// interest in place of the generic entry, and the HUD's new-character alert following what was looked at.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "salon/rules/stories/eLoveInterest.h"
#include "salon/ui/hud/VeskoMainMenu.h"
#include "salon/ui/menus/story/StoryMenuController.h"
#include "salon/ui/story/StoryMenusRig.h"

namespace salon::ui::menus::story {
namespace {

using namespace storymenustest;

// Three different colours, so a background alone tells an element's state. The blueprint is set up
// with the same constants that the tests compare against.
constexpr platform::Color kSelected{0.9f, 0.5f, 0.6f, 1};
constexpr platform::Color kUnlocked{1, 1, 1, 1};
constexpr platform::Color kLocked{0.5f, 0.5f, 0.5f, 1};

class StoryMenuTest : public ::testing::Test {
  public:
    // Five records, of which two are hidden by the third argument. The visible ones give the
    // indexes used throughout: 0 is GRANDPA, 1 is MAYOR and 2 is LOVE_INTEREST. Playing
    // MAIN_CHAPTER_1 unlocks the first two, while the third needs MAIN_CHAPTER_2.
    void SetUp() override {
        rig.characters->Add("GRANDPA", "MAIN_CHAPTER_1");
        rig.characters->Add("EXTRA", "MAIN_CHAPTER_1", false);
        rig.characters->Add("MAYOR", "MAIN_CHAPTER_1");
        rig.characters->Add("LOVE_INTEREST", "MAIN_CHAPTER_2");
        rig.characters->Add("ELENA", "MAIN_CHAPTER_2", false);
        // The gaps matter as much as the entries. There is no happy face for GRANDPA, which makes
        // the board take the neutral one, and no silhouette for LOVE_INTEREST, which makes its
        // element take "not_found".
        rig.sprites->known = {"icon_grandpa", "icon_grandpa_selected",
                              "grandpa_base", "grandpa_neutral",
                              "icon_mayor",   "icon_mayor_selected",
                              "mayor_base",   "mayor_happy",
                              "icon_elena",   "elena_base",
                              "elena_happy",  "icon_love_interest",
                              "unknown",      "not_found"};
        controller = std::make_shared<StoryMenuController>();
        rig.container.Bind<StoryMenuController>().FromInstance(controller);
        // Injects the board and the list from the container, so the controller has to be bound
        // before this call. It also creates the view that the next line passes on.
        BuildScreen();
        controller->InjectDependencies(view, platform::Ref<core::ui::UISystem>(rig.ui.ui));
        rig.ui.ui->SetControllers({controller});
        rig.ui.ui->Initialize();
    }

    void Open() {
        controller->Show();
        rig.ui.Steps();
    }
    // The frames after the click let the closing finish, so a following Open starts from a closed
    // menu.
    void Close() {
        view->OnCloseButtonClicked();
        rig.ui.Steps();
    }
    // Looks the element up again on each call. A reference kept by a test is good only until the
    // menu is reopened, because the list is then rebuilt.
    [[nodiscard]] CharacterElementWidget& Element(std::size_t index) const {
        return *view->CharactersDisplayer()->Elements().at(index);
    }
    // Goes through the button's click event, so a missing or doubled hook on the element affects
    // the tests as it would a player.
    void Tap(std::size_t index) {
        Element(index).CharacterButton()->onClick.Invoke();
        rig.ui.Steps(1);
    }
    [[nodiscard]] CharacterStoryBoard& Board() const { return *view->CharacterStoryBoardWidget(); }
    // Reads the same "CHARACTERS" sheet as the board, so expected names and descriptions do not
    // depend on the wording or the language.
    [[nodiscard]] std::string Text(const std::string& key) const {
        return rig.localization->Get(key, "CHARACTERS");
    }

    StoryMenusRig rig;
    std::shared_ptr<StoryMenuController> controller;
    platform::Ref<StoryMenu> view;

  private:
    // Fills the board, the list and the element pattern before injecting the board and the list,
    // and assigns each to the view once it is ready.
    void BuildScreen() {
        auto object = rig.Object("StoryMenu", rig.ui.root);
        object->SetActive(false);
        view = object->AddComponent<StoryMenu>();
        view->InjectDependencies(rig.ui.ui, rig.ui.sounds);

        auto boardObject = rig.Object("Board", object);
        auto board = boardObject->AddComponent<CharacterStoryBoard>();
        board->characterBaseImage = rig.Child<platform::ui::Image>(boardObject, "Base");
        board->characterFaceImage = rig.Child<platform::ui::Image>(boardObject, "Face");
        board->characterName = rig.Child<platform::ui::Text>(boardObject, "Name");
        board->characterInfo = rig.Child<platform::ui::Text>(boardObject, "Info");
        board->unknownCharacterSprite = "unknown";
        rig.container.Inject(board);
        view->characterStoryBoard = board;

        auto listObject = rig.Object("List", object);
        auto list = listObject->AddComponent<CharactersDisplayerWidget>();
        list->characterElementsParent = rig.Object("Elements", listObject);
        // The pattern copied for each character. It is inactive and lies outside the "Elements"
        // parent, so it does not show up in the list.
        auto templateObject = rig.Object("ElementTemplate", object);
        templateObject->SetActive(false);
        auto element = templateObject->AddComponent<CharacterElementWidget>();
        element->characterButton = templateObject->AddComponent<core::ui::ButtonBase>();
        // The pattern has two alternative halves, each with its own background and icon. An
        // element shows one of them, depending on whether its character is unlocked.
        auto unlocked = rig.Object("Unlocked", templateObject);
        element->unlockedCharacter = unlocked;
        element->unlockedBackgroundImage = unlocked->AddComponent<platform::ui::Image>();
        element->unlockedCharacterImage = rig.Child<platform::ui::Image>(unlocked, "Icon");
        auto locked = rig.Object("Locked", templateObject);
        element->lockedCharacter = locked;
        element->lockedBackgroundImage = locked->AddComponent<platform::ui::Image>();
        element->lockedCharacterImage = rig.Child<platform::ui::Image>(locked, "Icon");
        element->newCharacterAlertIcon = rig.Object("Badge", templateObject);
        element->lockedCharacterNotFoundSprite = "not_found";
        element->selectedColor = kSelected;
        element->unlockedUnselectedColor = kUnlocked;
        element->lockedUnselectedColor = kLocked;
        list->characterElementWidgetBlueprint = element;
        rig.container.Inject(list);
        view->charactersDisplayerWidget = list;
    }
};

TEST_F(StoryMenuTest, OpeningListsTheVisibleCharactersAndMarksTheFirstAsSeen) {
    // Played before opening, because the menu works out what is unlocked when it fills the list.
    rig.Play("MAIN_CHAPTER_1");
    Open();

    ASSERT_EQ(view->CharactersDisplayer()->Elements().size(), 3u) << "the hidden record is left out";
    EXPECT_EQ(Element(0).StoryCharacterModel->id, "GRANDPA");
    EXPECT_EQ(Element(1).StoryCharacterModel->id, "MAYOR");
    EXPECT_EQ(view->SelectedCharacterElement(), &Element(0));

    // The first is unlocked and new: selecting it on opening marks it seen, so its badge is gone at once.
    EXPECT_TRUE(rig.characters->checked.contains("GRANDPA"));
    EXPECT_FALSE(Element(0).newCharacterAlertIcon->activeSelf());
    EXPECT_TRUE(Element(0).unlockedCharacter->activeSelf());
    // The selected element uses the icon's "_selected" variant as well as the selected colour; the
    // mayor below keeps the plain icon.
    EXPECT_EQ(Element(0).unlockedCharacterImage->sprite, "icon_grandpa_selected");
    EXPECT_EQ(Element(0).unlockedBackgroundImage->color, kSelected);
    // The second is new until looked at.
    EXPECT_TRUE(Element(1).newCharacterAlertIcon->activeSelf());
    EXPECT_EQ(Element(1).unlockedCharacterImage->sprite, "icon_mayor");
    EXPECT_EQ(Element(1).unlockedBackgroundImage->color, kUnlocked);

    // The board: its portrait, with the neutral face where no happy one exists, and its texts.
    EXPECT_TRUE(Board().IsUnlocked());
    EXPECT_EQ(Board().characterBaseImage->sprite, "grandpa_base");
    EXPECT_EQ(Board().characterFaceImage->sprite, "grandpa_neutral");
    EXPECT_TRUE(Board().characterFaceImage->gameObject()->activeSelf());
    EXPECT_EQ(Board().characterName->text, Text("GRANDPA_NAME"));
    EXPECT_EQ(Board().characterInfo->text, Text("GRANDPA_DESC"));
    // Were a missing entry to come back as its own key, the two comparisons above would match
    // without any real text. This rules that out.
    EXPECT_NE(Board().characterName->text, "GRANDPA_NAME") << "the sheet has the text";
}

TEST_F(StoryMenuTest, ALockedCharacterIsASilhouetteWithTheUnknownPageAndIsNotMarkedSeen) {
    rig.Play("MAIN_CHAPTER_1");
    Open();
    // The reference is kept across the taps below, which works because a tap changes the selection
    // without rebuilding the list.
    CharacterElementWidget& locked = Element(2);
    ASSERT_EQ(locked.StoryCharacterModel->id, "LOVE_INTEREST");
    EXPECT_FALSE(locked.unlockedCharacter->activeSelf());
    EXPECT_TRUE(locked.lockedCharacter->activeSelf());
    EXPECT_EQ(locked.lockedCharacterImage->sprite, "not_found") << "no silhouette sprite of its own";
    // Being locked takes precedence over being new: no badge is shown although nobody has looked
    // at this character.
    EXPECT_FALSE(locked.newCharacterAlertIcon->activeSelf());

    // A locked element can be selected like the others; what differs is the page on the board and
    // the absence of a seen mark.
    Tap(2);
    EXPECT_EQ(view->SelectedCharacterElement(), &locked);
    EXPECT_EQ(locked.lockedBackgroundImage->color, kSelected);
    EXPECT_EQ(Element(0).unlockedBackgroundImage->color, kUnlocked) << "the old selection is unselected";
    EXPECT_FALSE(rig.characters->checked.contains("LOVE_INTEREST"));
    EXPECT_FALSE(Board().IsUnlocked());
    // The portrait objects themselves are switched off, so whatever sprites the first character
    // left on them cannot show through.
    EXPECT_FALSE(Board().characterBaseImage->gameObject()->activeSelf());
    EXPECT_FALSE(Board().characterFaceImage->gameObject()->activeSelf());
    EXPECT_EQ(Board().characterName->text, Text("UNKNOWN_CHARACTER_NAME"));
    EXPECT_EQ(Board().characterInfo->text, Text("UNKNOWN_CHARACTER_DESC"));

    // Tapping the selected one again keeps it selected.
    Tap(2);
    EXPECT_EQ(view->SelectedCharacterElement(), &locked);
    EXPECT_EQ(locked.lockedBackgroundImage->color, kSelected);
}

TEST_F(StoryMenuTest, TheChosenLoveInterestTakesTheGenericEntrysPlace) {
    rig.Play("MAIN_CHAPTER_1");
    // With both chapters played the generic entry is unlocked too, so what keeps it in the list is
    // the missing choice, not a lock.
    rig.Play("MAIN_CHAPTER_2");
    Open();
    EXPECT_EQ(Element(2).StoryCharacterModel->id, "LOVE_INTEREST") << "nobody chosen yet";
    // The choice is made while the menu is closed, and the next opening picks it up when it builds
    // the list again.
    Close();

    rig.storySystem->SetLoveInterest(static_cast<int>(rules::eLoveInterest::ELENA));
    Open();
    // Still three: ELENA appears although her own record is hidden, and LOVE_INTEREST drops out in
    // exchange at the same position.
    ASSERT_EQ(view->CharactersDisplayer()->Elements().size(), 3u);
    CharacterElementWidget& chosen = Element(2);
    EXPECT_EQ(chosen.StoryCharacterModel->id, "ELENA");
    EXPECT_EQ(chosen.unlockedCharacterImage->sprite, "icon_elena");
    // The replacement counts as new in its own right and keeps its badge until tapped, since
    // opening selects index 0.
    EXPECT_TRUE(chosen.newCharacterAlertIcon->activeSelf());
    Tap(2);
    EXPECT_TRUE(rig.characters->checked.contains("ELENA"));
    EXPECT_EQ(Board().characterBaseImage->sprite, "elena_base");
    // The happy face is preferred when the sprite exists; compare GRANDPA, who falls back to the
    // neutral one.
    EXPECT_EQ(Board().characterFaceImage->sprite, "elena_happy");
    EXPECT_EQ(Board().characterName->text, Text("ELENA_NAME"));
    EXPECT_EQ(Board().characterInfo->text, Text("ELENA_DESC"));
}

// Elements come back from the pool on every opening: each must still answer a tap exactly once, and the
// selection returns to the first.
TEST_F(StoryMenuTest, ReopeningRebuildsTheListWithOneHookPerElementAndSelectsTheFirst) {
    rig.Play("MAIN_CHAPTER_1");
    Open();
    // Moves the selection off the first element, so its return there after reopening is a real
    // change and the old highlight has to be cleared.
    Tap(1);
    Close();
    Open();
    EXPECT_EQ(view->SelectedCharacterElement(), &Element(0));
    EXPECT_EQ(Element(1).unlockedBackgroundImage->color, kUnlocked);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Element(i).CharacterButton()->onClick.listenerCount(), 1u) << "element " << i;
    // The rebuilt hook must also lead to the right character: tapping index 1 has to bring up the
    // mayor's page.
    Tap(1);
    EXPECT_EQ(view->SelectedCharacterElement(), &Element(1));
    EXPECT_EQ(Board().characterName->text, Text("MAYOR_NAME"));
}

TEST_F(StoryMenuTest, WithoutVisibleCharactersNothingIsSelectedAndTheBoardKeepsItsContent) {
    // The records are held as pointers to const, so the flag can be changed only by casting that
    // away. It is done before opening, when the list is still to be filled.
    for (auto& record : rig.characters->records)
        std::const_pointer_cast<rules::StoryCharacterStaticModel>(record)->isVisible = false;
    // A marker that is no character's text. If the opening wrote anything to the board's name, it
    // would be replaced.
    Board().characterName->text = "before";
    Open();
    EXPECT_TRUE(view->CharactersDisplayer()->Elements().empty());
    EXPECT_EQ(view->SelectedCharacterElement(), nullptr);
    EXPECT_EQ(Board().characterName->text, "before");
}

// The HUD's alert badge follows the rules once the menu closes: it stays while a new character is left.
TEST_F(StoryMenuTest, ClosingAfterLookingAtEveryNewCharacterClearsTheHudAlert) {
    // This test needs a HUD, which the fixture does not build. Its alert icon is assigned before
    // it is injected, and it is registered as the main menu so that RefreshAlertIcons reaches it.
    auto hudObject = rig.Object("Hud", rig.ui.root);
    auto hud = hudObject->AddComponent<hud::VeskoMainMenu>();
    hud->newCharacterAlertIcon = rig.Object("NewCharacterAlert", hudObject);
    rig.container.Inject(hud);
    hud->InjectDependencies(rig.ui.ui, rig.ui.sounds);
    rig.ui.ui->mainMenu_ = hud;
    rig.Play("MAIN_CHAPTER_1");
    rig.ui.ui->RefreshAlertIcons();
    // Confirms that the alert is on with GRANDPA and MAYOR both new; otherwise the final check
    // could pass without anything having been cleared.
    ASSERT_TRUE(hud->newCharacterAlertIcon->activeSelf());

    // Opening marks GRANDPA as seen through the automatic first selection, and MAYOR stays new
    // because nobody tapped him.
    Open();
    Close();
    EXPECT_TRUE(hud->newCharacterAlertIcon->activeSelf()) << "the mayor is still new";
    Open();
    // Marks the last new character as seen. LOVE_INTEREST is still locked and does not keep the
    // alert on.
    Tap(1);
    Close();
    EXPECT_FALSE(hud->newCharacterAlertIcon->activeSelf());
}

}  // namespace
}  // namespace salon::ui::menus::story
