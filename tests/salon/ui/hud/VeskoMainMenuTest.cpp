/*
 * Builds the main menu under a working UI system and checks its badges, its energy button and its
 * sign-in flow. The fixture's constructor wires popups, controllers, restart manager and HUD, then
 * shows the menu, so a test starts with the HUD on screen. Server replies are scripted by request
 * name before the sign-in succeeds; frames are then run so that the requests, their answers and
 * the popups can follow one another. The results are read from the UI system's menu stack, the
 * label texts, the recorded requests and the restart manager's flag.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "core/kernel/RestartManager.h"
#include "core/ui/ButtonBase.h"
#include "core/ui/FilteredInputModule.h"
#include "data/ServerLayerRig.h"
#include "data/ServerLayerRigJson.h"
#include "platform/localization/Localization.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "salon/rules/styles/IStylesSystem.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/framework/popups/ErrorPopupController.h"
#include "salon/ui/framework/popups/GenericPopupController.h"
#include "salon/ui/framework/popups/LoadingPopupController.h"
#include "salon/ui/hud/VeskoMainMenu.h"
#include "salon/ui/hud/widgets/HudWidgetsRig.h"
#include "salon/ui/wiring/QuestScreens.h"

namespace salon::ui::hud {
namespace {

using platform::Ref;

// Answers Find with as many (empty) entries as the test says are available and unchecked of each type: the
// HUD only asks whether there are any.
struct UncheckedStyles : rules::IStylesSystem {
    // Both counts start at 0, so the HUD comes up with no unchecked style until a test sets one.
    int hair = 0;
    int beard = 0;
    StyleMap map;
    const StyleMap& Styles() const override { return map; }
    void Initialize() override {}
    void Dispose() override {}
    std::shared_ptr<rules::StyleController> Find(rules::eStyleType, const std::string&) const override {
        return nullptr;
    }
    StyleList Find(rules::eStyleType type, const Filter&) const override {
        // The entries are null pointers, so only the size of the list may be used. A type other
        // than Hair is answered with the beard count.
        return StyleList(static_cast<std::size_t>(type == rules::eStyleType::Hair ? hair : beard));
    }
    void TrySendNewStyleAvailableEvent() override {}
    void SetStyleChecked(const rules::StyleController&, bool) override {}
    bool IsStyleChecked(const rules::StyleController&) const override { return false; }
};

// The HUD under a UI system with the loading, generic and error popups, the server layer answering from a
// script and the sign-in stand-in.
class VeskoMainMenuTest : public ::testing::Test {
  public:
    // The order matters: the UI system comes first, then the popup views, then the controllers
    // that take both, then the HUD, and last the bindings and the injection. Showing the menu
    // waits until all of these are in place.
    VeskoMainMenuTest() {
        // This id comes back as idUser in the link update that a later test reads.
        rig.User()->id_user = "u-1";
        rig.settings->set_session("s-1");
        rig.Frame();
        (void)localization->SwitchLanguage(platform::LanguageCode::EN);

        auto& world = rig.engine.world();
        auto events = world.CreateGameObject("EventSystem");
        events->AddComponent<platform::ui::EventSystem>();
        auto module = events->AddComponent<core::ui::FilteredInputModule>();
        auto root = world.CreateGameObject("UI");
        root->AddComponent<platform::ui::Canvas>();
        ui = root->AddComponent<framework::VeskoUISystem>();
        // No RectTransform is added to the root by hand. It is fetched from the root once the
        // Canvas is there.
        ui->uiContainer_ = root->GetComponent<platform::ui::RectTransform>();
        ui->menusContainer_ =
            world.CreateGameObject("Menus", root)->AddComponent<platform::ui::RectTransform>();
        ui->topBarRect_ = world.CreateGameObject("TopBar", root)->AddComponent<platform::ui::RectTransform>();
        ui->InjectDependencies(module);

        loadingView = Popup<framework::LoadingPopup>(root, "LoadingPopup");
        genericView = Popup<framework::GenericPopup>(root, "GenericPopup");
        errorView = Popup<framework::ErrorPopup>(root, "ErrorPopup");
        // The casts give both views one common pointer type, which the braced list needs. The
        // loading popup is left out, as no test reads a text from it.
        for (auto* view : {static_cast<framework::MessagePopup*>(genericView.Get()),
                           static_cast<framework::MessagePopup*>(errorView.Get())}) {
            view->titleLabel =
                world.CreateGameObject("Title", view->gameObject())->AddComponent<platform::ui::Text>();
            view->descriptionLabel =
                world.CreateGameObject("Text", view->gameObject())->AddComponent<platform::ui::Text>();
        }
        // Each controller gets its view and the UI system, so both must exist by now.
        loading = Controller<framework::LoadingPopupController>(loadingView);
        generic = Controller<framework::GenericPopupController>(genericView);
        error = Controller<framework::ErrorPopupController>(errorView);

        auto restartObject = world.CreateGameObject("Restart");
        restart = restartObject->AddComponent<core::kernel::RestartManager>();
        // Sets the flag that shows a restart: it stays true until the game restarts, and the tests
        // read false as "restarted".
        restart->SetMinimizedCheckDisabled(true);

        auto hudObject = world.CreateGameObject("HUD", root);
        hud = hudObject->AddComponent<VeskoMainMenu>();
        hud->platformSignInButton =
            world.CreateGameObject("SignIn", hudObject)->AddComponent<core::ui::ButtonBase>();
        hud->newStylesAlertIcon = world.CreateGameObject("NewStyles", hudObject);
        hud->questCompletedAlertIcon = world.CreateGameObject("QuestDone", hudObject);
        // Starts the quest badge hidden, so that the badge test can count its changes from a known
        // state.
        hud->questCompletedAlertIcon->SetActive(false);
        hud->staminaWidget = world.CreateGameObject("Energy", hudObject)->AddComponent<BoostWidget>();
        hud->staminaWidget->staminaSlider =
            world.CreateGameObject("Slider", hud->staminaWidget->gameObject())
                ->AddComponent<platform::ui::Slider>();
        // The UI system has to know its main menu before Initialize and ShowMainMenu below, which
        // hide and show it.
        ui->mainMenu_ = hud;

        hudContainer.Bind<framework::VeskoUISystem>().FromInstance(ui);
        hudContainer.Bind<rules::IBoostingSystem>().FromInstance(
            std::shared_ptr<rules::IBoostingSystem>(boost));
        hudContainer.Bind<rules::IStylesSystem>().FromInstance(std::shared_ptr<rules::IStylesSystem>(styles));
        hudContainer.Bind<core::kernel::RestartManager>().FromInstance(restart);
        hudContainer.Bind<platform::Localization>().FromInstance(localization);
        hudContainer.Bind<framework::LoadingPopupController>().FromInstance(loading);
        hudContainer.Bind<framework::GenericPopupController>().FromInstance(generic);
        hudContainer.Bind<framework::ErrorPopupController>().FromInstance(error);
        hudContainer.Inject(hud);
        // The energy widget is handed its boosting system directly, the same object the HUD gets
        // through the container, so a test changes both by changing boost.
        hud->staminaWidget->InjectBoosting(boost);
        // As the start-up does: the UI system hides the HUD, then shows it.
        ui->Initialize();
        ui->ShowMainMenu();
        Frames();
    }

    template <class T>
    Ref<T> Popup(const Ref<platform::GameObject>& root, const std::string& name) {
        auto object = rig.engine.world().CreateGameObject(name, root);
        object->SetActive(false);
        return object->AddComponent<T>();
    }
    template <class TController, class TView>
    std::shared_ptr<TController> Controller(const Ref<TView>& view) {
        auto controller = std::make_shared<TController>();
        controller->InjectDependencies(view, ui);
        controller->Initialize();
        return controller;
    }
    // A menu counts as open when it is on the UI system's stack. The comparison is by address, so
    // another menu of the same type would not match.
    bool IsOpen(const core::ui::Menu& menu) const {
        for (const auto& open : ui->MenusStack())
            if (open.Get() == &menu) return true;
        return false;
    }
    // Reads from the localization object the HUD is bound to, so an expected text follows the
    // chosen language and not a literal in the test.
    std::string Text(const char* key) const { return localization->Get(key, "UI"); }
    void Frames(int count = 30) { rig.Frame(count); }

    // Tapped with the platform signed out: the loading popup opens, then the sign-in is asked for.
    void TapSignIn() {
        hud->platformSignInButton->onClick.Invoke();
        Frames();
        ASSERT_TRUE(IsOpen(*loadingView));
        ASSERT_EQ(rig.signIn->authenticateRequests, 1);
    }

    // Must stay the first member: hudContainer below is built from the rig's container, members
    // are initialised in the order they are declared, and they are destroyed in reverse, so the
    // rig outlives the container that points into it.
    servertest::ServerLayerRig rig;
    std::shared_ptr<platform::Localization> localization = std::make_shared<platform::Localization>();
    std::shared_ptr<UncheckedStyles> styles = std::make_shared<UncheckedStyles>();
    std::shared_ptr<hudwidgetstest::EnergyBoost> boost = std::make_shared<hudwidgetstest::EnergyBoost>();
    platform::DiContainer hudContainer{rig.container.get()};
    Ref<framework::VeskoUISystem> ui;
    Ref<framework::LoadingPopup> loadingView;
    Ref<framework::GenericPopup> genericView;
    Ref<framework::ErrorPopup> errorView;
    std::shared_ptr<framework::LoadingPopupController> loading;
    std::shared_ptr<framework::GenericPopupController> generic;
    std::shared_ptr<framework::ErrorPopupController> error;
    Ref<core::kernel::RestartManager> restart;
    Ref<VeskoMainMenu> hud;
};

TEST_F(VeskoMainMenuTest, TheQuestBadgeChangesOnlyWhenItsStateDiffers) {
    int changes = 0;
    const auto badge = hud->questCompletedAlertIcon;
    bool last = badge->activeSelf();
    // Counts real changes of the active flag, not calls. The sequence false, true, true gives 0,
    // 1, 1, because the badge starts hidden and the second true finds it already lit.
    const auto set = [&](bool active) {
        hud->SetQuestAlertActive(active);
        if (badge->activeSelf() != last) ++changes;
        last = badge->activeSelf();
    };
    set(false);
    EXPECT_EQ(changes, 0);
    set(true);
    set(true);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(changes, 1);
    set(false);
    EXPECT_FALSE(badge->activeSelf());
}

TEST_F(VeskoMainMenuTest, TheQuestScreensPortLightsTheBadgeAndWaitsForTheBanner) {
    // The port forwards to the HUD through the UI system, so the badge is checked on the HUD
    // itself.
    QuestScreens screens(ui, localization);
    screens.SetQuestAlertActive(true);
    EXPECT_TRUE(hud->questCompletedAlertIcon->activeSelf());
    screens.SetQuestAlertActive(false);
    EXPECT_FALSE(hud->questCompletedAlertIcon->activeSelf());
    // This HUD has no new-event banner: the quest system then queues no notice.
    EXPECT_FALSE(screens.IsNewEventWidgetInitialized());
    // With no banner on this HUD the call has nothing to play the notice on and must simply
    // return.
    screens.QueueNotice("icon_missions", "UI_QUEST_NOTIFICATION", true);

    // A port with neither UI system nor localization must accept the same calls and report that
    // there is no banner.
    QuestScreens detached({}, nullptr);
    detached.SetQuestAlertActive(true);
    EXPECT_FALSE(detached.IsNewEventWidgetInitialized());
}

TEST_F(VeskoMainMenuTest, TheNewStyleBadgeShowsWithAnyUncheckedHairOrBeardStyle) {
    struct Case {
        int hair, beard;
        bool shown;
    };
    // Covers neither kind, beards alone and hair alone, so a check that looked at just one of the
    // two would fail a row.
    for (const Case c : {Case{0, 0, false}, Case{0, 1, true}, Case{2, 0, true}}) {
        // Both counts are set for each row, so nothing carries over from the row before.
        styles->hair = c.hair;
        styles->beard = c.beard;
        hud->RefreshAlertIcons();
        EXPECT_EQ(hud->newStylesAlertIcon->activeSelf(), c.shown)
            << c.hair << " hair, " << c.beard << " beard";
    }
}

TEST_F(VeskoMainMenuTest, TheSignInButtonShowsOnlyWhileSignedOutAsOfTheLastRefresh) {
    hud->Refresh();
    EXPECT_TRUE(hud->platformSignInButton->gameObject()->activeSelf());
    // Signing in does not touch the button by itself. It stays visible until the next Refresh
    // reads the new state, which is why the same expectation stands on both sides of this step.
    rig.signIn->authenticated = true;
    EXPECT_TRUE(hud->platformSignInButton->gameObject()->activeSelf());
    hud->Refresh();
    EXPECT_FALSE(hud->platformSignInButton->gameObject()->activeSelf());
}

TEST_F(VeskoMainMenuTest, AMissingLinkIsMadeThenTheSuccessPopupOpensAndTheGameRestarts) {
    TapSignIn();
    // Both replies are scripted before the sign-in succeeds, so that they are ready when the
    // requests go out. Error 1902 is the answer that leads on to the update; the outcome table
    // below shows that 1901 does not.
    rig.Reply("User/CheckLink", R"({"result":2,"errorCode":1902})");
    rig.Reply("User/UpdateLink", R"({"result":1})");
    rig.signIn->Succeed();
    // Read before any further frame is run: the preference is written as soon as the sign-in
    // succeeds and does not wait for the server.
    EXPECT_EQ(rig.preferences->GetInt("HasBeenAuthenticated", 0), 1);
    Frames(60);

    const auto checks = rig.ParametersSentTo("User/CheckLink");
    // Stops the test here if the count is wrong, as the next line indexes the first entry.
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0]["id"], "platform-42");
    const auto updates = rig.ParametersSentTo("User/UpdateLink");
    ASSERT_EQ(updates.size(), 1u);
    // The update joins two identities: the signed-in user's id from the fixture and the platform
    // id that the check has already sent.
    EXPECT_EQ(updates[0]["idUser"], "u-1");
    EXPECT_EQ(updates[0]["id"], "platform-42");
    EXPECT_EQ(updates[0]["socialNetwork"], "GooglePlay");

    EXPECT_FALSE(IsOpen(*loadingView));
    // The success popup must have taken the loading popup's place before its labels are compared.
    ASSERT_TRUE(IsOpen(*genericView));
    EXPECT_EQ(genericView->titleLabel->text, Text("UI_SETTINGS_CONNECTION"));
    EXPECT_EQ(genericView->descriptionLabel->text, Text("UI_SETTINGS_SUCCESS_LINKED_MESSAGE"));
    // Restarted once the popup opened, nobody having pressed its button.
    EXPECT_FALSE(restart->isMinimizedCheckDisabled());
}

TEST_F(VeskoMainMenuTest, EachLinkOutcomeEndsWithTheLoadingPopupClosed) {
    // One row is one server conversation and what the player is left with. A null checkReply means
    // that no answer is scripted, which is the network error row.
    struct Case {
        const char* name;
        const char* checkReply;
        const char* updateReply;  // none: no update is sent
        bool generic;
        bool error;
        const char* genericText;
    };
    for (const Case& c : {
             Case{"already linked", R"({"result":1})", nullptr, true, false,
                  "UI_SETTINGS_ALREADY_LINKED_MESSAGE"},
             Case{"update refused", R"({"result":2,"errorCode":1902})", R"({"result":2,"errorCode":1})",
                  false, true, ""},
             Case{"other check error", R"({"result":2,"errorCode":1901})", nullptr, false, false, ""},
             Case{"network error", nullptr, nullptr, false, false, ""},
         }) {
        SCOPED_TRACE(c.name);
        // Only the replies a row names are scripted, so an unwanted update shows up in the request
        // count and not through a missing reply.
        if (c.checkReply) rig.Reply("User/CheckLink", c.checkReply);
        if (c.updateReply) rig.Reply("User/UpdateLink", c.updateReply);
        // The counter would otherwise grow from row to row, and TapSignIn expects exactly one
        // request.
        rig.signIn->authenticateRequests = 0;
        // Requests pile up over the whole loop, so the row is judged by the difference. The second
        // row sends the first update, 1 - 0 = 1, and the third sends none, 1 - 1 = 0.
        const auto updatesBefore = rig.SentTo("User/UpdateLink").size();
        TapSignIn();
        rig.signIn->Succeed();
        Frames(60);
        EXPECT_FALSE(IsOpen(*loadingView));
        EXPECT_EQ(rig.SentTo("User/UpdateLink").size() - updatesBefore, c.updateReply ? 1u : 0u);
        EXPECT_EQ(IsOpen(*genericView), c.generic);
        if (c.generic) {
            EXPECT_EQ(genericView->descriptionLabel->text, Text(c.genericText));
        }
        EXPECT_EQ(IsOpen(*errorView), c.error);
        if (c.error) {
            EXPECT_EQ(errorView->descriptionLabel->text, Text("UI_SETTINGS_FAIL_LINKED_MESSAGE"));
        }
        // None of these outcomes restarts the game, not even the already linked one, which opens
        // the same generic popup as the success does.
        EXPECT_TRUE(restart->isMinimizedCheckDisabled());
        // Closes what this row opened, so that the next row taps the button from the main menu
        // again.
        if (c.generic) generic->HideMenu();
        if (c.error) error->HideMenu();
        Frames();
        EXPECT_TRUE(ui->IsOnMainMenu());  // the HUD is usable again
    }
}

TEST_F(VeskoMainMenuTest, ACancelledSignInOnlyClosesTheLoadingPopup) {
    TapSignIn();
    rig.signIn->Fail();
    Frames();
    EXPECT_FALSE(IsOpen(*loadingView));
    // No platform id was obtained, so the server must not be asked about a link.
    EXPECT_TRUE(rig.SentTo("User/CheckLink").empty());
    EXPECT_TRUE(ui->IsOnMainMenu());
}

TEST_F(VeskoMainMenuTest, AnEnergyTapIsOneBoostAndTheTickKeepsTheButtonCurrent) {
    hud->staminaWidget->onClick.Invoke();
    EXPECT_EQ(boost->activations, 1);
    // The slider shows energy as a share of 10, so 10 gives 1.0. Ticking the HUD is enough to
    // bring the widget up to date.
    boost->energy = 10;
    hud->Tick(0.1f);
    EXPECT_FLOAT_EQ(hud->staminaWidget->staminaSlider->value(), 1.0f);
}

// Needs no fixture, because the list is read from the class and not from a built HUD. The names
// are printed before the check, so a failing run also tells which entries are left.
TEST(VeskoMainMenuEntries, PrintsTheButtonsWhoseScreensAreLaterWork) {
    const auto marked = VeskoMainMenu::NotBuiltEntries();
    for (const auto& entry : marked) std::cout << "not built: " << entry << '\n';
    EXPECT_TRUE(marked.empty());
}

}  // namespace
}  // namespace salon::ui::hud
