/*
 * Opens, answers and closes the popups through their controllers inside a working UISystem, and
 * checks texts, visibility, callbacks and the stored review flag. PopupsTest builds the engine,
 * the input module and the UI root; the two derived fixtures each add one popup with its parts and
 * its controller. Controllers and views share that UISystem, whose menu stack tells whether a
 * popup is open. Transitions advance with the engine, so a test steps it after showing or hiding a
 * popup and before checking the outcome.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/kernel/GameSettings.h"
#include "core/ui/ButtonBase.h"
#include "core/ui/FilteredInputModule.h"
#include "core/ui/UISystem.h"
#include "modules/tutorials/Primary/ITutorialsService.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/objects/GameObject.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "salon/ui/framework/popups/ChoicePopupController.h"
#include "salon/ui/framework/popups/ErrorPopupController.h"
#include "salon/ui/framework/popups/GenericPopupController.h"
#include "salon/ui/framework/popups/LoadingPopupController.h"
#include "salon/ui/framework/popups/ReviewPopupController.h"

namespace salon::ui::framework {
namespace {

using platform::Ref;

// Answers whether a tutorial runs; the rest is never asked by the popups.
class TutorialFlag : public modules::tutorials::Primary::ITutorialsService {
  public:
    // Tests flip this between requests; it starts false so that a request is not held back by
    // default.
    bool running = false;
    bool IsAnyTutorialRunning() const override { return running; }
    void Initialize() override {}
    std::string FindTutorialToStart() const override { return {}; }
    void CompleteCompletedTutorials() override {}
    void StartTutorial(const std::string&) override {}
    void FinishTutorial(const std::string&) override {}
    void OnGameplayEventTriggered(const std::string&) override {}
    void Dispose() override {}
};

// The UI root with the popups under it; each test opens and closes them through their controllers and
// steps the engine so their 0.2 s transitions end.
class PopupsTest : public ::testing::Test {
  public:
    // The order matters: the input module, the containers and the main menu are all in place
    // before UISystem receives its dependencies and is initialised.
    void SetUp() override {
        engine.screen().SetResolution(1000, 2000);
        auto events = engine.world().CreateGameObject("EventSystem");
        events->AddComponent<platform::ui::EventSystem>();
        module = events->AddComponent<core::ui::FilteredInputModule>();
        root = engine.world().CreateGameObject("UI");
        root->AddComponent<platform::ui::Canvas>();
        ui = root->AddComponent<core::ui::UISystem>();
        ui->uiContainer_ = root->GetComponent<platform::ui::RectTransform>();
        ui->menusContainer_ =
            engine.world().CreateGameObject("Menus", root)->AddComponent<platform::ui::RectTransform>();
        ui->topBarRect_ =
            engine.world().CreateGameObject("Header", root)->AddComponent<platform::ui::RectTransform>();
        // A LoadingPopup serves as the main menu. It is created active, unlike the popups under
        // test, which start hidden.
        ui->mainMenu_ = Popup<LoadingPopup>("Main", true);
        ui->InjectDependencies(module);
        ui->Initialize();
    }

    template <class T>
    Ref<T> Popup(const std::string& name, bool active = false) {
        auto object = engine.world().CreateGameObject(name, root);
        // Set before the component is added, so a popup's component joins an object that already
        // has the wanted state.
        object->SetActive(active);
        return object->AddComponent<T>();
    }
    Ref<platform::ui::Text> Label(const std::string& name) {
        return engine.world().CreateGameObject(name, root)->AddComponent<platform::ui::Text>();
    }
    Ref<core::ui::ButtonBase> Button(const std::string& name) {
        return engine.world().CreateGameObject(name, root)->AddComponent<core::ui::ButtonBase>();
    }
    // Gives the controller its view and the UISystem before Initialize. The other direction is not
    // wired here: a test whose popup has buttons must still hand the controller to the view.
    template <class TController, class TView>
    std::shared_ptr<TController> ControllerOf(const Ref<TView>& view) {
        auto controller = std::make_shared<TController>();
        controller->InjectDependencies(view, ui);
        controller->Initialize();
        return controller;
    }
    // The defaults make 0.3 s, enough for one 0.2 s transition. Tests that look at the middle of a
    // transition call engine.Step(0.1f) once instead.
    void Steps(int count = 3, float delta = 0.1f) {
        for (int i = 0; i < count; ++i) engine.Step(delta);
    }
    // Invokes the event directly, so the button's place on the screen and whatever might cover it
    // play no part.
    static void Click(const Ref<core::ui::ButtonBase>& button) { button->onClick.Invoke(); }
    // The engine step lets the input take in the key press, and the Tick that follows gives
    // UISystem the chance to react to it. Releasing the key at the end makes the next call a new
    // press.
    void PressBack() {
        engine.input().PressKey(platform::KeyCode::Escape);
        engine.Step(0.016f);
        ui->Tick(0.016f);
        engine.input().ReleaseKey(platform::KeyCode::Escape);
    }
    // Compares identities in the menu stack. It says nothing about whether the popup's object is
    // active, which the tests check separately.
    bool IsOpen(const core::ui::Menu& menu) const {
        for (const auto& open : ui->menusStack())
            if (open.Get() == &menu) return true;
        return false;
    }

    platform::Engine engine;
    Ref<core::ui::FilteredInputModule> module;
    Ref<platform::GameObject> root;
    Ref<core::ui::UISystem> ui;
};

TEST_F(PopupsTest, LoadingPopupFillsEachMissingTextWithItsDefault) {
    auto localization = std::make_shared<platform::Localization>();
    ASSERT_TRUE(localization->SwitchLanguage(platform::LanguageCode::EN));
    auto view = Popup<LoadingPopup>("LoadingPopup");
    view->titleLabel = Label("Title");
    view->descriptionLabel = Label("Description");
    auto controller = ControllerOf<LoadingPopupController>(view);
    controller->InjectLocalization(localization);
    const std::string title = localization->Get("UI_LOADING", "UI");
    const std::string waiting = localization->Get("UI_WAITING_SERVER_DESC", "UI");
    // If the lookup merely returned the key, comparing the label with it would not show that a
    // translated default was used.
    ASSERT_NE(title, "UI_LOADING");
    struct Case {
        std::string title, description, shownTitle, shownDescription;
    } cases[] = {
        {"", "", title, waiting},
        {"Buying", "", "Buying", waiting},
        {"", "Talking to the store", title, "Talking to the store"},
        {"Buying", "Talking to the store", "Buying", "Talking to the store"},
    };
    for (const auto& c : cases) {
        controller->ShowMenu(c.title, c.description);
        Steps();
        EXPECT_EQ(view->titleLabel->text, c.shownTitle) << c.title << "|" << c.description;
        EXPECT_EQ(view->descriptionLabel->text, c.shownDescription) << c.title << "|" << c.description;
        // The popup has to close before the next row, as opening one that is already open is
        // refused.
        controller->HideMenu();
        Steps();
    }
}

TEST_F(PopupsTest, LoadingPopupRunsOnOpenOnceShownAndIgnoresTheBackKeyUntilItsFlowHidesIt) {
    auto view = Popup<LoadingPopup>("LoadingPopup");
    auto controller = ControllerOf<LoadingPopupController>(view);
    int opened = 0;
    controller->ShowMenu([&] { ++opened; });
    // 0.1 s is half of the transition, so the callback has to wait. The three steps that follow
    // carry it past the end.
    engine.Step(0.1f);
    EXPECT_EQ(opened, 0) << "not before the transition ends";
    Steps();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(view->IsVisible);

    PressBack();
    Steps();
    EXPECT_TRUE(IsOpen(*view)) << "the back key does not close a running operation's popup";

    // The popup is still open here. The controller does not open it a second time but still runs
    // the callback, taking the count from 1 to 2, so a flow waiting for it can go on.
    controller->ShowMenu([&] { ++opened; });
    Steps();
    EXPECT_EQ(opened, 2) << "a refused second opening still reports";

    controller->HideMenu();
    Steps();
    EXPECT_FALSE(IsOpen(*view));
    EXPECT_FALSE(view->IsVisible);
}

TEST_F(PopupsTest, MessagePopupsShowTheirTextsAndCloseWithTheirButton) {
    auto error = Popup<ErrorPopup>("ErrorPopup");
    error->titleLabel = Label("ErrorTitle");
    error->descriptionLabel = Label("ErrorDescription");
    error->buttonLabel = Label("ErrorButtonLabel");
    error->continueButton = Button("ErrorContinue");
    auto errorController = ControllerOf<ErrorPopupController>(error);
    // Completes the wiring: ControllerOf gave the controller its view, and this gives the view the
    // controller that its button reports to.
    error->InjectListener(errorController);

    errorController->ShowMenu("Oops", "The store said no", "OK");
    Steps();
    EXPECT_EQ(error->titleLabel->text, "Oops");
    EXPECT_EQ(error->descriptionLabel->text, "The store said no");
    EXPECT_EQ(error->buttonLabel->text, "OK");
    ASSERT_TRUE(IsOpen(*error));
    Click(error->continueButton);
    Steps();
    EXPECT_FALSE(IsOpen(*error));
    // Closing also deactivates the object once the transition is over; leaving the stack alone
    // would not be enough.
    EXPECT_FALSE(error->gameObject()->activeSelf());
}

TEST_F(PopupsTest, GenericPopupShowsAnIconOnlyWhenNamed) {
    auto generic = Popup<GenericPopup>("GenericPopup");
    generic->iconImage = engine.world().CreateGameObject("Icon", root)->AddComponent<platform::ui::Image>();
    auto controller = ControllerOf<GenericPopupController>(generic);
    generic->InjectDependencies(controller, nullptr);

    controller->ShowMenu("Title", "Text", "OK", "");
    Steps();
    EXPECT_FALSE(generic->iconImage->gameObject()->activeSelf());
    // Closed before it is shown again, because a second opening of an open popup would be refused.
    controller->HideMenu();
    Steps();
    controller->ShowMenu("Title", "Text", "OK", "icon_gems");
    Steps();
    EXPECT_TRUE(generic->iconImage->gameObject()->activeSelf());
}

class ChoicePopupTest : public PopupsTest {
  public:
    // The base SetUp comes first, since the helpers used below need its root and UISystem.
    void SetUp() override {
        PopupsTest::SetUp();
        view = Popup<ChoicePopup>("ChoicePopup");
        view->titleLabel = Label("Title");
        view->messageLabel = Label("Message");
        view->rejectButton = Button("Reject");
        view->confirmButton = Button("Confirm");
        view->closeButton =
            engine.world().CreateGameObject("Close", root)->AddComponent<platform::ui::Button>();
        // Both images are children of this holder, so deactivating it hides them together, while
        // each can also be disabled alone.
        view->icon = engine.world().CreateGameObject("Icon", root);
        view->iconImage =
            engine.world().CreateGameObject("IconImage", view->icon)->AddComponent<platform::ui::Image>();
        // The two sprites are set before the popup is first shown, so they count as its authored
        // defaults.
        view->iconImage->sprite = "icon_default";
        view->iconBackgroundImage =
            engine.world().CreateGameObject("IconBack", view->icon)->AddComponent<platform::ui::Image>();
        view->iconBackgroundImage->sprite = "icon_back_default";
        controller = ControllerOf<ChoicePopupController>(view);
        view->InjectListener(controller);
    }
    // Each callback notes whether the popup is still in the menu stack when it runs. A plain
    // "confirm" or "cancel" therefore proves that the popup had closed first.
    void Ask(ChoicePopupContent content = {.title = "Quit?", .message = "Really?"}) {
        controller->ShowMenu(
            content, [this] { answers.push_back(IsOpen(*view) ? "confirm (open)" : "confirm"); },
            [this] { answers.push_back(IsOpen(*view) ? "cancel (open)" : "cancel"); });
        Steps();
    }
    Ref<ChoicePopup> view;
    std::shared_ptr<ChoicePopupController> controller;
    std::vector<std::string> answers;
};

TEST_F(ChoicePopupTest, EachAnswerRunsItsCallbackOnceThePopupHasClosed) {
    Ask();
    EXPECT_EQ(view->titleLabel->text, "Quit?");
    Click(view->confirmButton);
    // One step of 0.1 s ends in the middle of the 0.2 s closing transition, where the answer must
    // not have been delivered yet.
    engine.Step(0.1f);
    EXPECT_TRUE(answers.empty()) << "not while the popup is still closing";
    Steps();
    EXPECT_EQ(answers, std::vector<std::string>{"confirm"});
    EXPECT_FALSE(view->gameObject()->activeSelf());

    Ask();
    Click(view->rejectButton);
    Steps();
    // The list holds one entry per opening, so the callbacks of the first opening do not run again
    // on the second.
    EXPECT_EQ(answers, (std::vector<std::string>{"confirm", "cancel"}));
}

TEST_F(ChoicePopupTest, ClosingItAnotherWayRunsNeitherCallback) {
    // The close button appears because this content asks for it. The second opening is closed with
    // the back key, which the loading popup ignores but this one obeys.
    Ask({.title = "Quit?", .showCloseButton = true});
    EXPECT_TRUE(view->closeButton->gameObject()->activeSelf());
    view->closeButton->onClick.Invoke();
    Steps();
    EXPECT_FALSE(IsOpen(*view));
    Ask();
    PressBack();
    Steps();
    EXPECT_FALSE(IsOpen(*view));
    EXPECT_TRUE(answers.empty());
}

TEST_F(ChoicePopupTest, IconsFollowTheirFlagsAndFallBackToTheAuthoredSprites) {
    // The holder is active when either flag is set, while each image follows its own flag. With
    // only the background wanted, for instance, the holder is active and the icon image is
    // disabled.
    struct Case {
        bool showIcon, showBackground;
        std::string iconSprite;
        bool holderActive;
        std::string shownIcon;
    } cases[] = {
        {false, false, "", false, "icon_default"},
        {true, false, "", true, "icon_default"},
        {true, false, "icon_gems", true, "icon_gems"},
        {false, true, "", true, ""},
    };
    for (const auto& c : cases) {
        Ask({.showIcon = c.showIcon, .iconSprite = c.iconSprite, .showIconBackground = c.showBackground});
        EXPECT_EQ(view->icon->activeSelf(), c.holderActive) << c.showIcon << c.showBackground;
        EXPECT_EQ(view->iconImage->enabled(), c.showIcon);
        EXPECT_EQ(view->iconBackgroundImage->enabled(), c.showBackground);
        // The sprite of a disabled icon is not compared, as nothing shows it.
        if (c.showIcon) {
            EXPECT_EQ(view->iconImage->sprite, c.shownIcon);
        }
        EXPECT_EQ(view->iconBackgroundImage->sprite, "icon_back_default");
        // The qualified name selects MenuController's own HideMenu, whatever ChoicePopupController
        // declares under that name. The popup has to be closed before the next row asks again.
        controller->MenuController::HideMenu();
        Steps();
    }
}

class ReviewPopupTest : public PopupsTest {
  public:
    void SetUp() override {
        PopupsTest::SetUp();
        view = Popup<ReviewPopup>("ReviewPopup");
        view->rateButton = Button("Rate");
        view->laterButton = Button("Later");
        controller = ControllerOf<ReviewPopupController>(view);
        view->InjectListener(controller);
        auto settings = std::make_shared<core::kernel::GameSettings>();
        settings->URL_GOOGLE_PLAY = "market://details?id=salon";
        // The test keeps its own pointers to the preferences and the tutorial flag, so it can read
        // what the controller stores and change what it sees.
        controller->InjectServices(
            {.preferences = preferences, .tutorials = tutorials, .gameSettings = settings});
    }
    // Makes one request and waits for the opening transition. False means that the request did not
    // open the popup.
    bool AskOpens() {
        controller->AskForReview();
        Steps();
        return IsOpen(*view);
    }
    // This and the tutorial flag are created with the fixture, before SetUp runs, so they are
    // ready to be injected there.
    std::shared_ptr<platform::MemoryPreferences> preferences =
        std::make_shared<platform::MemoryPreferences>();
    std::shared_ptr<TutorialFlag> tutorials = std::make_shared<TutorialFlag>();
    Ref<ReviewPopup> view;
    std::shared_ptr<ReviewPopupController> controller;
};

TEST_F(ReviewPopupTest, AsksUntilThePlayerRatesAndNeverAfter) {
    ASSERT_TRUE(AskOpens());
    // Asking alone already stores "False"; only the rate button turns it into "True".
    EXPECT_EQ(preferences->GetString(ReviewPopupController::HAS_REVIEWED_KEY, ""), "False");
    Click(view->laterButton);
    Steps();
    EXPECT_FALSE(IsOpen(*view));

    ASSERT_TRUE(AskOpens()) << "later asks again";
    Click(view->rateButton);
    Steps();
    EXPECT_FALSE(IsOpen(*view));
    EXPECT_EQ(preferences->GetString(ReviewPopupController::HAS_REVIEWED_KEY, ""), "True");
    // The whole list is compared, so the store page was opened exactly once and the later button
    // opened nothing.
    EXPECT_EQ(engine.application().openedUrls(), std::vector<std::string>{"market://details?id=salon"});
    EXPECT_FALSE(AskOpens());
}

TEST_F(ReviewPopupTest, ARequestDuringATutorialIsDroppedAndABadStoredFlagAsksAgain) {
    tutorials->running = true;
    EXPECT_FALSE(AskOpens());
    // The flag is read at each request, so the same controller can open the popup as soon as the
    // tutorial has ended and it is asked again.
    tutorials->running = false;
    // The value is neither "True" nor "False", and it is treated as not rated instead of blocking
    // the question for good.
    preferences->SetString(ReviewPopupController::HAS_REVIEWED_KEY, "yes");
    EXPECT_TRUE(AskOpens()) << "only \"True\" means rated";
}

}  // namespace
}  // namespace salon::ui::framework
