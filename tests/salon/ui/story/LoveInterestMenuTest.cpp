// The love-interest menu over the real story rules on a headless salon interface: the candidates, the
// selection with its outline and info, the choice stored with the cut-scene's callback run once, closing
// only by choosing while a cut-scene waits, and scrolling only when the candidates do not fit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/ui/ScrollRect.h"
#include "salon/game/stories/ILoveInterestAnalytics.h"
#include "salon/rules/stories/eLoveInterest.h"
#include "salon/ui/menus/loveinterest/LoveInterestMenuController.h"
#include "salon/ui/story/StoryMenusRig.h"

namespace salon::ui::menus::loveinterest {
namespace {

using namespace storymenustest;

// Keeps the ids in sending order, so comparing the whole vector checks both which character was
// reported and that it was reported once.
struct RecordingAnalytics : game::stories::ILoveInterestAnalytics {
    std::vector<std::string> sent;
    void SendLoveInterestChosenAnalytics(const std::string& characterId) override {
        sent.push_back(characterId);
    }
};

class LoveInterestMenuTest : public ::testing::Test {
  public:
    // The controller is created and bound before BuildScreen, which passes it to the view as
    // listener and injects the list from the same container. The view exists only after
    // BuildScreen, so the controller receives it last, just before the UI system is initialized.
    void SetUp() override {
        rig.characters->Add("LOVE_INTEREST", "MAIN_CHAPTER_2");
        // GRANDPA is no candidate and stands between two that are, so the list indexes differ from
        // the record order: 0 is TOMAS, 1 is ELENA and 2 is CLARA.
        for (const char* id : {"TOMAS", "GRANDPA", "ELENA", "CLARA"})
            rig.characters->Add(id, "MAIN_CHAPTER_2");
        controller = std::make_shared<LoveInterestMenuController>();
        rig.container.Bind<LoveInterestMenuController>().FromInstance(controller);
        controller->InjectServices({.stories = rig.storySystem, .analytics = analytics});
        BuildScreen();
        controller->InjectDependencies(view, platform::Ref<core::ui::UISystem>(rig.ui.ui));
        rig.ui.ui->SetControllers({controller});
        rig.ui.ui->Initialize();
    }

    // Opens the menu the way a waiting cut-scene does and counts how often its callback runs. The
    // lambda holds the fixture's pointer, so it must not be run after the test has ended.
    void OpenForCutScene() {
        controller->ShowMenuWithHideCallback([this] { ++callbacks; });
        rig.ui.Steps();
    }
    [[nodiscard]] bool IsOpen() const { return rig.ui.ui->CurrentMenu() == view.Get(); }
    // at() throws for a missing index, so a list that came out too short fails the test instead of
    // reading past its end.
    [[nodiscard]] LoveInterestCharacterWidget& Element(std::size_t index) const {
        return *view->loveInterestCharacterDisplayerWidget->Elements().at(index);
    }
    // One frame is enough, as a selection involves no fade.
    void Tap(std::size_t index) {
        Element(index).characterButton->onClick.Invoke();
        rig.ui.Steps(1);
    }
    // Runs the full set of frames, so a close started by the button has finished when the caller
    // asks IsOpen.
    void PressSelect() {
        view->selectButton->onClick.Invoke();
        rig.ui.Steps();
    }
    // Returns all outlined candidates, so comparing with a one-element list also proves that no
    // other outline was left on.
    [[nodiscard]] std::vector<std::string> Outlined() const {
        std::vector<std::string> ids;
        for (const auto& element : view->loveInterestCharacterDisplayerWidget->Elements())
            if (element->IsOutlined()) ids.push_back(element->StoryCharacterModel->id);
        return ids;
    }

    // Declared first and so destroyed last: the view, the controller and the other members go
    // before the interface they live on.
    StoryMenusRig rig;
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<LoveInterestMenuController> controller;
    platform::Ref<LoveInterestMenu> view;
    platform::Ref<platform::ui::ScrollRect> scroll;
    int callbacks = 0;

  private:
    void BuildScreen() {
        auto object = rig.Object("LoveInterestMenu", rig.ui.root);
        object->SetActive(false);
        view = object->AddComponent<LoveInterestMenu>();
        view->InjectDependencies(rig.ui.ui, rig.ui.sounds);
        view->InjectServices(
            {.assets = rig.sprites, .listener = controller, .localization = rig.localization});
        view->backgroundCloseButton = rig.Child<platform::ui::Button>(object, "Backdrop");
        view->selectButton = rig.Child<core::ui::ButtonBase>(object, "Select");
        auto info = rig.Object("Info", object);
        view->characterInfo = info;
        view->characterName = rig.Child<platform::ui::Text>(info, "Name");
        view->characterBaseImage = rig.Child<platform::ui::Image>(info, "Base");
        view->characterFaceImage = rig.Child<platform::ui::Image>(info, "Face");

        auto scrollObject = rig.Object("Scroll", object);
        scroll = scrollObject->AddComponent<platform::ui::ScrollRect>();
        auto listObject = rig.Object("List", scrollObject);
        auto list = listObject->AddComponent<LoveInterestCharacterDisplayerWidget>();
        list->loveInterestCharactersParent = rig.Object("Candidates", listObject);
        list->charactersScrollRect = scroll;
        // The pattern for the list's entries. It sits outside the "Candidates" parent and stays
        // inactive, so it does not appear as a candidate itself, and its outline is off to begin
        // with.
        auto templateObject = rig.Object("CandidateTemplate", object);
        templateObject->SetActive(false);
        auto element = templateObject->AddComponent<LoveInterestCharacterWidget>();
        element->characterButton = templateObject->AddComponent<core::ui::ButtonBase>();
        element->characterImage = rig.Child<platform::ui::Image>(templateObject, "Icon");
        element->outline = rig.Object("Outline", templateObject);
        element->outline->SetActive(false);
        // The blueprint, the parent and the scroll view are all in place before the list is
        // injected and handed to the view.
        list->loveInterestCharacterWidgetBlueprint = element;
        rig.container.Inject(list);
        view->loveInterestCharacterDisplayerWidget = list;
    }
};

TEST_F(LoveInterestMenuTest, TheFirstOpeningListsTheCandidatesWithNothingSelected) {
    // Sprite names come from the id in lower case, so TOMAS needs icon_tomas. They are registered
    // before the opening, which is when the icons are looked up.
    rig.sprites->known = {"icon_tomas", "icon_elena", "icon_clara"};
    OpenForCutScene();
    ASSERT_TRUE(IsOpen());
    std::vector<std::string> shown;
    for (const auto& element : view->loveInterestCharacterDisplayerWidget->Elements())
        shown.push_back(element->StoryCharacterModel->id + ":" + element->characterImage->sprite);
    // Five records were added and three remain, in the order they were added.
    EXPECT_EQ(shown, (std::vector<std::string>{"TOMAS:icon_tomas", "ELENA:icon_elena", "CLARA:icon_clara"}))
        << "neither the generic record nor a non-candidate";
    EXPECT_TRUE(Outlined().empty());
    EXPECT_FALSE(view->characterInfo->activeSelf());
    EXPECT_FALSE(view->selectButton->Interactable());
}

TEST_F(LoveInterestMenuTest, TappingACandidateOutlinesItAndShowsItsInfoAndASecondTapMovesThem) {
    // The portrait has two parts, a base and a face, and this menu asks for the smiling face:
    // TOMAS gives tomas_base and tomas_smile.
    rig.sprites->known = {"tomas_base", "tomas_smile", "elena_base", "elena_smile"};
    OpenForCutScene();
    Tap(0);
    EXPECT_EQ(Outlined(), std::vector<std::string>{"TOMAS"});
    EXPECT_TRUE(view->characterInfo->activeSelf());
    EXPECT_TRUE(view->selectButton->Interactable());
    EXPECT_EQ(view->characterName->text, rig.localization->Get("TOMAS_NAME", "CHARACTERS"));
    EXPECT_EQ(view->characterBaseImage->sprite, "tomas_base");
    EXPECT_EQ(view->characterFaceImage->sprite, "tomas_smile");

    // Nothing is deselected by hand, so the outline on TOMAS has to be removed by selecting ELENA.
    Tap(1);
    EXPECT_EQ(Outlined(), std::vector<std::string>{"ELENA"});
    EXPECT_EQ(view->characterName->text, rig.localization->Get("ELENA_NAME", "CHARACTERS"));
    EXPECT_EQ(view->characterFaceImage->sprite, "elena_smile");
}

TEST_F(LoveInterestMenuTest, ChoosingStoresTheLoveInterestRunsTheCallbackOnceAndCloses) {
    OpenForCutScene();
    Tap(2);
    // Raised directly instead of through PressSelect, whose frames would hide whether the callback
    // runs at once or after the fade.
    view->selectButton->onClick.Invoke();
    // The story system keeps the choice as a plain int, hence the cast of the enum value.
    EXPECT_EQ(rig.storySystem->LoveInterest(), static_cast<int>(rules::eLoveInterest::CLARA));
    EXPECT_EQ(callbacks, 1) << "at once, while the menu fades out";
    EXPECT_EQ(analytics->sent, std::vector<std::string>{"CLARA"});
    rig.ui.Steps();
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(view->gameObject()->activeSelf());

    // A later opening without a cut-scene does not raise the old one's event again.
    controller->ShowMenu();
    rig.ui.Steps();
    EXPECT_TRUE(view->selectButton->Interactable()) << "the selection survives the closing";
    EXPECT_EQ(Outlined(), std::vector<std::string>{"CLARA"});
    // The selection made before is still valid, so the button closes the menu without a new tap,
    // and the callback count stays at 1.
    PressSelect();
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(IsOpen());
}

// A cut-scene waits on the callback, which only the controller's own closing runs: any other way out would
// leave it waiting for good.
TEST_F(LoveInterestMenuTest, WhileACutSceneWaitsOnlyTheSelectButtonClosesTheMenu) {
    OpenForCutScene();
    // A candidate is selected first, so the menu has a valid choice pending and the refusals below
    // come from the waiting cut-scene.
    Tap(0);
    rig.ui.PressBack();
    rig.ui.Steps();
    EXPECT_TRUE(IsOpen()) << "the back key";
    view->backgroundCloseButton->onClick.Invoke();
    rig.ui.Steps();
    EXPECT_TRUE(IsOpen()) << "the background";
    // Neither refused attempt may use up the callback, or the real choice below would have nothing
    // left to run.
    EXPECT_EQ(callbacks, 0);

    PressSelect();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(callbacks, 1);

    // Without a waiting cut-scene the background closes it as any screen.
    controller->ShowMenu();
    rig.ui.Steps();
    ASSERT_TRUE(IsOpen());
    view->backgroundCloseButton->onClick.Invoke();
    rig.ui.Steps();
    EXPECT_FALSE(IsOpen());
}

TEST_F(LoveInterestMenuTest, TheListScrollsOnlyWithMoreThanFourCandidates) {
    OpenForCutScene();
    ASSERT_EQ(view->loveInterestCharacterDisplayerWidget->Elements().size(), 3u);
    EXPECT_FALSE(scroll->enabled());
    PressSelect();  // nothing selected: it stays open
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(callbacks, 0);

    struct Case {
        const char* added;
        std::size_t shown;
        bool scrolls;
    };
    // The rows build on each other, so their order matters. Three candidates plus BRUNO make 4 and
    // the list stays fixed; the second TOMAS record makes 5 and turns scrolling on. Candidates
    // sharing an id are counted separately.
    for (const Case& row : {Case{"BRUNO", 4, false}, Case{"TOMAS", 5, true}}) {
        SCOPED_TRACE(row.added);
        rig.characters->Add(row.added, "MAIN_CHAPTER_2");
        // Refreshes the open menu in place. Hooks left over from the earlier filling would show as
        // a listener count above 1, and a single tap would then be handled more than once.
        view->Refresh();
        EXPECT_EQ(view->loveInterestCharacterDisplayerWidget->Elements().size(), row.shown);
        EXPECT_EQ(scroll->enabled(), row.scrolls);
        for (const auto& element : view->loveInterestCharacterDisplayerWidget->Elements())
            EXPECT_EQ(element->characterButton->onClick.listenerCount(), 1u);
    }
}

}  // namespace
}  // namespace salon::ui::menus::loveinterest
