/*
 * Builds the stories widget by hand on a headless engine and checks which faces it shows, how it
 * counts stories and how its tab slides. The fixture shares the employee and story stubs with the
 * widget's container, so a test may fill them before or after Create, as long as Refresh follows.
 * Refresh rebuilds the faces, and Faces turns them into strings for comparison. Slides advance
 * with the engine, so their end state is checked after Steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "salon/ui/hud/widgets/HudWidgetsRig.h"
#include "salon/ui/hud/widgets/NewEventWidget.h"
#include "salon/ui/hud/widgets/StoriesDisplayerWidget.h"

namespace salon::ui::hud {
namespace {

using platform::Ref;

// The stories tab as the HUD holds it: the tab button, the sliding tab with the faces' container, and the
// face template beside them; its "too many stories" notice goes to a real banner.
class StoriesDisplayerWidgetTest : public ::testing::Test {
  public:
    // The stubs are bound under their interface types, while the fixture keeps the concrete
    // pointers to fill them. Member initializers run first, so both objects exist here.
    StoriesDisplayerWidgetTest() {
        rig.container.Bind<rules::IEmployeesSystem>().FromInstance(
            std::shared_ptr<rules::IEmployeesSystem>(employees));
        rig.container.Bind<rules::IStorySystem>().FromInstance(std::shared_ptr<rules::IStorySystem>(stories));
    }

    // Leaves widget and banner ready to use; both references are unset until this has run.
    // maxShown caps the faces, not the counted stories.
    void Create(int maxShown = 4) {
        widget = rig.Widget<StoriesDisplayerWidget>("Stories");
        const auto root = widget->gameObject();
        widget->canvasGroup = root->AddComponent<platform::ui::CanvasGroup>();
        widget->storiesDisplayerButton = rig.Child<NewStoriesButtonWidget>(root, "Button");
        widget->storiesAmountLabel = rig.Child<platform::ui::Text>(root, "Amount");
        auto tab = rig.engine.world().CreateGameObject("Tab", root);
        // Width 0 is the tab's closed state. The slide test expects it to grow to the 470 of the
        // container below.
        tab->AddComponent<platform::ui::RectTransform>()->sizeDelta = {0, 110};
        widget->storiesTabGroup = tab->AddComponent<platform::ui::CanvasGroup>();
        auto container = rig.engine.world().CreateGameObject("Container", tab);
        widget->storyElementsContainer = container->AddComponent<platform::ui::RectTransform>();
        widget->storyElementsContainer->sizeDelta = {470, 110};

        auto templateObject = rig.engine.world().CreateGameObject("StoryElementTemplate", root);
        // The template stays inactive because it is the pattern for the faces and not a face
        // itself.
        templateObject->SetActive(false);
        auto element = templateObject->AddComponent<StoryElementWidget>();
        element->canvasGroup = templateObject->AddComponent<platform::ui::CanvasGroup>();
        element->faceImage = rig.Child<platform::ui::Image>(templateObject, "Face");
        element->storiesAmountLabel = rig.Child<platform::ui::Text>(templateObject, "Amount");
        widget->storyElementWidgetBlueprint = element;
        widget->maxShowingStoriesAmount = maxShown;

        banner = rig.Widget<NewEventWidget>("Banner");
        banner->eventLabel = rig.Child<platform::ui::Text>(banner->gameObject(), "Label");
        banner->Initialize();
        // Each post is recorded before the banner gets it, so notices also counts repeats that the
        // banner drops. An entry reads icon|text|badge, or ends in none without the alert.
        widget->SetNotifier([this](const std::string& icon, const std::string& text, bool showAlert) {
            notices.push_back(icon + "|" + text + "|" + (showAlert ? "badge" : "none"));
            banner->Notify(icon, text, showAlert);
        });
        widget->Initialize();
        widget->SubscribeToEvents();
    }

    // Ten steps at the default delta advance 0.5 s, which the tests below rely on to outlast one
    // slide.
    void Steps(int count, float delta = 0.05f) {
        for (int i = 0; i < count; ++i) rig.engine.Step(delta);
    }

    // One string per face in display order, as object name, sprite and story count: Leo with two
    // stories gives StoryElementWidgetEMPLOYEE_LEO:icon_head_leo:2.
    std::vector<std::string> Faces() const {
        std::vector<std::string> faces;
        for (const auto& element : widget->Elements())
            faces.push_back(element->gameObject()->name() + ":" + element->faceImage->sprite + ":" +
                            element->storiesAmountLabel->text);
        return faces;
    }

    // Declared first and so destroyed last, after the widget references below are gone.
    hudtest::HudRig rig;
    // Must stay above stories, whose initializer takes this pointer.
    std::shared_ptr<employeestest::EmployeesStub> employees =
        std::make_shared<employeestest::EmployeesStub>();
    std::shared_ptr<hudwidgetstest::EmployeeStories> stories =
        std::make_shared<hudwidgetstest::EmployeeStories>(employees);
    Ref<StoriesDisplayerWidget> widget;
    Ref<NewEventWidget> banner;
    std::vector<std::string> notices;
};

TEST_F(StoriesDisplayerWidgetTest, FiveEmployeesWithStoriesShowFourFacesAndCountEveryStory) {
    for (const char* id : {"EMPLOYEE_ANA", "EMPLOYEE_LEO", "EMPLOYEE_NINA", "EMPLOYEE_OMAR", "EMPLOYEE_PIA"})
        employees->records.push_back(hudwidgetstest::Employee(id));
    // With 20, both of Leo's stories are playable, needing 20 and 10. The dearer one is added
    // first, so list order cannot explain why LEO_1 is picked.
    employees->attended["EMPLOYEE_LEO"] = 20;
    stories->Add("LEO_2", "EMPLOYEE_LEO", 20);
    stories->Add("LEO_1", "EMPLOYEE_LEO", 10);
    stories->Add("ANA_1", "EMPLOYEE_ANA");
    stories->Add("NINA_1", "EMPLOYEE_NINA");
    stories->Add("OMAR_1", "EMPLOYEE_OMAR");
    stories->Add("PIA_1", "EMPLOYEE_PIA");
    // No employee record matches this id, so the story gets no face, yet it is part of the total.
    stories->Add("NOBODY_1", "EMPLOYEE_NOBODY");
    // A played story drops out of both numbers: Ana's face still says 1.
    stories->Add("ANA_0", "EMPLOYEE_ANA")->Model()->played = true;
    Create(4);

    widget->Refresh();
    // In the employees' order; an employee's face stands for the story that needs the least.
    EXPECT_EQ(Faces(), (std::vector<std::string>{"StoryElementWidgetEMPLOYEE_ANA:icon_head_ana:1",
                                                 "StoryElementWidgetEMPLOYEE_LEO:icon_head_leo:2",
                                                 "StoryElementWidgetEMPLOYEE_NINA:icon_head_nina:1",
                                                 "StoryElementWidgetEMPLOYEE_OMAR:icon_head_omar:1"}));
    EXPECT_EQ(widget->Elements()[1]->Story()->Model()->id(), "LEO_1");
    // Eight stories were added and one is played, which leaves 7. Pia's is among them although her
    // face is past the maximum of four.
    EXPECT_EQ(widget->PlayableStoriesAmount(), 7);
    EXPECT_EQ(widget->storiesAmountLabel->text, "7");
    EXPECT_FLOAT_EQ(widget->canvasGroup->alpha, 1.0f);
    const std::string notice =
        std::string("icon_summary|") + rig.localization->Get("UI_MAXIMUM_STORIES_REACHED", "UI") + "|badge";
    EXPECT_EQ(notices, std::vector<std::string>{notice});
    // Guards the comparison above: if the lookup merely echoed its key, both sides would match
    // without any translated text.
    EXPECT_NE(rig.localization->Get("UI_MAXIMUM_STORIES_REACHED", "UI"), "UI_MAXIMUM_STORIES_REACHED");

    // Every rebuild posts it again; the banner plays it once while it is on screen.
    widget->Refresh();
    EXPECT_EQ(notices.size(), 2u);
    EXPECT_EQ(widget->Elements().size(), 4u);
    EXPECT_TRUE(banner->IsPlaying());
    EXPECT_EQ(banner->Queued(), 0u);
}

// The main chapters belong to no employee: their face comes first and bears the bare name the story
// tutorial's pointer looks for; it counts within the shown maximum.
TEST_F(StoriesDisplayerWidgetTest, TheMainChaptersShowOneFaceBeforeTheEmployeesNamedForThePointer) {
    employees->records.push_back(hudwidgetstest::Employee("EMPLOYEE_ANA"));
    employees->records.push_back(hudwidgetstest::Employee("EMPLOYEE_LEO"));
    stories->Add("ANA_1", "EMPLOYEE_ANA");
    stories->Add("LEO_1", "EMPLOYEE_LEO");
    employees->attended[""] = 500;  // what the stub's stories of no employee read as their resource
    // Added before the cheaper chapter, so the face standing for MAIN_CHAPTER_2 shows that the
    // lowest need wins. The 500 set above is just enough for this one.
    stories->Add("MAIN_CHAPTER_3", "", 500);
    stories->Add("MAIN_CHAPTER_2", "", 200);
    Create(2);

    widget->Refresh();
    // The two places go to the main chapters and Ana. Leo has no face but still counts towards the
    // 4 below, and leaving him out posts the notice.
    EXPECT_EQ(Faces(), (std::vector<std::string>{"StoryElementWidget:icon_head_:2",
                                                 "StoryElementWidgetEMPLOYEE_ANA:icon_head_ana:1"}));
    EXPECT_EQ(widget->Elements()[0]->Story()->Model()->id(), "MAIN_CHAPTER_2");
    EXPECT_EQ(widget->PlayableStoriesAmount(), 4);
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(StoriesDisplayerWidgetTest, TheTabSlidesInAndOutOnlyWithAPlayableStoryAndOneSlideAtATime) {
    employees->records.push_back(hudwidgetstest::Employee("EMPLOYEE_ANA"));
    Create();
    widget->Refresh();
    // Nothing to play: invisible, inert, and the tab stays out.
    EXPECT_FLOAT_EQ(widget->canvasGroup->alpha, 0.0f);
    EXPECT_FALSE(widget->canvasGroup->interactable);
    EXPECT_FALSE(widget->canvasGroup->blocksRaycasts);
    widget->storiesDisplayerButton->onClick.Invoke();
    EXPECT_FALSE(widget->StoriesTabIsIn());
    // Null tells the caller that no slide was started.
    EXPECT_EQ(widget->SlideInTab(), nullptr);

    stories->Add("ANA_1", "EMPLOYEE_ANA");
    widget->Refresh();
    ASSERT_EQ(widget->Elements().size(), 1u);
    const auto face = widget->Elements()[0];
    // The face exists as soon as Refresh returns but stays transparent until the tab has come in.
    EXPECT_FLOAT_EQ(face->canvasGroup->alpha, 0.0f);
    widget->storiesDisplayerButton->onClick.Invoke();
    // The flag flips when the slide starts, before any engine step, so it does not tell whether
    // the slide has finished.
    EXPECT_TRUE(widget->StoriesTabIsIn());
    EXPECT_EQ(widget->SlideOutTab(), nullptr);  // the slide in still runs
    Steps(10);
    EXPECT_FLOAT_EQ(
        widget->storiesTabGroup->gameObject()->GetComponent<platform::ui::RectTransform>()->sizeDelta.x,
        470.0f);
    EXPECT_FLOAT_EQ(face->canvasGroup->alpha, 1.0f);
    EXPECT_TRUE(face->canvasGroup->interactable);

    widget->storiesDisplayerButton->onClick.Invoke();
    EXPECT_FALSE(widget->StoriesTabIsIn());
    Steps(10);
    EXPECT_FLOAT_EQ(
        widget->storiesTabGroup->gameObject()->GetComponent<platform::ui::RectTransform>()->sizeDelta.x,
        0.0f);
    EXPECT_FLOAT_EQ(face->canvasGroup->alpha, 0.0f);
}

// With the tab in, Refresh starts a slide out and postpones the rebuild. Elements read straight
// after the call are therefore still the old ones: one face here, two after the slide.
TEST_F(StoriesDisplayerWidgetTest, ARefreshWithTheTabInSlidesItOutBeforeRebuilding) {
    employees->records.push_back(hudwidgetstest::Employee("EMPLOYEE_ANA"));
    employees->records.push_back(hudwidgetstest::Employee("EMPLOYEE_LEO"));
    stories->Add("ANA_1", "EMPLOYEE_ANA");
    Create();
    widget->Refresh();
    // Without a running slide the rest would test the plain refresh path, so the test stops here.
    ASSERT_TRUE(widget->SlideInTab());
    Steps(10);
    stories->Add("LEO_1", "EMPLOYEE_LEO");
    widget->Refresh();
    EXPECT_FALSE(widget->StoriesTabIsIn());
    EXPECT_EQ(widget->Elements().size(), 1u);  // rebuilt once the slide out ends
    Steps(10);
    EXPECT_EQ(widget->Elements().size(), 2u);
}

}  // namespace
}  // namespace salon::ui::hud
